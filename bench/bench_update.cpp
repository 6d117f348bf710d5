// One frame of the rules (Game::RunFrame) with a board full of balls and with a few:
// every ball's board rules, steering, landing and word search. Drawing is bench_frame's.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "rules/Game.h"
#include "tests/rules/FakePictures.h"
#include "tests/rules/ScriptedRandom.h"

namespace {

// Draws spread over [0, 1) for the spawns' letters and frames.
std::vector<float> SpreadDraws(std::size_t count) {
    std::vector<float> draws;
    float draw = 0.3f;
    for (std::size_t i = 0; i < count; ++i) {
        draw = draw * 0.618034f + 0.1f;
        draw -= static_cast<float>(static_cast<int>(draw));
        draws.push_back(draw);
    }
    return draws;
}

void PutBack(Ball& ball, int i) {
    ball.x = 40 + (i * 37) % 700;
    ball.y = 80 + (i * 53) % 480;
    ball.speedY = i % 2 == 0 ? 2 : 0;
}

// Balls spread over the lane, the board and the word display, most of them moving.
void PlaceBalls(Game& game, int count) {
    GameState& state = game.Setup();
    for (int i = 0; i < count; ++i) {
        if (state.queue.At(BallQueue::kEntries - 1) != -1) {
            // The queue holds 101 balls; the rest are balls that have already landed.
            state.queue = BallQueue();
            state.queue.Set(0, 0);
        }
        game.SpawnBall('\0', 0, 0);
        Ball& ball = state.balls[static_cast<std::size_t>(i)];
        PutBack(ball, i);
        ball.speedX = i % 3 == 0 ? 3 : 0;
    }
}

void BM_RunFrame(benchmark::State& state) {
    FakePictures pictures;
    ScriptedRandom random;
    random.draws = SpreadDraws(1000);
    Game game(pictures, random);
    game.LoadWordList(WT_SOURCE_DIR "/data/dictionaryout.txt");
    game.Start(0);
    PlaceBalls(game, static_cast<int>(state.range(0)));
    GameState& gameState = game.Setup();
    int32_t ms = 1;
    for (auto _ : state) {
        // Keep the balls in play: put them back where they started every 200 frames.
        if (ms % 5200 == 1) {
            gameState.board = Board();
            for (int i = 0; i <= gameState.lastBall; ++i) {
                PutBack(gameState.balls[static_cast<std::size_t>(i)], i);
            }
        }
        game.RunFrame(ms);
        ms += 26;
    }
    state.counters["balls"] = static_cast<double>(gameState.lastBall + 1);
}

BENCHMARK(BM_RunFrame)->Arg(10)->Arg(151)->Unit(benchmark::kMicrosecond);

}  // namespace
