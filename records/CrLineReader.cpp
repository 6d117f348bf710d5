#include "records/CrLineReader.h"

#include <istream>

bool ReadCrLine(std::istream& in, std::string& buffer) {
    using Traits = std::istream::traits_type;
    Traits::int_type c = in.get();
    if (c == Traits::eof()) {
        return false;
    }
    std::string line;
    while (c != Traits::eof() && Traits::to_char_type(c) != '\r') {
        line.push_back(Traits::to_char_type(c));
        c = in.get();
    }
    if (c != Traits::eof() && in.peek() == '\n') {
        in.get();
    }
    buffer = std::move(line);
    return true;
}
