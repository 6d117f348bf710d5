#include <filesystem>

#include "game/FormMain.h"
#include "game/GameHost.h"

namespace {

constexpr const char* kWordListFile = "dictionaryout.txt";

}  // namespace

// Reads the word list from the program folder. A file that cannot be opened or read
// throws std::runtime_error; start-up's handler reports it and the game does not start.
void FormMain::LoadDictionary() {
    const std::filesystem::path path =
        std::filesystem::path(Host().ProgramFolder()) / kWordListFile;
    Dictionary.Load(path.string());
    DictionaryCount = Dictionary.Count();
}

bool FormMain::IsWord(const std::string& candidate) const {
    return Dictionary.IsWord(candidate);
}
