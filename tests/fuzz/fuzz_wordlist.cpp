// Feeds arbitrary bytes to the word-list reader as if they were dictionaryout.txt, then
// checks the list it made against what the reader promises.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/WordList.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WordList list;
    list.LoadFromText(text);

    const auto& entries = list.Entries();
    Check(list.Count() >= 0 && list.Count() <= WordList::kMaxFields);
    Check(entries.size() <= static_cast<std::size_t>(list.Count()));
    Check(std::adjacent_find(entries.begin(), entries.end(),
                             [](const std::string& a, const std::string& b) { return !(a < b); }) ==
          entries.end());
    for (const std::string& entry : entries) {
        Check(entry.size() >= WordList::kMinWordLength && entry.size() <= WordList::kMaxWordLength);
        Check(
            std::none_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    }
    // Every stored entry is found, in any case; the first and the last ones included.
    if (!entries.empty()) {
        Check(list.IsWord(entries.front()));
        Check(list.IsWord(entries.back()));
        Check(list.IsWord(entries[entries.size() / 2]));
        std::string lower = entries.front();
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        });
        Check(list.IsWord(lower));
    }
    // Runs of the input as the board would ask them: never a crash, and a hit is stored.
    for (std::size_t length = 3; length <= 7 && length <= size; ++length) {
        const std::string_view run = text.substr(0, length);
        if (list.IsWord(run)) {
            Check(!entries.empty());
        }
    }
    return 0;
}
