// Whole games on the simulator: the real rules on a virtual clock, with scripted draws
// and keys, checked frame by frame.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"
#include "tests/support/TestProgramFolder.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulation.h"

namespace {

using Keys::kDown;
using Keys::kLeft;
using Keys::kRight;

// The draw (with --second 0, three draws a spawn: warm-up, letter, frame) that gives a
// letter: the middle of its first entry in the letter table.
float DrawFor(char letter) {
    static const int kFirstEntry[26] = {1,  9,  11, 14, 18, 29, 30, 31, 33, 40, 41, 42, 47,
                                        50, 55, 61, 63, 64, 71, 79, 84, 87, 88, 89, 91, 92};
    return (static_cast<float>(kFirstEntry[letter - 'A']) - 0.5f) / 92.0f;
}

// Draws for regular balls with these letters, in turn.
std::vector<float> DrawsFor(const std::string& letters) {
    std::vector<float> draws;
    for (char letter : letters) {
        draws.insert(draws.end(), {0.1f, DrawFor(letter), 0.1f});
    }
    return draws;
}

struct BallView {
    int16_t state;
    char letter;
    int32_t x, y, speedX, speedY;
};

struct FrameView {
    int32_t t;
    int16_t active;
    int32_t score, words;
    bool paused, over;
    std::array<std::string, Geometry::kRows> board;  // row 0 first, "." when empty
    std::vector<BallView> balls;
};

FrameView View(const GameState& s) {
    FrameView view{s.clock.elapsed, s.activeBall, s.score, s.wordCount,
                   s.paused,        s.gameOver,   {},      {}};
    for (int row = 0; row < Geometry::kRows; ++row) {
        for (int column = 0; column < Geometry::kColumns; ++column) {
            const char cell = s.board.Letter(column, row);
            view.board[row] += cell == Board::kEmpty ? '.' : cell;
        }
    }
    for (int32_t slot = 0; slot <= s.lastBall; ++slot) {
        const Ball& b = s.balls[slot];
        view.balls.push_back({b.state, b.letter, b.x, b.y, b.speedX, b.speedY});
    }
    return view;
}

// A player that reacts to what it sees: asked after every frame, it may press keys,
// which the simulator hands over after the next turn.
using Player = std::function<std::vector<int16_t>(const GameState&)>;

struct PlayedGame {
    std::vector<FrameView> frames;
    std::string out;
    std::string messages;
    int status = -1;
    std::string jumpLog;
};

PlayedGame Play(const std::vector<float>& draws, int32_t until, const Player& player = nullptr,
                std::multimap<int32_t, int16_t> keys = {}) {
    TestProgramFolder folder;
    SimOptions options;
    options.dataDir = folder.Path();
    options.draws = draws;
    options.until = until;
    options.keys = std::move(keys);
    std::ostringstream out;
    std::ostringstream messages;
    PlayedGame game;
    Simulation sim(options, out, messages);
    sim.onFrame = [&](const Game& played) {
        const GameState& s = played.State();
        game.frames.push_back(View(s));
        if (player) {
            for (int16_t key : player(s)) {
                options.keys.emplace(s.clock.elapsed + 1, key);
            }
        }
    };
    game.status = sim.Run();
    game.out = out.str();
    game.messages = messages.str();
    game.jumpLog = folder.Read("testjump.txt");
    return game;
}

const FrameView* First(const PlayedGame& game, const std::function<bool(const FrameView&)>& when) {
    for (const FrameView& frame : game.frames) {
        if (when(frame)) {
            return &frame;
        }
    }
    return nullptr;
}

TEST(SimScenarioTest, ALoneBallRollsInFallsCreepsAndLandsInColumnThree) {
    const PlayedGame game = Play({0.5f}, 11000);
    ASSERT_EQ(game.status, 0);
    struct Point {
        const char* name;
        std::function<bool(const FrameView&)> when;
        int32_t x, y;
    };
    const Point path[] = {
        {"last frame on the lane", [](const FrameView& f) { return f.balls[0].x == 459; }, 459, 80},
        {"falls from 459", [](const FrameView& f) { return f.balls[0].speedY == 2; }, 462, 82},
        {"creeps from 552", [](const FrameView& f) { return f.balls[0].speedX == 1; }, 553, 144},
        {"stops sideways at 590", [](const FrameView& f) { return f.balls[0].x == 590; }, 590, 218},
        {"lands", [](const FrameView& f) { return f.board[12] != "........"; }, 590, 560},
    };
    for (const Point& point : path) {
        const FrameView* frame = First(game, point.when);
        ASSERT_NE(frame, nullptr) << point.name;
        EXPECT_EQ(frame->balls[0].x, point.x) << point.name;
        EXPECT_EQ(frame->balls[0].y, point.y) << point.name;
    }
    const FrameView* landed = First(game, path[4].when);
    EXPECT_EQ(landed->board[12], "...M....");
    EXPECT_EQ(landed->balls[0].speedY, 0);
    EXPECT_EQ(landed->active, 1);  // the next ball is steered now
    // Each frame is 26 ms after the last (spacing 25, run once Elapsed is past it).
    EXPECT_EQ(game.frames[0].t, 1);
    EXPECT_EQ(game.frames[1].t, 27);
    std::string emptyBoard;
    for (int row = 0; row < Geometry::kRows; ++row) {
        emptyBoard += std::string(row > 0 ? ", " : "") + "\"........\"";
    }
    EXPECT_EQ(game.out.substr(0, game.out.find('\n')),
              "{\"t\": 1, \"score\": 0, \"words\": 0, \"interval\": 2800, \"active\": 0, "
              "\"last\": 0, \"paused\": 0, \"over\": 0, \"queue\": [0], \"board\": [" +
                  emptyBoard + "], \"balls\": [[1, \"M\", 3, 80, 3, 0, 0, 1, 0, 0]]}");
    EXPECT_EQ(game.out.substr(game.out.rfind('{')), "{\"end\": \"until\", \"t\": 11000}\n");
}

// Presses the keys listed for a slot, one a frame, while that slot is the active ball
// and is over the board.
Player Steering(std::map<int16_t, std::vector<int16_t>> plan) {
    return [plan = std::move(plan)](const GameState& s) mutable {
        auto keys = plan.find(s.activeBall);
        if (keys == plan.end() || keys->second.empty() ||
            s.balls[s.activeBall].x <= Geometry::kOverBoardX) {
            return std::vector<int16_t>{};
        }
        std::vector<int16_t> press{keys->second.front()};
        keys->second.erase(keys->second.begin());
        return press;
    };
}

TEST(SimScenarioTest, StepsAndDropsLandTheActiveBallWhereSteered) {
    struct Case {
        const char* name;
        std::vector<int16_t> keys;
        int column;
    };
    const Case cases[] = {
        {"right, then drop", {kRight, kDown}, 1},
        // The first left is refused: at x 471 the ball is in column 0 already.
        {"left from the lane edge", {kLeft, kLeft, kDown}, 0},
        {"to the discard column",
         {kRight, kRight, kRight, kRight, kRight, kRight, kRight, kDown},
         7},
    };
    for (const Case& c : cases) {
        const PlayedGame game = Play({0.5f}, 9000, Steering({{0, c.keys}}));
        ASSERT_EQ(game.status, 0) << c.name;
        const FrameView* landed =
            First(game, [](const FrameView& f) { return f.balls[0].speedY == 0 && f.t > 4100; });
        ASSERT_NE(landed, nullptr) << c.name;
        std::string row12(8, '.');
        row12[c.column] = 'M';
        EXPECT_EQ(landed->board[12], row12) << c.name;
        EXPECT_EQ(landed->balls[0].x, c.column == 7 ? 759 : 470 + 40 * c.column) << c.name;
        EXPECT_EQ(landed->balls[0].y, 560) << c.name;
        EXPECT_TRUE(game.jumpLog.empty()) << c.name;
    }
}

TEST(SimScenarioTest, TheDropJumpsARowAFrameUntilY520ThenFalls) {
    const PlayedGame game = Play({0.5f}, 9000, Steering({{0, {kRight, kDown}}}));
    const FrameView* stepped = First(game, [](const FrameView& f) { return f.balls[0].x == 510; });
    ASSERT_NE(stepped, nullptr);
    std::vector<int32_t> ys;
    for (const FrameView* f = stepped + 1; f->balls[0].speedY != 0; ++f) {
        ys.push_back(f->balls[0].y);
    }
    ASSERT_GE(ys.size(), 8u);
    // From the row jumps (each the top of the next row plus the fall of 2) to the plain
    // fall of 2 a frame once Y is 520 or more.
    EXPECT_EQ(ys.back(), 540);
    for (size_t i = 1; i < ys.size(); ++i) {
        const int32_t step = ys[i] - ys[i - 1];
        if (ys[i - 1] < 520) {
            EXPECT_EQ((ys[i] - 82) % 40, 0) << ys[i];
            EXPECT_GE(step, 30);
        } else {
            EXPECT_EQ(step, 2);
        }
    }
}

TEST(SimScenarioTest, AWordAcrossLeavesTheBoardAndTheBallAboveFallsIntoItsRow) {
    // A lands in column 3, X on top of it, C is steered left and T right: CAT in row 12.
    const PlayedGame game = Play(DrawsFor("AXCT"), 19000, Steering({{2, {kLeft}}, {3, {kRight}}}));
    ASSERT_EQ(game.status, 0);
    const FrameView* before =
        First(game, [](const FrameView& f) { return f.board[12] == "..CA...."; });
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->board[11], "...X....");
    const FrameView* found = First(game, [](const FrameView& f) { return f.words == 1; });
    ASSERT_NE(found, nullptr);
    EXPECT_GT(found->score, 0);
    EXPECT_EQ(found->board[12], "........");
    EXPECT_EQ(found->board[11], "........");
    EXPECT_EQ(found->balls[1].speedY, 2);  // X is released
    // The next frame moves the word's balls to the word display, off the board.
    const FrameView& moved = *(found + 1);
    for (int slot : {0, 2, 3}) {
        EXPECT_EQ(moved.balls[slot].state, 2) << slot;
        EXPECT_LT(moved.balls[slot].x, 470) << slot;
    }
    const FrameView& last = game.frames.back();
    EXPECT_EQ(last.board[12], "...X....");
    EXPECT_EQ(last.balls[1].y, 560);
}

