#include "game/FormMain.h"

#include <algorithm>
#include <filesystem>

#include "game/GameHost.h"
#include "game/Rounding.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "display/Display.h"
#include "music/Track.h"
#include "music/MusicPlayer.h"

namespace {

constexpr const char* kLoadFailure =
    "ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER LOADED.";
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr int32_t kScreenBits = 32;
constexpr int32_t kFirstSpawnInterval = 2800;
constexpr int32_t kGameOverDelay = 5000;

struct GameOverLetter {
    const char* letter;
    int16_t x;
};
constexpr GameOverLetter kGameOverLetters[] = {{"g", 60},  {"a", 100}, {"m", 140}, {"e", 180},
                                               {"o", 260}, {"v", 300}, {"e", 340}, {"r", 380}};
constexpr int16_t kGameOverY = 5;

}  // namespace

FormMain::FormMain(GameHost& host) : host_(host) {}

FormMain::~FormMain() = default;

// ---- Start-up ------------------------------------------------------------------------

void FormMain::Load() {
    // A new game's window: it can be closed again (also after a failure left a close
    // unfinished).
    windowClosed_ = false;
    closing_ = false;
    try {
        if (StartUp()) {
            RunMainLoop();
        }
    } catch (...) {
        // Nothing is undone: the window stays and the player leaves it with Escape or
        // the close request, both of which run EndGame.
        host_.MessageBox(kLoadFailure);
    }
}

bool FormMain::StartUp() {
    host_.SetMousePointer(MousePointer::Default);
    if (!StartMusic()) {
        return false;
    }
    LoadDictionary();

    LastBall = -1;
    BallQueue.fill(-1);
    WordCount = 0;
    Score = 0;
    SpawnInterval = kFirstSpawnInterval;
    TrackNumber = 1;

    // The window is sized to the 800 x 600 picture by the host; the hidden picture box
    // only exists so that its click can end the game.
    MakePictureBox();
    host_.ShowWindow();
    if (!StartDisplay()) {
        return false;
    }

    Running = true;
    GameClock.StartTick = static_cast<int32_t>(host_.TickCount());
    GameClock.NextUpdate = 0;
    GameClock.NextSpawn = 0;
    Paused = false;
    GameOver = false;
    return true;
}

bool FormMain::FailStartUp(const std::string& message) {
    host_.MessageBox(message);
    EndGame();
    return false;
}

bool FormMain::MakePictureBox() {
    pictureBoxMade_ = true;
    return pictureBoxMade_;
}

bool FormMain::StartDisplay() {
    WindowHandle handle = host_.Window();
    TheDisplay = std::make_shared<Display>();
    if (!TheDisplay->Startup(handle, kScreenWidth, kScreenHeight, kScreenBits, true)) {
        return FailStartUp("Error creating DirectDraw primary display surface");
    }
    BackBuffer = std::make_shared<Surface>();
    if (!BackBuffer->Create(TheDisplay->Device(), kScreenWidth, kScreenHeight, false)) {
        return FailStartUp("Error creating back buffer surface");
    }
    Backdrop = std::make_shared<Surface>();
    if (!Backdrop->Load(*TheDisplay, DataFile("blueyellow640.bmp"))) {
        // Kept on purpose: the message names blueyellow.bmp, though the backdrop's file
        // is blueyellow640.bmp (docs/QUIRKS.md, Messages).
        return FailStartUp("Error loading blueyellow.bmp");
    }
    BackBuffer->CopyAt(0, 0, Backdrop->Sdl(), Backdrop->Bounds());
    return true;
}

std::string FormMain::DataFile(const std::string& name) {
    return (std::filesystem::path(host_.ProgramFolder()) / name).string();
}

// ---- Main loop -----------------------------------------------------------------------

void FormMain::RunMainLoop() {
    while (Running) {
        LoopTurn();
    }
}

