#include <fstream>
#include <optional>
#include <string>

#include "records/CrLineReader.h"
#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "records/LenientNumber.h"
#include "records/Windows1252Text.h"

void LoadHighScores(HighScoreTable& table, const std::filesystem::path& file) {
    // Every error is ignored: no file, or a file that ends early, simply makes the reads
    // fail. A failed read keeps the one line buffer as it was. Kept on purpose: the places
    // past the end of a short file repeat its last line as name and score, and with no
    // file at all every name is empty and every score 0 (docs/QUIRKS.md, High scores).
    std::ifstream in(file, std::ios::binary);
    std::string buffer;
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        ReadCrLine(in, buffer);
        table.HighNames[i] = std::string(FirstCharacters(NameAsUtf8(buffer), kLongestNameRead));
        ReadCrLine(in, buffer);
        // A value that does not fit in 32 bits leaves the place's score as it was.
        if (std::optional<int32_t> score = LenientInt32(buffer)) {
            table.HighScores[i] = *score;
        }
    }
}
