#pragma once

#include <iosfwd>
#include <string>

// Reads the next line of a text file into buffer. A line ends at CR LF or at a lone CR;
// neither is kept, and a lone LF stays part of the line. At the end of the file (or on
// any read error) it returns false and leaves buffer as it was, so a caller that goes on
// reading past the end keeps seeing the last line read.
bool ReadCrLine(std::istream& in, std::string& buffer);