void FormMain::LoopTurn() {
    GameClock.Elapsed =
        static_cast<int32_t>(host_.TickCount() - static_cast<uint32_t>(GameClock.StartTick));
    RecordPause();
    if (!RegularSpawn()) {
        return;
    }
    if (GameClock.Elapsed > GameClock.NextUpdate) {
        Game_Update(GameClock.Elapsed);
        GameClock.NextUpdate = NextUpdateAfter(GameClock.Elapsed);
    }
    if (Board[0][1] != kEmptyCell && !GameOver) {
        GameOverSequence();
    }
    if (GameOver && GameClock.Elapsed > GameClock.GameOverEnd) {
        EndGame();
    }
    host_.YieldEvents(*this, WakeTick());
}

void FormMain::RecordPause() {
    if (Paused && PauseStart == 0) {
        // Kept on purpose: a pause begun while Elapsed is still 0 is recorded only from
        // the next turn on, as 0 means "no pause under way" (docs/QUIRKS.md, Pace).
        PauseStart = GameClock.Elapsed;
    }
    if (!Paused && PauseStart > 0) {
        // Only the spawn time moves with a pause; frames and the end of a lost game keep
        // their times.
        GameClock.NextSpawn += GameClock.Elapsed - PauseStart;
        PauseStart = 0;
    }
}

bool FormMain::RegularSpawn() {
    if (GameOver || Paused || GameClock.Elapsed <= GameClock.NextSpawn) {
        return true;
    }
    const int32_t endsBefore = endGameCount_;
    SpawnBall("", 0, 0);
    if (endGameCount_ != endsBefore) {
        return false;
    }
    GameClock.NextSpawn = GameClock.Elapsed + SpawnInterval;
    CheckMusic();
    return true;
}

int32_t FormMain::NextUpdateAfter(int32_t elapsed) const {
    double spacing = 25.0 - static_cast<double>(WordCount) / 20.0;
    spacing = std::max(spacing, 15.0);
    return RoundToInt32(static_cast<double>(elapsed) + spacing);
}

// The tick at which the earliest of the next due times has passed: the loop sleeps in
// the event queue until then instead of spinning.
uint32_t FormMain::WakeTick() const {
    if (!Running) {
        // The game has ended in this turn: the loop stops after the yield, nothing to wait for.
        return static_cast<uint32_t>(GameClock.StartTick) +
               static_cast<uint32_t>(GameClock.Elapsed);
    }
    int64_t due = static_cast<int64_t>(GameClock.NextUpdate) + 1;
    if (!GameOver && !Paused) {
        due = std::min(due, static_cast<int64_t>(GameClock.NextSpawn) + 1);
    }
    if (GameOver) {
        due = std::min(due, static_cast<int64_t>(GameClock.GameOverEnd) + 1);
    }
    return static_cast<uint32_t>(GameClock.StartTick) + static_cast<uint32_t>(due);
}

void FormMain::GameOverSequence() {
    GameOver = true;
    GameClock.GameOverEnd = GameClock.Elapsed + kGameOverDelay;
    for (int32_t slot = 0; slot <= LastBall; ++slot) {
        if (Balls[slot]) {
            Balls[slot]->SpeedX(0);
            Balls[slot]->SpeedY(0);
        }
        BallSpin[slot] = 0;
    }
    const int32_t endsBefore = endGameCount_;
    for (const GameOverLetter& letter : kGameOverLetters) {
        SpawnBall(letter.letter, letter.x, kGameOverY);
        if (endGameCount_ != endsBefore) {
            return;  // a letter's picture failed: the game is already over
        }
    }
}

// ---- Ending and closing --------------------------------------------------------------

void FormMain::EndGame() {
    ++endGameCount_;
    ReleaseTracks();
    Running = false;
    if (TheDisplay) {
        TheDisplay->Shutdown();
    }
    host_.HideWindow();
    CloseWindow();
}

void FormMain::CloseWindow() {
    // The close request runs EndGame again, which asks to close once more: that inner
    // request, and any later one before the next game, must not close a second time.
    if (closing_ || windowClosed_) {
        return;
    }
    closing_ = true;
    QueryUnload();
    Unload();
    host_.DestroyWindow();
    windowClosed_ = true;
    closing_ = false;
}

void FormMain::QueryUnload() {
    EndGame();
}

void FormMain::Unload() {
    host_.CommitScore(Score);
    ResetGame();
    host_.ShowTitleMenu();
}

void FormMain::Picture1_Click() {
    EndGame();
}
