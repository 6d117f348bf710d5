#pragma once

#include <array>
#include <cstddef>

#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"

// The help window: fixed text on how to play. It holds no state; showing it again while
// it is open brings the same window forward. Its close box unloads it.
class HelpWindow final {
  public:
    static constexpr const char* kCaption = "HOW TO PLAY WORDTUMBLER";
    static constexpr size_t kLabels = 11;
    // Where the rules and the heading stand in Labels.
    static constexpr size_t kRules = 0;
    static constexpr size_t kHeading = 1;

    HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    void Show();
    ControlWindow& Window() { return window_; }

    // In reading order: the rules, the heading, each key followed by what it does, the
    // pause line.
    std::array<Label, kLabels> Labels;

  private:
    ControlWindow window_;
};
