#pragma once

#include <string>

#include "display/WindowHandle.h"

// The modal message box: the text, one OK button, titled "Wordtumbler". It is always
// given its parent window (when there is one) so that it stays above a full-screen game.
void ShowMessageBox(WindowHandle parent, const std::string& text);
