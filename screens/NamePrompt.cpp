/*
 * Asks through the given asker; without one, the name is empty.
 */
#include "screens/NamePrompt.h"

std::string AskPlayerName(const NameAsker& ask, WindowHandle owner) {
    return ask ? ask("PLEASE ENTER YOUR NAME", "Wordtumbler", owner) : std::string();
}
