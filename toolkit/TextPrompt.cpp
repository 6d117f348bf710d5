/*
 * A modal prompt for one line of text. The constructor lays out the message, the field and
 * OK/Cancel on its ControlWindow, then wires clicks, keys and SDL text input to the field. Ask
 * resets the field and the answer, loads the window, starts SDL text input and blocks in
 * ShowModal. Finish records the answer and unloads the window, and unloading stops text input.
 * Closing by any path other than OK leaves answer_ empty.
 */
#include "toolkit/TextPrompt.h"

#include <SDL.h>

namespace {

const FontChoice kPromptFont{"Arial", 9.75, false};

}  // namespace

TextPrompt::TextPrompt(const std::string& message, const std::string& title) : window_(title) {
    // The message at the top left, the buttons in a column at the right, the text field
    // across the bottom.
    window_.InsideWidth = 6195;
    window_.InsideHeight = 2400;
    message_.SetText(message);
    message_.Font = kPromptFont;
    message_.Left = 180;
    message_.Top = 180;
    message_.Width = 4395;
    message_.Height = 1215;
    message_.WordWrap = true;
    message_.BackColor = window_.BackColor;
    ok_.Caption = "OK";
    cancel_.Caption = "Cancel";
    // Both buttons share the same font, column and size. Only their Top and TabIndex differ.
    for (Button* button : {&ok_, &cancel_}) {
        button->Font = kPromptFont;
        button->Left = 4800;
        button->Width = 1215;
        button->Height = 375;
    }
    ok_.Top = 180;
    ok_.TabIndex = 0;
    cancel_.Top = 660;
    cancel_.TabIndex = 1;
    field_.Font = kPromptFont;
    field_.Left = 180;
    field_.Top = 1800;
    field_.Width = 5835;
    field_.Height = 375;

    window_.Add(message_);
    window_.Add(field_);
    window_.Add(ok_);
    window_.Add(cancel_);
    ok_.Click = [this] { Finish(true); };
    cancel_.Click = [this] { Finish(false); };
    window_.OnKeyDown = [this](int keyCode) { return KeyDown(keyCode); };
    // Typed text arrives as UTF-8 text-input events. It is inserted into the field and redrawn,
    // and TextPromptText drops anything past its character limit.
    window_.OnTextInput = [this](const std::string& utf8) {
        field_.Text.Insert(utf8);
        window_.Refresh();
    };
    // Runs however the window closes, including the close box, so text input never stays on after
    // the prompt.
    window_.OnUnload = [] { SDL_StopTextInput(); };
}

bool TextPrompt::KeyDown(int keyCode) {
    switch (keyCode) {
        case SDLK_BACKSPACE:
            field_.Text.Backspace();
            window_.Refresh();
            return true;
        case SDLK_ESCAPE:
            Finish(false);
            return true;
        case SDLK_SPACE:
            // A blank is typed text here, not a button press.
            return true;
        default:
            // Any other key, such as Enter, is left to the window's own handling.
            return false;
    }
}

std::string TextPrompt::Ask(WindowHandle owner) {
    // Cleared before each showing. A close that bypasses Finish, such as the close box, therefore
    // returns "", and a reused prompt does not return its previous answer.
    answer_.clear();
    field_.Text.Clear();
    window_.Load();
    if (owner != nullptr && window_.IsLoaded()) {
        SDL_SetWindowModalFor(window_.Handle(), owner);
    }
    // Started after the window exists, so typing is delivered while the prompt is up.
    SDL_StartTextInput();
    window_.ShowModal();
    return answer_;
}

void TextPrompt::Finish(bool ok) {
    // Cancel and Escape both come here with false and give empty text.
    answer_ = ok ? field_.Text.Text() : std::string();
    window_.Unload();
}

std::string PromptForText(const std::string& message, const std::string& title,
                          WindowHandle owner) {
    TextPrompt prompt(message, title);
    return prompt.Ask(owner);
}
