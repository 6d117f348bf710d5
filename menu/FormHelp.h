#pragma once

#include <array>

#include "platform/Form.h"
#include "platform/Label.h"

// The help window: fixed text on how to play. It holds no state; showing it again while
// it is open brings the same window forward. Its close box unloads it.
class FormHelp final {
  public:
    static constexpr const char* kCaption = "HOW TO PLAY WORDTUMBLER";
    static constexpr int kLabels = 11;

    FormHelp();
    FormHelp(const FormHelp&) = delete;
    FormHelp& operator=(const FormHelp&) = delete;

    void Show();
    Form& Window() { return form_; }

    std::array<Label, kLabels> Label1;

  private:
    Form form_;
};
