#pragma once

// A game whose start-up has run (display, back buffer, backdrop, word list) and whose
// loop has stopped after its first turn, so that a test can place balls and run frames,
// spawns and keys by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "display/Sprite.h"
#include "tests/game/TestHost.h"

// The same, for one row of a table of cases.
struct FreshGame {
    FreshGame() {
        host.stopAt = 0;
        form.Load();
    }
    TestHost host;
    FormMain form{host};
};

class ReadyGame : public ::testing::Test {
  protected:
    void SetUp() override {
        host.stopAt = 0;
        form.Load();
        ASSERT_TRUE(host.messages.empty());
        ASSERT_NE(form.BackBuffer, nullptr);
    }

    // A live ball with the given letter in the lowest free slot, queued, at (x, y).
    Sprite& Place(char letter, int32_t x, int32_t y, int32_t speedX = 0, int32_t speedY = 0) {
        const std::string name(1, static_cast<char>(letter - 'A' + 'a'));
        form.SpawnBall(name, static_cast<int16_t>(x), static_cast<int16_t>(y));
        Sprite& ball = *form.Balls[form.LastBall];
        ball.SpeedX(speedX);
        ball.SpeedY(speedY);
        return ball;
    }

    // A ball resting in a cell, on the board, and out of the queue.
    int32_t Rest(char letter, int32_t column, int32_t row) {
        Place(letter, column == 7 ? 759 : 470 + 40 * column, 80 + 40 * row);
        const int32_t slot = form.LastBall;
        form.BallSpin[slot] = 0;
        form.Board[column][row] = letter;
        form.BoardBall[column][row] = static_cast<int16_t>(slot);
        std::vector<int16_t> queued;
        for (int16_t entry : form.BallQueue) {
            if (entry != -1 && entry != slot) {
                queued.push_back(entry);
            }
        }
        Queue(queued);
        return slot;
    }

    // The queue in this order; its head becomes the active ball (-1 when empty).
    void Queue(const std::vector<int16_t>& slots) {
        form.BallQueue.fill(-1);
        std::copy(slots.begin(), slots.end(), form.BallQueue.begin());
        form.ActiveBall = form.BallQueue[0];
    }

    void Frame() {
        ms += 26;
        form.Game_Update(ms);
    }

    TestHost host;
    FormMain form{host};
    int32_t ms = 1;
};
