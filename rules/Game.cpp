// A game's life: start, the turns of its loop, pauses, regular spawns, GAME OVER and the
// end; the keys; spawning.

#include "rules/Game.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "rules/FrameListener.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"
#include "rules/PictureSource.h"
#include "rules/RandomSource.h"
#include "rules/Rounding.h"

namespace {

constexpr int32_t kFirstSpawnInterval = 2800;
constexpr int32_t kGameOverDelay = 5000;
constexpr const char* kPictureFailure = "Error loading rotating_sphere.bmp";

struct GameOverLetter {
    char letter;
    int32_t x;
};
constexpr GameOverLetter kGameOverLetters[] = {{'g', 60},  {'a', 100}, {'m', 140}, {'e', 180},
                                               {'o', 260}, {'v', 300}, {'e', 340}, {'r', 380}};
constexpr int32_t kGameOverY = 5;

constexpr int32_t kLetterTableSize = 92;
// The last draw (1 to 92) of each letter a to z: common letters cover more draws.
constexpr std::array<int32_t, 26> kLetterUpTo = {8,  10, 13, 17, 28, 29, 30, 32, 39,
                                                 40, 41, 46, 49, 54, 60, 62, 63, 70,
                                                 78, 83, 86, 87, 88, 90, 91, 92};
constexpr int32_t kRollSpeed = 3;
constexpr int32_t kGivenFallSpeed = 4;
constexpr int kDumpColumns = 7;  // the discard column is not written

char LetterForDraw(int32_t draw) {
    for (size_t i = 0; i < kLetterUpTo.size(); ++i) {
        if (draw <= kLetterUpTo[i]) {
            return static_cast<char>('a' + i);
        }
    }
    return 'z';
}

}  // namespace

Game::Game(PictureSource& pictures, RandomSource& random) : pictures_(pictures), random_(random) {}

void Game::LoadWordList(const std::string& path) {
    words_.Load(path);
}

void Game::Start(uint32_t tick) {
    state_.lastBall = -1;
    state_.queue = BallQueue();
    state_.wordCount = 0;
    state_.score = 0;
    state_.spawnInterval = kFirstSpawnInterval;
    state_.running = true;
    state_.clock.startTick = tick;
    state_.clock.nextUpdate = 0;
    state_.clock.nextSpawn = 0;
    state_.paused = false;
    state_.gameOver = false;
}

void Game::End(std::string failure) {
    state_.running = false;
    report_.ended = true;
    if (report_.failure.empty()) {
        report_.failure = std::move(failure);
    }
}

// ---- The loop --------------------------------------------------------------------------

const TurnReport& Game::Turn(uint32_t tick) {
    report_.Clear();
    GameState::Clock& clock = state_.clock;
    clock.elapsed = static_cast<int32_t>(tick - clock.startTick);
    RecordPause();
    if (!RegularSpawn()) {
        return report_;
    }
    if (clock.elapsed > clock.nextUpdate) {
        RunFrame(clock.elapsed);
        if (report_.ended) {
            return report_;
        }
        clock.nextUpdate = NextUpdateAfter(clock.elapsed);
    }
    if (state_.board.Occupied(0, 1) && !state_.gameOver) {
        StartGameOver();
        if (report_.ended) {
            return report_;
        }
    }
    if (state_.gameOver && clock.elapsed > clock.gameOverEnd) {
        End();
    }
    return report_;
}

void Game::RecordPause() {
    GameState::Clock& clock = state_.clock;
    if (state_.paused && state_.pauseStart == 0) {
        // Kept on purpose: a pause begun while elapsed is still 0 is recorded only from
        // the next turn on, since 0 means "no pause under way" (docs/QUIRKS.md, Pace).
        state_.pauseStart = clock.elapsed;
    }
    if (!state_.paused && state_.pauseStart > 0) {
        // Only the spawn time moves with a pause; frames and the end of a lost game keep
        // their times.
        clock.nextSpawn += clock.elapsed - state_.pauseStart;
        state_.pauseStart = 0;
    }
}

bool Game::RegularSpawn() {
    GameState::Clock& clock = state_.clock;
    if (state_.gameOver || state_.paused || clock.elapsed <= clock.nextSpawn) {
        return true;
    }
    SpawnBall('\0', 0, 0);
    if (report_.ended) {
        return false;
    }
    clock.nextSpawn = clock.elapsed + state_.spawnInterval;
    report_.spawned = true;
    return true;
}

int32_t Game::NextUpdateAfter(int32_t elapsed) const {
    double spacing = 25.0 - static_cast<double>(state_.wordCount) / 20.0;
    spacing = std::max(spacing, 15.0);
    return RoundToInt32(static_cast<double>(elapsed) + spacing);
}

