// The word engine's costs on the shipped list: loading it at every game start, one
// lookup, and the slowest landing there can be.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/Game.h"
#include "tests/rules/FakePictures.h"
#include "tests/rules/ScriptedRandom.h"

namespace {

const std::string kShippedList = WT_SOURCE_DIR "/data/dictionaryout.txt";

void BM_LoadWordList(benchmark::State& state) {
    WordList words;
    for (auto _ : state) {
        words.Load(kShippedList);
        benchmark::DoNotOptimize(words.Count());
    }
    state.counters["words"] = static_cast<double>(words.Count());
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void BM_IsWord(benchmark::State& state, const char* word) {
    WordList words;
    words.Load(kShippedList);
    const std::string candidate = word;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.IsWord(candidate));
    }
}
BENCHMARK_CAPTURE(BM_IsWord, hit, "JUKEBOX");
BENCHMARK_CAPTURE(BM_IsWord, miss, "QXZQXZQ");

// A ball lands at the foot of a full column in a full row and nothing spells a word:
// all 15 across and 45 down runs are looked up.
void BM_FindWordsWorstCase(benchmark::State& state) {
    FakePictures pictures;
    ScriptedRandom random;
    Game game(pictures, random);
    game.LoadWordList(kShippedList);
    GameState& gameState = game.Setup();
    const int landingColumn = 3;
    const int landingRow = 12;
    const auto put = [&gameState](int column, int row, char letter) {
        const int slot = ++gameState.lastBall;
        gameState.balls[static_cast<std::size_t>(slot)].made = true;
        gameState.board.Put(column, row, letter, static_cast<int16_t>(slot));
    };
    for (int column = 0; column < 7; ++column) {
        put(column, landingRow, "QXQXQXQ"[column]);
    }
    for (int row = 0; row < landingRow; ++row) {
        put(landingColumn, row, row % 2 == 0 ? 'X' : 'Q');
    }
    for (auto _ : state) {
        game.FindWords(landingColumn, landingRow);
    }
    if (gameState.wordCount != 0) {
        state.SkipWithError("a word was found: not the worst case");
    }
}
BENCHMARK(BM_FindWordsWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