TEST(SimScenarioTest, APauseStopsTheBallsAndMovesTheNextSpawnByItsLength) {
    const PlayedGame game = Play({0.5f}, 6000, nullptr, {{2000, 80}, {5000, 65}});
    const FrameView* first = First(game, [](const FrameView& f) { return f.paused; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->t, 2003);  // the first frame after the key, at 1 + 26k
    int pausedFrames = 0;
    for (const FrameView& f : game.frames) {
        if (f.paused) {
            ++pausedFrames;
            EXPECT_EQ(f.balls[0].x, first->balls[0].x);
            EXPECT_EQ(f.balls.size(), 1u);
        }
    }
    EXPECT_GT(pausedFrames, 100);  // frames go on while paused
    // Paused from 2001 to 5001: the spawn due at 2802 comes at 5802 instead.
    const FrameView* second = First(game, [](const FrameView& f) { return f.balls.size() == 2; });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->t, 5825);
    EXPECT_EQ(second->balls[1].x, 3);
    EXPECT_NE(game.out.find("\"paused\": 1"), std::string::npos);
}

TEST(SimScenarioTest, FillingColumnZeroToRowOneSpellsGameOverAndEndsFiveSecondsLater) {
    // Every ball is steered into column 0 and dropped.
    const Player toColumnZero = [](const GameState& s) {
        if (s.activeBall < 0 || s.gameOver) {
            return std::vector<int16_t>{};
        }
        const Ball& ball = s.balls[s.activeBall];
        if (ball.x <= Geometry::kOverBoardX) {
            return std::vector<int16_t>{};
        }
        return std::vector<int16_t>{ball.x == Geometry::kBoardLeft ? kDown : kLeft};
    };
    const PlayedGame game = Play(DrawsFor("QZJXKV"), 200000, toColumnZero);
    ASSERT_EQ(game.status, 0) << game.messages;
    const FrameView* over = First(game, [](const FrameView& f) { return f.over; });
    ASSERT_NE(over, nullptr);
    EXPECT_NE(over->board[1][0], '.');
    EXPECT_EQ(over->board[0][0], '.');
    const size_t regular = over->balls.size() - 8;
    std::string spelled;
    const int32_t xs[] = {60, 100, 140, 180, 260, 300, 340, 380};
    for (size_t i = 0; i < 8; ++i) {
        const BallView& letter = over->balls[regular + i];
        spelled += letter.letter;
        EXPECT_EQ(letter.x, xs[i]);
        EXPECT_EQ(letter.speedY, 4);
    }
    EXPECT_EQ(spelled, "GAMEOVER");
    for (size_t i = 0; i < regular; ++i) {
        EXPECT_EQ(over->balls[i].speedX, 0) << i;
    }
    // No ball is spawned after the letters, and the game ends 5000 ms after detection.
    EXPECT_EQ(game.frames.back().balls.size(), over->balls.size());
    const std::string tail = game.out.substr(game.out.rfind("{\"end\""));
    const int32_t end = std::stoi(tail.substr(tail.find("\"t\": ") + 5));
    EXPECT_EQ(tail.substr(0, 17), "{\"end\": \"endgame\"");
    // Detected in the turn of the frame that filled the cell, after that frame.
    const FrameView* filled = First(game, [](const FrameView& f) { return f.board[1][0] != '.'; });
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled + 1, over);
    EXPECT_EQ(end, filled->t + 5001);
}

