#include "tools/sim/SimReport.h"

#include <cstdint>
#include <sstream>

#include "game/FormMain.h"
#include "display/Sprite.h"

namespace {

std::string Quoted(char letter) {
    std::string text = "\"";
    if (letter >= 'A' && letter <= 'Z') {
        text += letter;
    } else if (letter != FormMain::kEmptyCell) {
        text += "?";  // never a letter the game makes
    }
    return text + "\"";
}

void WriteQueue(std::ostringstream& out, const FormMain& form) {
    out << "[";
    for (int entry = 0; entry < FormMain::kQueueEntries && form.BallQueue[entry] != -1; ++entry) {
        out << (entry > 0 ? ", " : "") << form.BallQueue[entry];
    }
    out << "]";
}

void WriteBoard(std::ostringstream& out, const FormMain& form) {
    out << "[";
    for (int row = 0; row < FormMain::kRows; ++row) {
        std::string line;
        for (int column = 0; column < FormMain::kColumns; ++column) {
            const char cell = form.Board[column][row];
            line += cell == FormMain::kEmptyCell ? '.' : cell;
        }
        out << (row > 0 ? ", " : "") << "\"" << line << "\"";
    }
    out << "]";
}

void WriteBall(std::ostringstream& out, const FormMain& form, int32_t slot) {
    const Sprite* ball = form.Balls[slot].get();
    out << "[" << form.BallState[slot] << ", " << Quoted(form.BallLetter[slot]);
    if (ball != nullptr) {
        out << ", " << ball->x() << ", " << ball->Y() << ", " << ball->SpeedX() << ", "
            << ball->SpeedY() << ", " << ball->CurrentFrame();
    } else {
        out << ", 0, 0, 0, 0, 0";
    }
    out << ", " << form.BallSpin[slot] << ", " << form.BallParkX[slot] << ", "
        << form.BallParkY[slot] << "]";
}

}  // namespace

std::string FrameReport(const FormMain& form) {
    std::ostringstream out;
    out << "{\"t\": " << form.GameClock.Elapsed << ", \"score\": " << form.Score
        << ", \"words\": " << form.WordCount << ", \"interval\": " << form.SpawnInterval
        << ", \"active\": " << form.ActiveBall << ", \"last\": " << form.LastBall
        << ", \"paused\": " << (form.Paused ? 1 : 0) << ", \"over\": " << (form.GameOver ? 1 : 0)
        << ", \"queue\": ";
    WriteQueue(out, form);
    out << ", \"board\": ";
    WriteBoard(out, form);
    out << ", \"balls\": [";
    for (int32_t slot = 0; slot <= form.LastBall && slot < FormMain::kBallSlots; ++slot) {
        out << (slot > 0 ? ", " : "");
        WriteBall(out, form, slot);
    }
    out << "]}";
    return out.str();
}

std::string EndReport(const std::string& how, int32_t elapsed) {
    return "{\"end\": \"" + how + "\", \"t\": " + std::to_string(elapsed) + "}";
}