uint32_t Game::WakeTick() const {
    const GameState::Clock& clock = state_.clock;
    if (!state_.running) {
        // The game has ended: nothing to wait for.
        return clock.startTick + static_cast<uint32_t>(clock.elapsed);
    }
    int64_t due = static_cast<int64_t>(clock.nextUpdate) + 1;
    if (!state_.gameOver && !state_.paused) {
        due = std::min(due, static_cast<int64_t>(clock.nextSpawn) + 1);
    }
    if (state_.gameOver) {
        due = std::min(due, static_cast<int64_t>(clock.gameOverEnd) + 1);
    }
    return clock.startTick + static_cast<uint32_t>(due);
}

void Game::StartGameOver() {
    state_.gameOver = true;
    state_.clock.gameOverEnd = state_.clock.elapsed + kGameOverDelay;
    for (int32_t slot = 0; slot <= state_.lastBall; ++slot) {
        Ball& ball = state_.balls[slot];
        if (ball.made) {
            ball.speedX = 0;
            ball.speedY = 0;
        }
        ball.spin = 0;
    }
    for (const GameOverLetter& letter : kGameOverLetters) {
        SpawnBall(letter.letter, letter.x, kGameOverY);
        if (report_.ended) {
            return;  // a letter's picture failed
        }
    }
}

// ---- Keys ------------------------------------------------------------------------------

bool Game::KeyDown(int16_t keyCode) {
    if (state_.paused) {
        state_.paused = false;  // while paused every key, Escape included, only resumes
        return false;
    }
    if (keyCode == Keys::kEscape) {
        End();
        return true;
    }
    const bool overBoard = ActiveBallOverBoard();
    if (keyCode == Keys::kLeft && overBoard) {
        state_.moveLeft = true;
    }
    if (keyCode == Keys::kRight && overBoard) {
        state_.moveRight = true;
    }
    if (keyCode == Keys::kDown && overBoard) {
        state_.dropNow = true;
    }
    if (keyCode != Keys::kLeft && keyCode != Keys::kRight && keyCode != Keys::kDown) {
        state_.paused = true;
    }
    return false;
}

// With no ball active (the queue ran empty) the arrow keys have nothing to steer.
bool Game::ActiveBallOverBoard() const {
    const int16_t active = state_.activeBall;
    if (active < 0 || active >= GameState::kSlots || !state_.balls[active].made) {
        return false;
    }
    return state_.balls[active].x > Geometry::kOverBoardX;
}

std::string Game::BoardDump() const {
    std::string dump;
    for (int row = 0; row < Geometry::kRows; ++row) {
        for (int column = 0; column < kDumpColumns; ++column) {
            if (state_.board.Occupied(column, row)) {
                dump += state_.board.Letter(column, row);
            }
        }
        dump += "\r\n";
    }
    return dump;
}

// ---- Spawning --------------------------------------------------------------------------

void Game::SpawnBall(char letter, int32_t x, int32_t y) {
    // The generator is never seeded; the second of the minute decides how many draws are
    // thrown away before each spawn.
    const int warmUp = random_.SecondOfMinute() + 1;
    for (int i = 0; i < warmUp; ++i) {
        random_.Draw();
    }
    const int32_t slot = FreeSlot();
    const int entry = state_.queue.FreeEntry();
    if (slot < 0 || entry < 0) {
        return;  // no free slot, or a queue with no room: no ball is made
    }
    state_.lastBall = std::max(state_.lastBall, slot);
    Ball& ball = state_.balls[slot];
    ball = Ball{};
    ball.made = true;
    ball.state = Ball::kLive;

    // The letter is drawn for a given letter too, so every spawn uses the same draws.
    const double draw = static_cast<double>(random_.Draw()) * kLetterTableSize;
    const char pictureLetter =
        letter != '\0' ? letter : LetterForDraw(static_cast<int32_t>(draw) + 1);
    if (!pictures_.LoadBallPicture(slot, pictureLetter)) {
        End(kPictureFailure);
        return;
    }
    ball.TakePicture();

    if (letter == '\0') {
        ball.x = Geometry::kEntryX;
        ball.y = Geometry::kEntryY;
        ball.speedX = kRollSpeed;
        ball.speedY = 0;
    } else {
        ball.x = x;
        ball.y = y;
        ball.speedX = 0;
        ball.speedY = kGivenFallSpeed;
    }
    ball.SetFrame(RoundToInt32(static_cast<double>(random_.Draw())));
    ball.spin = 1;
    ball.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pictureLetter)));

    state_.queue.Set(entry, static_cast<int16_t>(slot));
    if (state_.activeBall == -1) {
        // The queue ran empty while the player dropped balls quickly: the new ball is
        // the one they steer, or no ball would ever be steerable again.
        state_.activeBall = static_cast<int16_t>(slot);
    }
}

int32_t Game::FreeSlot() const {
    for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
        if (state_.balls[slot].state == Ball::kFree) {
            return slot;
        }
    }
    return -1;
}
