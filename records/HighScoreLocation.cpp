#include "records/HighScoreLocation.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "system/DataFolder.h"
#include "system/FileLock.h"
#include "system/ProgramFolder.h"
#include "system/SafeFile.h"

namespace {

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) {
        return true;
    }
    return a.lexically_normal() == b.lexically_normal();
}

// Copies source to target through the safe write, so that a failed copy leaves no
// half-written table behind to shadow the program folder's table.
void SeedCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad()) {
        WriteFileSafely(target, bytes);
    }
}

}  // namespace

std::filesystem::path HighScoreFileIn(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& writableFolder) {
    std::filesystem::path target = writableFolder / kHighScoreFileName;
    if (SameFolder(programFolder, writableFolder)) {
        return target;
    }
    std::filesystem::path original = programFolder / kHighScoreFileName;
    std::error_code ec;
    if (!std::filesystem::exists(target, ec) && std::filesystem::is_regular_file(original, ec)) {
        // Under the file's lock, and only if no other copy of the game made the file (and
        // perhaps committed a score to it) since the look above.
        const FileLock lock = LockHighScoreFile(target);
        if (!std::filesystem::exists(target, ec)) {
            SeedCopy(original, target);
        }
        // Where even the copy cannot be made, the program folder's table is still the one
        // to show.
        if (!std::filesystem::exists(target, ec)) {
            return original;
        }
    }
    return target;
}

std::filesystem::path HighScoreFilePath() {
    return HighScoreFileIn(PathFromUtf8(ProgramFolder()), WritableDataFolder());
}
