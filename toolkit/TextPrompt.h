#pragma once

#include <string>

#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/TextPromptField.h"
#include "display/WindowHandle.h"

// The modal text prompt: a message, a text field, OK and Cancel, the title in the title
// bar. Typing goes into the field (SDL text input, UTF-8); Backspace takes off the last
// character; Enter presses the focused button (OK when the prompt opens), Escape and the
// close box cancel. Cancel gives empty text.
class TextPrompt final {
  public:
    TextPrompt(const std::string& message, const std::string& title);
    TextPrompt(const TextPrompt&) = delete;
    TextPrompt& operator=(const TextPrompt&) = delete;

    // Shows the prompt and waits for the answer. With an owner window, the prompt stays
    // above it.
    std::string Ask(WindowHandle owner = nullptr);

    // Shows the prompt without waiting (the caller drives it through Window()).
    void Open();
    bool IsOpen() const { return form_.IsLoaded(); }
    const std::string& Answer() const { return answer_; }

    ControlWindow& Window() { return form_; }
    Label& Message() { return message_; }
    TextPromptField& Field() { return field_; }
    Button& OkButton() { return ok_; }
    Button& CancelButton() { return cancel_; }

  private:
    void Finish(bool ok);
    void KeyDown(int& keyCode, int shift);

    Label message_;
    TextPromptField field_;
    Button ok_;
    Button cancel_;
    ControlWindow form_;
    std::string answer_;
};

// The prompt in one call: shows it and returns the text typed, or "" on Cancel.
std::string InputBox(const std::string& message, const std::string& title,
                     WindowHandle owner = nullptr);
