// Any bytes as HIGHS.TXT, read the way the title menu reads it: every name comes out as
// valid UTF-8 of at most 255 characters, and the table written back reads back the same.
// A short input whose first byte is 0xF0 or more is read a second time after a first line
// long enough that the reader's cut at kLongestLineKept falls among its bytes. A valid
// UTF-8 input cut among its last bytes, then made whole by WholeUtf8Prefix, is valid
// UTF-8 again.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "records/CrLineReader.h"
#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "records/Windows1252Text.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void CheckLines(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    size_t lines = 0;
    while (ReadCrLine(in, line)) {
        Check(line.size() <= kLongestLineKept);
        Check(line.find('\r') == std::string::npos);
        ++lines;
    }
    Check(lines <= bytes.size());
}

HighScoreTable Loaded(std::string_view bytes) {
    const ScratchFile file("fuzz_highscores", bytes);
    HighScoreTable table;
    LoadHighScores(table, file.Path());
    return table;
}

void CheckTable(const std::string& bytes) {
    const HighScoreTable table = Loaded(bytes);
    for (const std::string& name : table.HighNames) {
        Check(IsValidUtf8(name));
        Check(FirstCharacters(name, kLongestNameRead).size() == name.size());
    }
    const HighScoreTable back = Loaded(HighScoreFileText(table));
    Check(back.HighNames == table.HighNames);
    Check(back.HighScores == table.HighScores);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckLines(bytes);
    CheckTable(bytes);
    // The long line costs a thousandfold a short input's time: only inputs that ask for it.
    if (size > 0 && size <= 16 && (data[0] & 0xF0) == 0xF0) {
        std::string padded(kLongestLineKept - data[0] % 8, 'A');
        padded.append(bytes, 1);
        CheckLines(padded);
        CheckTable(padded);
    }
    if (IsValidUtf8(bytes)) {
        for (size_t cut = size < 8 ? 0 : size - 8; cut <= size; ++cut) {
            const std::string_view kept = std::string_view(bytes).substr(0, cut);
            const size_t whole = WholeUtf8Prefix(kept);
            Check(whole <= cut && cut - whole <= 3);
            Check(IsValidUtf8(kept.substr(0, whole)));
        }
    }
    return 0;
}
