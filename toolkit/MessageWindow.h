#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/WindowHandle.h"
#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"

// A message in a window of the toolkit's own: the text, line by line as given (each line
// wrapped to the window's width), and an OK button. Modal while shown; OK, Enter, Escape,
// the close box and the program's quit request all close it.
class MessageWindow final {
  public:
    MessageWindow(const std::string& title, const std::string& text);
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // Shows the window above owner (when there is one) and returns when it has closed.
    void Show(WindowHandle owner);

  private:
    ControlWindow window_;
    std::vector<std::unique_ptr<Label>> lines_;
    Button ok_;
};
