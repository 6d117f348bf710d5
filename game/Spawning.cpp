// Every ball of the game is made here: a regular ball with a letter drawn from the
// weighted table, rolling in on the entry lane, or a given letter falling from a given
// place (the GAME OVER letters).

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "game/Rounding.h"
#include "display/Sprite.h"

namespace {

constexpr int32_t kTableSize = 92;
// The last draw (1 to 92) of each letter a to z: common letters cover more draws.
constexpr std::array<int32_t, 26> kLetterUpTo = {8,  10, 13, 17, 28, 29, 30, 32, 39,
                                                 40, 41, 46, 49, 54, 60, 62, 63, 70,
                                                 78, 83, 86, 87, 88, 90, 91, 92};
constexpr int16_t kEntryX = 0;
constexpr int16_t kEntryY = 80;
constexpr int32_t kRollSpeed = 3;
constexpr int32_t kGivenFallSpeed = 4;

char LetterForDraw(int32_t draw) {
    for (size_t i = 0; i < kLetterUpTo.size(); ++i) {
        if (draw <= kLetterUpTo[i]) {
            return static_cast<char>('a' + i);
        }
    }
    return 'z';
}

}  // namespace

void FormMain::SpawnBall(const std::string& Letter, int16_t StartX, int16_t StartY) {
    WarmUpGenerator();
    const int32_t slot = FreeSlot();
    const int32_t entry = FreeQueueEntry();
    if (slot < 0 || entry < 0) {
        return;  // no free slot, or a queue with no room: no ball is made
    }
    if (slot > LastBall) {
        LastBall = slot;
    }
    BallState[slot] = 1;
    Balls[slot] = std::make_unique<Sprite>();
    Sprite& ball = *Balls[slot];
    ball.Create(TheDisplay);

    // The letter is drawn for a given letter too, so every spawn uses the same draws.
    const double draw = static_cast<double>(host_.Rnd()) * kTableSize;
    std::string file = std::string(1, LetterForDraw(static_cast<int32_t>(draw) + 1));
    if (!Letter.empty()) {
        file = Letter;
    }
    file += " animated.bmp";
    if (!ball.Load(DataFile(file), 40, 40, 9, 18)) {
        host_.MessageBox("Error loading rotating_sphere.bmp");
        EndGame();
        return;
    }

    if (Letter.empty()) {
        ball.x(kEntryX);
        ball.Y(kEntryY);
        ball.SpeedX(kRollSpeed);
        ball.SpeedY(0);
    } else {
        ball.x(StartX);
        ball.Y(StartY);
        ball.SpeedX(0);
        ball.SpeedY(kGivenFallSpeed);
    }
    ball.CurrentFrame(Random(1));
    BallSpin[slot] = 1;
    BallLetter[slot] = static_cast<char>(std::toupper(static_cast<unsigned char>(file[0])));
    BallParkX[slot] = 0;
    BallParkY[slot] = 0;

    BallQueue[entry] = static_cast<int16_t>(slot);
    if (ActiveBall == -1) {
        // The queue ran empty while the player dropped balls quickly: the new ball is
        // the one they steer, or no ball would ever be steerable again.
        ActiveBall = static_cast<int16_t>(slot);
    }
}

// The generator is never seeded; the second of the minute decides how many draws are
// thrown away before each spawn.
void FormMain::WarmUpGenerator() {
    const int draws = host_.SecondOfMinute() + 1;
    for (int i = 0; i < draws; ++i) {
        host_.Rnd();
    }
}

int32_t FormMain::FreeSlot() const {
    for (int32_t slot = 0; slot < kBallSlots; ++slot) {
        if (BallState[slot] == 0) {
            return slot;
        }
    }
    return -1;
}

int32_t FormMain::FreeQueueEntry() const {
    for (int32_t entry = 0; entry < kQueueEntries; ++entry) {
        if (BallQueue[entry] == -1) {
            return entry;
        }
    }
    return -1;
}

int32_t FormMain::Random(int32_t range) {
    return RoundToInt32(static_cast<double>(host_.Rnd()) * range);
}
