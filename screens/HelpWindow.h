#pragma once

#include <array>

#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"

// The help window: fixed text on how to play. It holds no state; showing it again while
// it is open brings the same window forward. Its close box unloads it.
class HelpWindow final {
  public:
    static constexpr const char* kCaption = "HOW TO PLAY WORDTUMBLER";
    static constexpr int kLabels = 11;

    HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    void Show();
    ControlWindow& Window() { return form_; }

    std::array<Label, kLabels> Label1;

  private:
    ControlWindow form_;
};
