#pragma once

#include <string>

// The file of the installed font that fontconfig matches best for a family name
// ("Comic Sans MS", "Arial", "sans-serif"), bold or not. Empty when fontconfig finds
// nothing at all; callers then fall back to another family.
std::string FindFontFile(const std::string& family, bool bold = false);
