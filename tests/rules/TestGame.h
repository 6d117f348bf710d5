#pragma once

// A game started at tick 0 on the rules' fakes, with the small word list of the game
// tests, so that a test can place balls and run frames, spawns and keys by hand.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/FrameListener.h"
#include "rules/Game.h"
#include "rules/Geometry.h"
#include "tests/rules/FakePictures.h"
#include "tests/rules/QueueSlots.h"
#include "tests/rules/ScriptedRandom.h"

class TestGame : public FrameListener {
  public:
    TestGame() {
        random.draws = {0.5f};
        game.LoadWordList(WT_TEST_FIXTURES "/gameplay/dictionaryout.txt");
        game.SetFrameListener(this);
        game.Start(0);
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    void FrameEnded(const Game&, const TurnReport& report) override {
        // Frames run outside a turn add to one report: it holds every line since the start.
        jumpLog.clear();
        for (const std::string& line : report.jumpLog) {
            jumpLog += line;
        }
    }

    // A live ball with the given letter ('A' to 'Z') in the lowest free slot, queued, at
    // (x, y).
    Ball& Place(char letter, int32_t x, int32_t y, int32_t speedX = 0, int32_t speedY = 0) {
        game.SpawnBall(static_cast<char>(letter - 'A' + 'a'), x, y);
        Ball& ball = state.balls[static_cast<std::size_t>(state.lastBall)];
        ball.speedX = speedX;
        ball.speedY = speedY;
        return ball;
    }

    // The x of a ball resting in the column.
    static int32_t CellX(int32_t column) {
        return column == Geometry::kDiscardColumn ? Geometry::kDiscardX : Geometry::ColumnX(column);
    }

    // A ball resting in a cell, on the board, and out of the queue.
    int16_t Rest(char letter, int32_t column, int32_t row) {
        Place(letter, CellX(column), Geometry::RowY(row));
        const auto slot = static_cast<int16_t>(state.lastBall);
        state.balls[static_cast<std::size_t>(slot)].spin = 0;
        state.board.Put(column, row, letter, slot);
        state.queue.Remove(slot);
        state.activeBall = state.queue.Head();
        return slot;
    }

    // The queue in this order; its head becomes the active ball (-1 when empty).
    void Queue(const std::vector<int16_t>& slots) {
        state.queue = QueueOf(slots);
        state.activeBall = state.queue.Head();
    }

    void Frame() {
        ms += 26;
        game.RunFrame(ms);
    }

    FakePictures pictures;
    ScriptedRandom random;
    Game game{pictures, random};
    GameState& state = game.Setup();
    int32_t ms = 1;
    std::string jumpLog;  // the lines of the frames run so far
};
