/*
 * Builds the simulator's JSON report lines by streaming fields into one ostringstream. Each helper
 * appends one array in place, in the order FrameReport calls it.
 */
#include "tools/sim/SimReport.h"

#include <sstream>

#include "rules/GameState.h"
#include "rules/Geometry.h"

namespace {

// Gives "Q" for 'Q', "" for an empty cell and "?" for any other character, so no other character
// reaches the output.
std::string Quoted(char letter) {
    std::string text = "\"";
    if (letter >= 'A' && letter <= 'Z') {
        text += letter;
    } else if (letter != Board::kEmpty) {
        text += "?";  // never a letter the game makes
    }
    return text + "\"";
}

void WriteQueue(std::ostringstream& out, const GameState& state) {
    out << "[";
    // Stops at the first -1 entry, so a queue holding 3, 7, -1 prints [3, 7].
    for (int entry = 0; entry < BallQueue::kEntries && state.queue.At(entry) != -1; ++entry) {
        out << (entry > 0 ? ", " : "") << state.queue.At(entry);
    }
    out << "]";
}

void WriteBoard(std::ostringstream& out, const GameState& state) {
    out << "[";
    for (int row = 0; row < Geometry::kRows; ++row) {
        std::string line;
        for (int column = 0; column < Geometry::kColumns; ++column) {
            const char cell = state.board.Letter(column, row);
            line += cell == Board::kEmpty ? '.' : cell;
        }
        out << (row > 0 ? ", " : "") << "\"" << line << "\"";
    }
    out << "]";
}

void WriteBall(std::ostringstream& out, const Ball& ball) {
    out << "[" << ball.state << ", " << Quoted(ball.letter);
    // An unmade ball prints zeros for position, speed and frame, so every ball array has ten
    // entries in the same order.
    if (ball.made) {
        out << ", " << ball.x << ", " << ball.y << ", " << ball.speedX << ", " << ball.speedY
            << ", " << ball.frame;
    } else {
        out << ", 0, 0, 0, 0, 0";
    }
    out << ", " << ball.spin << ", " << ball.parkX << ", " << ball.parkY << "]";
}

}  // namespace

std::string FrameReport(const GameState& state) {
    std::ostringstream out;
    out << "{\"t\": " << state.clock.elapsed << ", \"score\": " << state.score
        << ", \"words\": " << state.wordCount << ", \"interval\": " << state.spawnInterval
        << ", \"active\": " << state.activeBall << ", \"last\": " << state.lastBall
        << ", \"paused\": " << (state.paused ? 1 : 0) << ", \"over\": " << (state.gameOver ? 1 : 0)
        << ", \"queue\": ";
    WriteQueue(out, state);
    out << ", \"board\": ";
    WriteBoard(out, state);
    out << ", \"balls\": [";
    // Slots run from 0 to lastBall, capped at kSlots; a lastBall of -1 gives an empty balls array.
    for (int32_t slot = 0; slot <= state.lastBall && slot < GameState::kSlots; ++slot) {
        out << (slot > 0 ? ", " : "");
        WriteBall(out, state.balls[slot]);
    }
    out << "]}";
    return out.str();
}

std::string EndReport(const std::string& how, int32_t elapsed) {
    return "{\"end\": \"" + how + "\", \"t\": " + std::to_string(elapsed) + "}";
}
