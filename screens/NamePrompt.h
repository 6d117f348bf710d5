#pragma once

#include <functional>
#include <string>

#include "display/WindowHandle.h"

// How the name prompt is shown: message, title and owner window in, the answer out
// (empty for Cancel). The program uses the toolkit's modal text prompt; tests answer it
// themselves.
using NameAsker = std::function<std::string(const std::string& message, const std::string& title,
                                            WindowHandle owner)>;

// The name prompt that PLAY leads to, modal above the title menu: the player's name.
std::string AskPlayerName(const NameAsker& ask, WindowHandle owner);
