#include "toolkit/MessageBox.h"

#include <SDL.h>

#include "toolkit/MessageWindow.h"
#include "toolkit/Toolkit.h"

#include <cstring>
#include <iostream>

namespace {

constexpr const char* kTitle = "Wordtumbler";

// The video driver in use, or the one SDL would pick, "" when unknown.
const char* VideoDriverName() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const char* current = SDL_GetCurrentVideoDriver();
        return current != nullptr ? current : "";
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr ? requested : "";
}

// Without a screen a message box would either fail or, worse, wait for a click on a
// display that nobody sees: the text goes to the error stream instead.
bool NoScreen() {
    const char* driver = VideoDriverName();
    return std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

void PrintMessage(const std::string& text) {
    std::cerr << kTitle << ": " << text << '\n';
}

// The whole message on one trace line: a line break shows as "\n".
std::string OnOneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return line;
}

}  // namespace

void ShowMessageBox(WindowHandle parent, const std::string& text) {
    Toolkit::Trace("message: " + OnOneLine(text));
    if (NoScreen()) {
        PrintMessage(text);
        return;
    }
    // The toolkit's own window rather than the system's: it closes on the program's quit
    // request like every other window, so a message never holds a quit back.
    MessageWindow box(kTitle, text);
    box.Show(parent);
}
