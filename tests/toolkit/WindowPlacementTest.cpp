// Two windows side by side, centred together: the menu and the help window.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "toolkit/WindowPlacement.h"

namespace {

TEST(WindowPlacement, SideBySideWhereThePairFitsElseNothing) {
    const PixelRect menu{0, 0, 452, 508};
    const PixelRect help{0, 0, 513, 412};
    struct Case {
        PixelRect area;
        std::optional<std::pair<PixelRect, PixelRect>> expected;
    };
    const Case cases[] = {
        // 452 + 16 + 513 = 981 pixels: 21 to spare on each side of a 1024 screen.
        {{0, 0, 1024, 768},
         std::make_pair(PixelRect{21, 130, 452, 508}, PixelRect{489, 130, 513, 412})},
        {{0, 0, 1920, 1080},
         std::make_pair(PixelRect{469, 286, 452, 508}, PixelRect{937, 286, 513, 412})},
        // A second screen right of the first, with a task bar along its top.
        {{1920, 40, 1280, 984},
         std::make_pair(PixelRect{2069, 278, 452, 508}, PixelRect{2537, 278, 513, 412})},
        {{0, 0, 981, 400}, std::make_pair(PixelRect{0, 0, 452, 508}, PixelRect{468, 0, 513, 412})},
        {{0, 0, 980, 768}, std::nullopt},
        {{0, 0, 800, 600}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::SideBySide(c.area, menu, help), c.expected) << c.area.W;
    }
}

}  // namespace