// A falling ball never comes to rest inside another, however many quick drops carry it
// onto an occupied cell. Whatever the player does, every ball that rests over the board
// is the one its cell names, at that cell.
TEST(SimScenarioTest, NoBallEverComesToRestInsideAnother) {
    // Games (by the seed of their draws and presses) in which quick drops carry a falling
    // ball onto a cell that is already taken.
    for (uint32_t seed : {13u, 17u, 18u, 19u}) {
        std::mt19937 random(seed);
        std::vector<float> draws(499);
        for (float& draw : draws) {
            draw = static_cast<float>(random() >> 8) / 16777216.0f;  // 24 bits: in [0, 1)
        }
        const int16_t choices[] = {kLeft, kRight, kDown, kDown, kDown};
        const Player player = [&](const GameState&) {
            if (random() % 4 != 0) {
                return std::vector<int16_t>{};
            }
            return std::vector<int16_t>{choices[random() % 5]};
        };
        int problems = 0;
        TestProgramFolder folder;
        SimOptions options;
        options.dataDir = folder.Path();
        options.draws = draws;
        options.until = 180000;
        std::ostringstream out;
        std::ostringstream messages;
        Simulation sim(options, out, messages);
        sim.onFrame = [&](const Game& played) {
            const GameState& s = played.State();
            if (s.gameOver) {
                return;
            }
            for (int32_t slot = 0; slot <= s.lastBall && problems < 5; ++slot) {
                const Ball& ball = s.balls[slot];
                const bool resting = ball.state == Ball::kLive && ball.x > Geometry::kOverBoardX &&
                                     ball.speedX == 0 && ball.speedY == 0;
                if (!resting) {
                    continue;
                }
                const int32_t column = Geometry::BallColumn(ball.x);
                const int32_t row = Geometry::BallRow(ball.y);
                if (!s.board.Occupied(column, row)) {
                    // Not on the board: a ball pulled over column 0 from the lane is held
                    // there while the cell below right is taken.
                    continue;
                }
                if (s.board.Letter(column, row) != ball.letter ||
                    s.board.BallAt(column, row) != slot) {
                    ++problems;
                    ADD_FAILURE() << "seed " << seed << " t " << s.clock.elapsed << " slot " << slot
                                  << " rests at (" << column << ", " << row
                                  << ") but the cell holds slot " << s.board.BallAt(column, row);
                }
            }
            for (int32_t key : player(s)) {
                options.keys.emplace(s.clock.elapsed + 1, static_cast<int16_t>(key));
            }
        };
        EXPECT_EQ(sim.Run(), 0) << seed;
        EXPECT_EQ(problems, 0) << seed;
    }
}

}  // namespace
