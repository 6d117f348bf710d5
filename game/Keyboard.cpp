// The game window's key handler: key presses become requests for the next frame.

#include <filesystem>
#include <fstream>
#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "display/Sprite.h"

namespace {

constexpr int16_t kEscape = 27;
constexpr int16_t kLeft = 37;
constexpr int16_t kRight = 39;
constexpr int16_t kDown = 40;
constexpr int32_t kOverBoardX = 469;
constexpr int kDumpColumns = 7;  // the discard column is not written

}  // namespace

void FormMain::KeyDown(int16_t KeyCode, int16_t /*Shift*/) {
    if (Paused) {
        Paused = false;  // while paused every key, Escape included, only resumes
        return;
    }
    if (KeyCode == kEscape) {
        DumpBoard();
        EndGame();
    }
    const bool overBoard = ActiveBallOverBoard();
    if (KeyCode == kLeft && overBoard) {
        MoveLeft = true;
    }
    if (KeyCode == kRight && overBoard) {
        MoveRight = true;
    }
    if (KeyCode == kDown && overBoard) {
        DropNow = true;
    }
    if (KeyCode != kLeft && KeyCode != kRight && KeyCode != kEscape && KeyCode != kDown) {
        Paused = true;
    }
}

// With no ball active (the queue ran empty) the arrow keys have nothing to steer.
bool FormMain::ActiveBallOverBoard() const {
    if (ActiveBall < 0 || ActiveBall >= kBallSlots || !Balls[ActiveBall]) {
        return false;
    }
    return Balls[ActiveBall]->x() > kOverBoardX;
}

// The board as letters, one line per row 0 to 13 of columns 0 to 6, empty cells left
// out. A dump that cannot be written is skipped: Escape must still end the game.
void FormMain::DumpBoard() {
    std::ofstream dump(std::filesystem::path(host_.BoardDumpPath()),
                       std::ios::binary | std::ios::trunc);
    if (!dump) {
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        for (int column = 0; column < kDumpColumns; ++column) {
            if (Board[column][row] != kEmptyCell) {
                line += Board[column][row];
            }
        }
        dump << line << "\r\n";
    }
}
