#include "rules/WordList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "rules/FieldReader.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Only the letters a to z change: the game's letters are A to Z, and upper-casing by
// the machine's locale would make the same file read differently on different machines.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCopy(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
}

}  // namespace

// Collects the fields of one load into a fresh list, so that a load that fails half way
// leaves the list in use untouched.
class WordList::Builder final {
  public:
    Builder() : reader_(kMaxWordLength, [this](const FieldReader::Field& f) { return Add(f); }) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // False once the list is full and the rest of the text is not wanted.
    bool Feed(std::string_view piece) { return reader_.Feed(piece); }

    WordList Finish() {
        reader_.Finish();
        auto& entries = list_.entries_;
        // A hand-edited list may be out of order or hold a word twice; the search needs
        // neither to matter.
        if (!std::is_sorted(entries.begin(), entries.end())) {
            std::sort(entries.begin(), entries.end());
        }
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        return std::move(list_);
    }

  private:
    bool Add(const FieldReader::Field& field) {
        ++list_.count_;
        if (!field.tooLong && field.text.size() >= kMinWordLength) {
            list_.entries_.push_back(UpperCopy(field.text));
        }
        // The game reads at most kMaxFields fields; the rest of a longer file is ignored.
        return list_.count_ < kMaxFields;
    }

    WordList list_;
    FieldReader reader_;
};

void WordList::Load(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error("The word list " + path + " is a folder, not a file.");
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "no reason given";
        throw std::runtime_error("The word list " + path + " cannot be opened: " + reason + ".");
    }
    Builder builder;
    std::string chunk(kReadChunk, '\0');
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && !builder.Feed(std::string_view(chunk.data(), got))) {
            break;
        }
    }
    if (in.bad()) {
        throw std::runtime_error("The word list " + path + " cannot be read.");
    }
    *this = builder.Finish();
}

void WordList::LoadFromText(std::string_view text) {
    Builder builder;
    builder.Feed(text);
    *this = builder.Finish();
}

bool WordList::IsWord(std::string_view candidate) const {
    if (candidate.size() < kMinWordLength || candidate.size() > kMaxWordLength) {
        return false;  // nothing of that length is ever stored
    }
    return std::binary_search(entries_.begin(), entries_.end(), UpperCopy(candidate));
}
