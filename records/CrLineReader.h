#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// The most of one line ReadCrLine keeps; the rest of a longer line is skipped unstored.
inline constexpr std::size_t kLongestLineKept = 64 * 1024;

// Reads the next line of a text file into buffer. A line ends at CR LF or at a lone CR;
// neither is kept, and a lone LF stays part of the line. Of a line longer than
// kLongestLineKept bytes only the first kLongestLineKept are kept, less a UTF-8 sequence
// the cut would split; the time taken grows with the line's length, and nothing more of
// it is held. At the end of the file (or on any read error) it returns false and leaves
// buffer as it was, so a caller that goes on reading past the end keeps seeing the last
// line read.
bool ReadCrLine(std::istream& in, std::string& buffer);
