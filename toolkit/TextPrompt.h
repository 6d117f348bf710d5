#pragma once

#include <string>

#include "display/WindowHandle.h"
#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/TextPromptField.h"

// The modal text prompt: a message, a text field, OK and Cancel, the title in the title
// bar. Typing goes into the field (SDL text input, UTF-8); Backspace takes off the last
// character; Enter presses the focused button (OK when the prompt opens), Escape and the
// close box cancel. Cancel gives empty text.
class TextPrompt final {
  public:
    TextPrompt(const std::string& message, const std::string& title);
    TextPrompt(const TextPrompt&) = delete;
    TextPrompt& operator=(const TextPrompt&) = delete;

    // Shows the prompt with an empty field and waits for the answer. With an owner window,
    // the prompt stays above it.
    std::string Ask(WindowHandle owner = nullptr);

    ControlWindow& Window() { return window_; }
    const Label& Message() const { return message_; }
    const Button& CancelButton() const { return cancel_; }

  private:
    void Finish(bool ok);
    // The keys the prompt takes itself; true when it took the key.
    bool KeyDown(int keyCode);

    Label message_;
    TextPromptField field_;
    Button ok_;
    Button cancel_;
    ControlWindow window_;
    std::string answer_;
};

// The prompt in one call: shows it and returns the text typed, or "" on Cancel.
std::string PromptForText(const std::string& message, const std::string& title,
                          WindowHandle owner = nullptr);
