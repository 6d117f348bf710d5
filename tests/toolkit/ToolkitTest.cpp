/*
 * Exercises the toolkit piece by piece. It checks layout-unit and point conversion, reading
 * blue-green-red colour values and icon pixels. It checks ControlWindow focus, keys, mouse clicks,
 * loading and unloading, the modal loop and painting, then Label auto-sizing and when Toolkit::Run
 * ends. Windows are real SDL windows, driven directly through PressKey, MouseDown and MouseUp, or
 * through SDL's queue handled by EventPump::DispatchEvents. Positions and sizes are in layout
 * units, which the expected values convert at 15 units per pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SdlTestSession.h"
#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/Line.h"
#include "toolkit/Toolkit.h"
#include "toolkit/ToolkitColor.h"
#include "toolkit/ToolkitIcons.h"

namespace {

TEST(LayoutUnits, ConvertsLayoutsAndPointSizes) {
    // Every case is units divided by 15: 6780 / 15 = 452, 1440 / 15 = 96, and the sign is kept for
    // -480.
    EXPECT_EQ(LayoutUnits::ToPixels(15), 1);
    EXPECT_EQ(LayoutUnits::ToPixels(6780), 452);
    EXPECT_EQ(LayoutUnits::ToPixels(2415), 161);
    EXPECT_EQ(LayoutUnits::ToPixels(1440), 96);  // an inch
    EXPECT_EQ(LayoutUnits::ToPixels(-480), -32);
    // Points convert at 4/3 pixel each: 14.25 * 4 / 3 = 19.
    EXPECT_EQ(LayoutUnits::PointsToPixels(12), 16);
    EXPECT_EQ(LayoutUnits::PointsToPixels(14.25), 19);
    EXPECT_EQ(LayoutUnits::PointsToPixels(18), 24);
}

TEST(ToolkitColor, ReadsBlueGreenRedValues) {
    // The low byte becomes the first field and the third byte the last: 0x00123456 gives 0x56,
    // 0x34, 0x12.
    EXPECT_EQ(ToolkitColor::FromBgr(0x00FF0000), (ToolkitColor{0, 0, 255}));
    EXPECT_EQ(ToolkitColor::FromBgr(0x0000FFFF), (ToolkitColor{255, 255, 0}));
    EXPECT_EQ(ToolkitColor::FromBgr(0x00123456), (ToolkitColor{0x56, 0x34, 0x12}));
}

TEST(ToolkitIcons, MenuAndHelpIconsDifferAtBothSizes) {
    for (int size : {16, 32}) {
        std::vector<uint32_t> menu = IconPixels(IconArt::Menu, size);
        std::vector<uint32_t> help = IconPixels(IconArt::Help, size);
        ASSERT_EQ(menu.size(), static_cast<size_t>(size * size));
        EXPECT_NE(menu, help);
        // The top byte of each pixel is read as opacity: 0 at the corner. Index size * size / 2 +
        // size / 2 is row size / 2, column size / 2 (136 for 16), the centre, which must be
        // opaque.
        EXPECT_EQ(menu.front() >> 24, 0u) << "the corners are transparent";
        EXPECT_EQ(menu[static_cast<size_t>(size * size / 2 + size / 2)] >> 24, 0xFFu);
    }
}

// A window with three buttons, added out of tab order, counting their clicks.
class ButtonsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Array order third, first, second differs from tab order, so the tests show focus follows
        // TabIndex, not the order of Add.
        const char* names[] = {"third", "first", "second"};
        int tabIndex[] = {2, 0, 1};
        for (int i = 0; i < 3; ++i) {
            Button& b = buttons[i];
            b.Caption = names[i];
            // 150 + 1500 * i units is 10 + 100 * i pixels; each button is 80 by 30 pixels, so the
            // three do not overlap.
            b.Left = 150 + 1500 * i;
            b.Top = 150;
            b.Width = 1200;
            b.Height = 450;
            b.TabIndex = tabIndex[i];
            b.Click = [this, name = std::string(names[i])] { clicks.push_back(name); };
            window.Add(b);
        }
        window.Show();
        ASSERT_TRUE(window.IsLoaded());
    }

    std::string FocusedName() const {
        // Focused may be null, which gives an empty name.
        return window.Focused() == nullptr ? "" : window.Focused()->Caption;
    }

    ControlWindow window{"buttons"};
    Button buttons[3];
    std::vector<std::string> clicks;
};

TEST_F(ButtonsWindow, FocusStartsFirstInTabOrderAndTabCyclesBothWays) {
    EXPECT_EQ(FocusedName(), "first");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        window.PressKey(SDLK_TAB);
        seen.push_back(FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "third", "first"}));
    // The second argument adds Shift, so focus goes back from first to third, wrapping round.
    window.PressKey(SDLK_TAB, true);  // Shift+Tab
    EXPECT_EQ(FocusedName(), "third");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonsWindow, EnterAndSpacePressTheFocusedButton) {
    window.PressKey(SDLK_RETURN);
    window.PressKey(SDLK_TAB);
    window.PressKey(SDLK_SPACE);
    window.PressKey(SDLK_KP_ENTER);
    // Enter clicks first; after Tab, Space and keypad Enter both click second.
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(ButtonsWindow, MouseClickNeedsPressAndReleaseOnTheSameButton) {
    PixelRect third = buttons[0].Bounds();
    window.MouseDown(third.X + 2, third.Y + 2);
    // Pressing also moves focus to the button; the click waits for the release.
    EXPECT_TRUE(buttons[0].Pressed);
    EXPECT_EQ(FocusedName(), "third");
    window.MouseUp(third.X + 3, third.Y + 3);
    // Pressed on "second", released beside it: no click.
    PixelRect second = buttons[2].Bounds();
    window.MouseDown(second.X + 1, second.Y + 1);
    // Released 5 pixels past second's right edge, so there is no click, and Pressed is cleared
    // anyway.
    window.MouseUp(second.X + second.W + 5, second.Y + 1);
    EXPECT_FALSE(buttons[2].Pressed);
    EXPECT_EQ(clicks, (std::vector<std::string>{"third"}));
}

TEST_F(ButtonsWindow, KeysReachTheWindowThroughTheEventQueue) {
    uint32_t id = SDL_GetWindowID(window.Handle());
    SDL_Event tab = KeyEvent(id, SDLK_TAB);
    SDL_Event enter = KeyEvent(id, SDLK_RETURN);
    SDL_PushEvent(&tab);
    SDL_PushEvent(&enter);
    EventPump::DispatchEvents(0);
    // Only second was clicked, so Tab was handled before Enter, in queue order.
    EXPECT_EQ(clicks, (std::vector<std::string>{"second"}));
}

TEST(ControlWindow, CloseBoxUnloadsAndShowingAgainLoadsAnew) {
    ControlWindow window("closing");
    std::vector<std::string> events;
    window.OnLoad = [&] { events.push_back("Load"); };
    window.OnUnload = [&] { events.push_back("Unload"); };
    window.Show();
    window.Show();  // already loaded: no second Load
    SDL_Event close = CloseEvent(SDL_GetWindowID(window.Handle()));
    SDL_PushEvent(&close);
    EventPump::DispatchEvents(0);
    EXPECT_FALSE(window.IsLoaded());
    // LoadedWindowCount counts loaded windows across the toolkit, so closing the only one brings
    // it to 0.
    EXPECT_EQ(Toolkit::LoadedWindowCount(), 0);
    window.Show();
    EXPECT_EQ(events, (std::vector<std::string>{"Load", "Unload", "Load"}));
    EXPECT_EQ(Toolkit::LoadedWindowCount(), 1);
}

TEST(ControlWindow, ModalWindowReturnsWhenClosedAndOthersTakeNoInputMeanwhile) {
    ControlWindow behind("behind");
    Button behindButton;
    int behindClicks = 0;
    behindButton.Click = [&] { ++behindClicks; };
    behind.Add(behindButton);
    behind.Show();

    ControlWindow modal("modal");
    Button ok;
    ok.Click = [&] { modal.Unload(); };
    modal.Add(ok);
    modal.Load();
    SDL_Event toBehind = KeyEvent(SDL_GetWindowID(behind.Handle()), SDLK_RETURN);
    SDL_Event toModal = KeyEvent(SDL_GetWindowID(modal.Handle()), SDLK_RETURN);
    SDL_PushEvent(&toBehind);
    SDL_PushEvent(&toModal);
    // ShowModal handles events until modal is unloaded; the Enter queued for behind first still
    // gives no click.
    modal.ShowModal();  // returns once Enter has pressed OK
    EXPECT_FALSE(modal.IsLoaded());
    EXPECT_EQ(behindClicks, 0);
    // Afterwards the window behind takes input again.
    behind.PressKey(SDLK_RETURN);
    EXPECT_EQ(behindClicks, 1);
}

TEST(ControlWindow, PaintsBackgroundAndLinesWherePlaced) {
    ControlWindow window("paint");
    // 1500 units is 100 pixels each way, as WindowSize confirms below.
    window.InsideWidth = 1500;
    window.InsideHeight = 1500;
    window.BackColor = Colors::kBlue;
    Line rule;
    rule.X1 = 150;
    rule.X2 = 1200;
    // 750 / 15 is 50 pixels; a border width of 3 paints rows 49 to 51, as the checks below expect.
    rule.Y1 = rule.Y2 = 750;  // y = 50 px
    rule.BorderColor = Colors::kWhite;
    rule.BorderWidth = 3;
    window.Add(rule);
    window.Show();
    SDL_Window* w = window.Handle();
    EXPECT_EQ(WindowSize(w), std::make_pair(100, 100));
    EXPECT_EQ(PixelAt(w, 40, 48), 0x0000FFu);
    for (int y : {49, 50, 51}) {
        EXPECT_EQ(PixelAt(w, 40, y), 0xFFFFFFu) << "y " << y;
    }
    EXPECT_EQ(PixelAt(w, 40, 52), 0x0000FFu);
    // x 5 lies left of the line's start at 10 pixels, so that row shows background there.
    EXPECT_EQ(PixelAt(w, 5, 50), 0x0000FFu);
}

TEST(Label, AutoSizeKeepsTheEdgeItsAlignmentNames) {
    for (Label::Align align : {Label::Align::Left, Label::Align::Right, Label::Align::Center}) {
        Label label;
        label.Font = {"Arial", 12, true};
        label.Left = 1500;
        label.Top = 300;
        label.Width = 1500;  // 100 px
        label.Height = 405;
        label.Alignment = align;
        // AutoSize narrows the label to its text while keeping the edge its alignment names. The
        // left edge stays at 100 pixels, the right at 200, the centre at 150, and the top at 300 /
        // 15 = 20.
        label.AutoSize = true;
        label.SetText("875");
        PixelRect r = label.Bounds();
        ASSERT_GT(r.W, 0);
        EXPECT_LT(r.W, 100);
        EXPECT_EQ(r.Y, 20);
        if (align == Label::Align::Left) {
            EXPECT_EQ(r.X, 100);
        } else if (align == Label::Align::Right) {
            EXPECT_EQ(r.X + r.W, 200);
        } else {
            EXPECT_NEAR(r.X + r.W / 2.0, 150, 1);
        }
    }
}

TEST(Toolkit, RunEndsWhenTheLastWindowIsGoneOrWhenAskedToStop) {
    ControlWindow last("last");
    last.Show();
    int asked = 0;
    // The app's loop stops it when a screen asks for the next one.
    Toolkit::Run([&] { return ++asked == 3; });
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(last.IsLoaded());

    SDL_Event close = CloseEvent(SDL_GetWindowID(last.Handle()));
    SDL_PushEvent(&close);
    // With an empty function Run ends only when no window is loaded; the queued close does that.
    Toolkit::Run({});
    EXPECT_FALSE(last.IsLoaded());
}

TEST(Toolkit, QuitRequestUnloadsEveryWindow) {
    ControlWindow a("a");
    ControlWindow b("b");
    a.Show();
    b.Show();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit request unloads both windows, which leaves none loaded, so Run returns.
    Toolkit::Run({});
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_FALSE(b.IsLoaded());
}

}  // namespace
