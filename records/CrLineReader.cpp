#include "records/CrLineReader.h"

#include <istream>
#include <streambuf>

#include "records/Windows1252Text.h"

namespace {

using Traits = std::istream::traits_type;

// Reads from the stream's buffer directly: no per-character stream bookkeeping, so a line
// of many megabytes takes a moment, not minutes. The end of the stream and a read error (a
// folder opened as a file) set the stream's state as its own reads do.
template <typename Read>
Traits::int_type FromBuffer(std::istream& in, Read read) {
    try {
        const Traits::int_type c = read(*in.rdbuf());
        if (c == Traits::eof()) {
            in.setstate(std::ios::eofbit);
        }
        return c;
    } catch (...) {
        in.setstate(std::ios::badbit);
        return Traits::eof();
    }
}

Traits::int_type NextByte(std::istream& in) {
    return FromBuffer(in, [](std::streambuf& source) { return source.sbumpc(); });
}

Traits::int_type PeekByte(std::istream& in) {
    return FromBuffer(in, [](std::streambuf& source) { return source.sgetc(); });
}

}  // namespace

bool ReadCrLine(std::istream& in, std::string& buffer) {
    if (!in) {
        return false;
    }
    Traits::int_type c = NextByte(in);
    if (c == Traits::eof()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    std::string line;
    bool cut = false;
    while (c != Traits::eof() && Traits::to_char_type(c) != '\r') {
        if (line.size() < kLongestLineKept) {
            line.push_back(Traits::to_char_type(c));
        } else {
            cut = true;
        }
        c = NextByte(in);
    }
    if (c != Traits::eof() && PeekByte(in) == '\n') {
        NextByte(in);
    }
    if (cut) {
        line.resize(WholeUtf8Prefix(line));
    }
    buffer = std::move(line);
    return true;
}
