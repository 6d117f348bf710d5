#include "toolkit/TextPrompt.h"

#include <SDL.h>

namespace {

const FontChoice kPromptFont{"Arial", 9.75, false};

}  // namespace

TextPrompt::TextPrompt(const std::string& message, const std::string& title) : form_(title) {
    // The layout of the classic input box: the message at the top left, the buttons in a
    // column at the right, the text field across the bottom.
    form_.ScaleWidth = 6195;
    form_.ScaleHeight = 2400;
    form_.KeyPreview = true;
    message_.SetText(message);
    message_.Font = kPromptFont;
    message_.Left = 180;
    message_.Top = 180;
    message_.Width = 4395;
    message_.Height = 1215;
    message_.WordWrap = true;
    message_.BackColor = form_.BackColor;
    ok_.Caption = "OK";
    cancel_.Caption = "Cancel";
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

    form_.Add(message_);
    form_.Add(field_);
    form_.Add(ok_);
    form_.Add(cancel_);
    ok_.Click = [this] { Finish(true); };
    cancel_.Click = [this] { Finish(false); };
    form_.OnKeyDown = [this](int& keyCode, int shift) { KeyDown(keyCode, shift); };
    form_.OnTextInput = [this](const std::string& utf8) {
        field_.Text.Insert(utf8);
        form_.Refresh();
    };
    form_.OnUnload = [] { SDL_StopTextInput(); };
}

void TextPrompt::KeyDown(int& keyCode, int) {
    switch (keyCode) {
        case SDLK_BACKSPACE:
            field_.Text.Backspace();
            form_.Refresh();
            keyCode = 0;
            break;
        case SDLK_ESCAPE:
            keyCode = 0;
            Finish(false);
            break;
        case SDLK_SPACE:
            // A blank is typed text here, not a button press.
            keyCode = 0;
            break;
        default:
            break;
    }
}

void TextPrompt::Open() {
    answer_.clear();
    field_.Text.Clear();
    form_.Show(false);
    SDL_StartTextInput();
}

std::string TextPrompt::Ask(WindowHandle owner) {
    answer_.clear();
    field_.Text.Clear();
    form_.Load();
    if (owner != nullptr && form_.IsLoaded()) {
        SDL_SetWindowModalFor(form_.Window(), owner);
    }
    SDL_StartTextInput();
    form_.Show(true);
    return answer_;
}

void TextPrompt::Finish(bool ok) {
    answer_ = ok ? field_.Text.Text() : std::string();
    form_.Unload();
}

std::string InputBox(const std::string& message, const std::string& title, WindowHandle owner) {
    TextPrompt prompt(message, title);
    return prompt.Ask(owner);
}
