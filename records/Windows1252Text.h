#pragma once

#include <string>
#include <string_view>

// Names are kept as UTF-8. A name line that is not valid UTF-8 is read in the Windows
// 8-bit character set (Windows-1252) and converted. Valid UTF-8 is returned unchanged.
std::string NameAsUtf8(std::string_view line);

bool IsValidUtf8(std::string_view text);

// The first `count` characters (code points) of UTF-8 text; all of it when it has fewer.
std::string_view FirstCharacters(std::string_view utf8, size_t count);

// The length of text less a UTF-8 sequence cut off at its end (a lead byte followed by
// fewer continuation bytes than it announces): where text cut from a longer one can end
// without splitting a character.
size_t WholeUtf8Prefix(std::string_view text);
