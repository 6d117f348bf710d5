// The word engine's costs on the shipped list: loading it at every game start, one
// lookup, and the slowest landing there can be.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/FormMain.h"
#include "display/Sprite.h"
#include "tests/support/FakeGameHost.h"

namespace {

const std::string kShippedFolder = WT_SOURCE_DIR "/data";

void BM_LoadDictionary(benchmark::State& state) {
    FakeGameHost host;
    host.folder = kShippedFolder;
    FormMain form(host);
    for (auto _ : state) {
        form.LoadDictionary();
        benchmark::DoNotOptimize(form.DictionaryCount);
    }
    state.counters["words"] = static_cast<double>(form.DictionaryCount);
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_IsWord(benchmark::State& state, const char* word) {
    FakeGameHost host;
    host.folder = kShippedFolder;
    FormMain form(host);
    form.LoadDictionary();
    const std::string candidate = word;
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.IsWord(candidate));
    }
}
BENCHMARK_CAPTURE(BM_IsWord, hit, "JUKEBOX");
BENCHMARK_CAPTURE(BM_IsWord, miss, "QXZQXZQ");

// A ball lands at the foot of a full column in a full row and nothing spells a word:
// all 15 across and 45 down windows are looked up.
void BM_CheckForWordWorstCase(benchmark::State& state) {
    FakeGameHost host;
    host.folder = kShippedFolder;
    FormMain form(host);
    form.LoadDictionary();
    form.LastBall = -1;
    const int landingColumn = 3;
    const int landingRow = 12;
    const auto put = [&form](int column, int row, char letter) {
        const int slot = ++form.LastBall;
        form.Balls[slot] = std::make_unique<Sprite>();
        form.Board[column][row] = letter;
        form.BoardBall[column][row] = static_cast<int16_t>(slot);
    };
    for (int column = 0; column < 7; ++column) {
        put(column, landingRow, "QXQXQXQ"[column]);
    }
    for (int row = 0; row < landingRow; ++row) {
        put(landingColumn, row, row % 2 == 0 ? 'X' : 'Q');
    }
    for (auto _ : state) {
        int16_t dropY = landingRow;
        form.CHECKFORWORD(landingColumn, dropY);
    }
    if (form.WordCount != 0) {
        state.SkipWithError("a word was found: not the worst case");
    }
}
BENCHMARK(BM_CheckForWordWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
