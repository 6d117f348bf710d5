#pragma once

#include <string>
#include <string_view>

// Names are kept as UTF-8. A name line that is not valid UTF-8 is read in the Windows
// 8-bit character set (Windows-1252) and converted. Valid UTF-8 is returned unchanged.
std::string NameAsUtf8(std::string_view line);

bool IsValidUtf8(std::string_view text);
