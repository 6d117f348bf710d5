/*
 * Builds once, from the word list, a count per letter run of how many 3-to-7-letter words contain
 * it; word lookups pass straight through to the list.
 */
#include "tools/bot/WordIndex.h"

#include <set>

#include "rules/WordList.h"

namespace {

constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 7;  // the board's width
constexpr std::size_t kShortestRun = 1;

}  // namespace

WordIndex::WordIndex(const WordList& words) : words_(words) {
    // A set, so a run found twice in one word adds only 1 to that run's count.
    std::set<std::string_view> runs;  // of one word, each counted once
    for (const std::string& word : words.Entries()) {
        if (word.size() < kShortestWord || word.size() > kLongestWord) {
            continue;
        }
        runs.clear();
        const std::string_view text(word);
        // length < word.size() leaves the whole word out: only runs of 1 up to size - 1 letters
        // are counted.
        for (std::size_t length = kShortestRun; length < word.size(); ++length) {
            for (std::size_t start = 0; start + length <= word.size(); ++start) {
                runs.insert(text.substr(start, length));
            }
        }
        for (std::string_view run : runs) {
            ++containing_[std::string(run)];
        }
    }
}

bool WordIndex::IsWord(std::string_view run) const {
    return words_.IsWord(run);
}

int32_t WordIndex::Containing(std::string_view run) const {
    const auto found = containing_.find(std::string(run));
    // A run held by no word counts 0 rather than being added to the map.
    return found == containing_.end() ? 0 : found->second;
}
