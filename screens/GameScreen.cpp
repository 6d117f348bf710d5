#include "screens/GameScreen.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

#include "display/Display.h"
#include "display/DisplayError.h"
#include "display/PresentPath.h"
#include "display/Rect.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "rules/Geometry.h"
#include "screens/GameScreenHost.h"
#include "system/FrameDumpRequest.h"
#include "system/LogFile.h"
#include "system/QuitRequest.h"
#include "system/SafeFile.h"
#include "toolkit/Toolkit.h"

namespace {

constexpr const char* kLoadFailure =
    "ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER LOADED.";
constexpr int32_t kCaptionPeriod = 1000;
constexpr int32_t kSheetColumns = 9;
constexpr uint32_t kStalledWait = 100;  // ms a stalled window sleeps between looks
// What a player who goes away presses: the Pause key, which pauses as any key but
// Escape and the arrows does.
constexpr int16_t kPauseKey = 19;

}  // namespace

GameScreen::GameScreen(GameScreenHost& host)
    : host_(host), playlist_(host), game_(*this, host.Random()) {
    game_.SetFrameListener(this);
}

GameScreen::~GameScreen() {
    // The pictures go before the display they were shown on.
    for (auto& sprite : sprites_) {
        sprite.reset();
    }
    backdrop_.reset();
    backBuffer_.reset();
}

GameOutcome GameScreen::Play() {
    try {
        if (StartUp()) {
            RunLoop();
        }
    } catch (const std::exception& failure) {
        host_.MessageBox(std::string(kLoadFailure) + "\n" + failure.what());
        WaitForClose();
    } catch (...) {
        host_.MessageBox(std::string(kLoadFailure) + "\nAn unexpected failure stopped the game.");
        WaitForClose();
    }
    return GameOutcome{game_.State().score};
}

// ---- Start-up --------------------------------------------------------------------------

bool GameScreen::StartUp() {
    host_.SetMousePointer(MousePointer::Default);
    const std::string musicFailure = playlist_.Start();
    if (!musicFailure.empty()) {
        return FailStartUp(musicFailure);
    }
    game_.LoadWordList(DataFile("dictionaryout.txt"));
    host_.ShowWindow();
    if (!StartDisplay()) {
        return false;
    }
    game_.Start(host_.TickCount());
    return true;
}

bool GameScreen::FailStartUp(const std::string& message) {
    host_.MessageBox(message);
    Finish();
    return false;
}

bool GameScreen::StartDisplay() {
    using Geometry::kScreenHeight;
    using Geometry::kScreenWidth;
    display_ = std::make_shared<Display>();
    if (!display_->Startup(host_.Window(), kScreenWidth, kScreenHeight, host_.FullScreen(),
                           host_.ScreenPath())) {
        return FailStartUp(
            "Error creating DirectDraw primary display surface\n"
            "The game's display could not start: " +
            LastDisplayError());
    }
    backBuffer_ = std::make_unique<Surface>();
    if (!backBuffer_->Create(display_->Device(), kScreenWidth, kScreenHeight)) {
        return FailStartUp(
            "Error creating back buffer surface\n"
            "The picture of the game could not be made: " +
            LastDisplayError());
    }
    backdrop_ = std::make_unique<Surface>();
    if (!backdrop_->Load(DataFile("blueyellow640.bmp"))) {
        // Kept on purpose: the message names blueyellow.bmp, though the backdrop's file is
        // blueyellow640.bmp (docs/QUIRKS.md, Messages).
        return FailStartUp("Error loading blueyellow.bmp");
    }
    backBuffer_->CopyAt(0, 0, backdrop_->Sdl(), backdrop_->Bounds());
    if (display_->Presenting()) {
        Toolkit::Trace(display_->Path() == PresentPath::Hardware ? "display path: hardware"
                                                                 : "display path: software");
    }
    WatchFrameDumpRequests();
    return true;
}

std::string GameScreen::DataFile(const std::string& name) const {
    return (std::filesystem::path(host_.ProgramFolder()) / name).string();
}

// ---- The loop and its end --------------------------------------------------------------

void GameScreen::RunLoop() {
    while (!over_) {
        if (QuitRequested()) {
            CloseRequested();  // the program is asked to quit: the game ends as closed
            return;
        }
        const GameState::Clock& clock = game_.State().clock;
        const uint32_t frameDue = clock.startTick + static_cast<uint32_t>(clock.nextUpdate) + 1;
        const uint32_t tick = host_.TickCount();
        const TurnReport& report = game_.Turn(tick);
        if (report.frameRan && static_cast<int32_t>(tick - frameDue) >= 0) {
            lateness_.Add(tick - frameDue);
        }
        HandleTurn(report);
        if (over_) {
            return;
        }
        if (TakeFrameDumpRequest()) {
            DumpFrame();
        }
        host_.YieldEvents(*this, game_.WakeTick());
    }
}

void GameScreen::HandleTurn(const TurnReport& report) {
    AppendJumpLog(report);
    if (report.ended) {
        if (!report.failure.empty()) {
            host_.MessageBox(report.failure);
        }
        Finish();
        return;
    }
    if (report.spawned) {
        playlist_.Step();
    }
    if (game_.State().gameOver && !gameOverTraced_) {
        gameOverTraced_ = true;
        Toolkit::Trace("GAME OVER");
    }
    // A paused game is silent: players expect the music to stop with the game (and to stop
    // when they go away from it), and nothing is then synthesised.
    const bool paused = game_.State().paused;
    if (paused != musicHeld_) {
        musicHeld_ = paused;
        playlist_.Pause(paused);
    }
}

// A start-up that failed with the general message leaves the window up: the player
// leaves it with Escape or the close request.
void GameScreen::WaitForClose() {
    if (over_) {
        return;
    }
    if (!host_.WindowShown()) {
        host_.ShowWindow();
    }
    while (!over_ && !QuitRequested()) {
        host_.YieldEvents(*this, host_.TickCount() + kStalledWait);
    }
    CloseRequested();
}

void GameScreen::KeyDown(int16_t keyCode) {
    if (over_) {
        return;
    }
    if (game_.KeyDown(keyCode)) {
        WriteBoardDump();
        Finish();
    }
}

void GameScreen::CloseRequested() {
    Finish();
}

void GameScreen::SwitchFullScreen() {
    if (over_ || !display_ || !display_->Presenting()) {
        return;
    }
    display_->SetFullScreen(!display_->FullScreen());
    host_.ChooseFullScreen(display_->FullScreen());
}

void GameScreen::PlayerAway() {
    const GameState& state = game_.State();
    if (over_ || !game_.Running() || state.paused || state.gameOver) {
        return;
    }
    game_.KeyDown(kPauseKey);
}

void GameScreen::RepaintWindow() {
    if (!over_ && display_) {
        display_->Repaint();
    }
}

void GameScreen::Finish() {
    if (over_) {
        return;
    }
    over_ = true;
    if (lateness_.Count() > 0) {
        Toolkit::Trace(lateness_.Summary());
    }
    playlist_.Release();
    if (display_) {
        display_->Shutdown();
    }
    host_.HideWindow();
    host_.DestroyWindow();
}

// The jump log is a diagnostic only: a file that cannot be opened or written is skipped,
// never allowed to stop the game.
void GameScreen::AppendJumpLog(const TurnReport& report) {
    std::string lines;
    for (const std::string& line : report.jumpLog) {
        lines += line;
    }
    if (!lines.empty()) {
        AppendToLog(host_.JumpLogPath(), lines);
    }
}

// Written whole or not at all (a new file renamed over the one before); a dump that cannot be
// written is skipped: Escape must still end the game.
void GameScreen::WriteBoardDump() {
    WriteFileSafely(host_.BoardDumpPath(), game_.BoardDump());
}

// A test hook: the picture of the last frame, for comparing with what the screen shows.
void GameScreen::DumpFrame() {
    if (backBuffer_ && backBuffer_->SaveBitmap(FrameDumpPath())) {
        Toolkit::Trace("frame dumped");
    }
}

// ---- Pictures --------------------------------------------------------------------------

bool GameScreen::LoadBallPicture(int32_t slot, char letter) {
    ++pictureLoads_[slot];
    sprites_[slot] = std::make_unique<Sprite>();
    return sprites_[slot]->Load(DataFile(std::string(1, letter) + " animated.bmp"), Ball::kSize,
                                Ball::kSize, kSheetColumns, Ball::kFrames);
}

bool GameScreen::LoadBlankPicture(int32_t slot) {
    ++pictureLoads_[slot];
    if (!sprites_[slot]) {
        sprites_[slot] = std::make_unique<Sprite>();
    }
    return sprites_[slot]->Load(DataFile("black.bmp"), Ball::kSize, Ball::kSize, kSheetColumns,
                                Ball::kFrames);
}

// ---- Drawing ---------------------------------------------------------------------------

void GameScreen::FrameEnded(const Game&, const TurnReport& report) {
    DrawFrame(report);
}

// The background is put back only where the last frame drew (the score panel and every
// ball where it stood when the frame began), the balls are drawn at their new places in
// slot order, the panel is written and the picture shown. A frame whose picture is the
// one drawn last (a paused game's) is not drawn at all, and of the rest only the places
// of balls that changed, and the panel when its figures changed, are handed to the
// display to compare with the screen.
void GameScreen::DrawFrame(const TurnReport& report) {
    if (!backBuffer_ || !backdrop_) {
        return;
    }
    TakePicture(report);
    if (!lastPictureDrawn_ || !(nextPicture_ == lastPicture_)) {
        RestoreBackground(Geometry::kPanelLeft, Geometry::kPanelTop, Geometry::kPanelRight,
                          Geometry::kPanelBottom);
        for (size_t slot = 0; slot < report.frameStart.size(); ++slot) {
            if (const Sprite* sprite = sprites_[slot].get()) {
                const TurnReport::Place& place = report.frameStart[slot];
                RestoreBackground(place.x, place.y, place.x + sprite->Width(),
                                  place.y + sprite->Height());
            }
        }
        const GameState& state = game_.State();
        for (int32_t slot = 0; slot <= state.lastBall; ++slot) {
            if (const Sprite* sprite = sprites_[slot].get()) {
                const Ball& ball = state.balls[slot];
                sprite->Draw(*backBuffer_, ball.x, ball.y, ball.frame);
            }
        }
        DrawPanel();
        if (display_) {
            NoteChangedPlaces();
            display_->Draw(*backBuffer_, backBuffer_->Bounds(), changedPlaces_);
        }
    }
    std::swap(lastPicture_, nextPicture_);
    lastPictureDrawn_ = true;
    UpdateCaption(report.frameTime);
    if (!firstFrameShown_) {
        // For measuring start-up from outside: the wall-clock time of the first frame.
        firstFrameShown_ = true;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Toolkit::Trace(
            "first frame " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    }
}

// This frame's picture, from every slot the frame restores or draws.
void GameScreen::TakePicture(const TurnReport& report) {
    const GameState& state = game_.State();
    FramePicture& picture = nextPicture_;
    const size_t slots =
        std::max(report.frameStart.size(), static_cast<size_t>(std::max(state.lastBall + 1, 0)));
    picture.slots.assign(slots, {});
    for (size_t slot = 0; slot < slots; ++slot) {
        FramePicture::Slot& taken = picture.slots[slot];
        taken.sprite = sprites_[slot].get();
        taken.pictureLoads = pictureLoads_[slot];
        if (static_cast<int32_t>(slot) <= state.lastBall) {
            const Ball& ball = state.balls[slot];
            taken.drawn = true;
            taken.x = ball.x;
            taken.y = ball.y;
            taken.frame = ball.frame;
        }
        if (slot < report.frameStart.size()) {
            taken.restored = true;
            taken.restoreX = report.frameStart[slot].x;
            taken.restoreY = report.frameStart[slot].y;
        }
    }
    picture.score = state.score;
    picture.wordCount = state.wordCount;
    picture.paused = state.paused;
}

// A pixel can change only where something drawn differently covers it: the places a
// changed ball was restored and drawn at, and the panel when its figures changed. The
// first frame hands over every place.
void GameScreen::NoteChangedPlaces() {
    changedPlaces_.clear();
    const std::vector<FramePicture::Slot>& before = lastPicture_.slots;
    for (size_t slot = 0; slot < nextPicture_.slots.size(); ++slot) {
        const FramePicture::Slot& now = nextPicture_.slots[slot];
        if ((lastPictureDrawn_ && slot < before.size() && before[slot] == now) ||
            now.sprite == nullptr) {
            continue;
        }
        const int32_t width = now.sprite->Width();
        const int32_t height = now.sprite->Height();
        if (now.restored) {
            changedPlaces_.push_back(
                Rect{now.restoreX, now.restoreY, now.restoreX + width, now.restoreY + height});
        }
        if (now.drawn) {
            changedPlaces_.push_back(Rect{now.x, now.y, now.x + width, now.y + height});
        }
    }
    const FramePicture& last = lastPicture_;
    if (!lastPictureDrawn_ || last.score != nextPicture_.score ||
        last.wordCount != nextPicture_.wordCount || last.paused != nextPicture_.paused) {
        changedPlaces_.push_back(Rect{Geometry::kPanelLeft, Geometry::kPanelTop,
                                      Geometry::kPanelRight, Geometry::kPanelBottom});
        changedPlaces_.insert(changedPlaces_.end(), panelTexts_.begin(), panelTexts_.end());
    }
}

// Kept on purpose: a rectangle that reaches past the edge of the picture is refused whole
// by the copy, so a ball resting against the bottom edge is neither restored nor drawn
// (docs/QUIRKS.md, Pictures and display).
void GameScreen::RestoreBackground(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    backBuffer_->CopyAt(left, top, backdrop_->Sdl(), Rect{left, top, right, bottom});
}

void GameScreen::DrawPanel() {
    const GameState& state = game_.State();
    std::string scoreText = std::to_string(state.score);
    if (state.paused) {
        scoreText += "  PAUSED";
    }
    if (state.paused != pausedShown_) {
        pausedShown_ = state.paused;
        Toolkit::Trace(pausedShown_ ? "panel: PAUSED" : "panel: running");
    }
    // Where the texts went: a long score may reach past the panel.
    panelTexts_ = {backBuffer_->DrawText(0, 0, "SCORE:"), backBuffer_->DrawText(60, 0, scoreText),
                   backBuffer_->DrawText(0, 20, "WORDS:"),
                   backBuffer_->DrawText(60, 20, std::to_string(state.wordCount))};
}

void GameScreen::UpdateCaption(int32_t ms) {
    int32_t& last = host_.LastCaptionTime();
    if (static_cast<int64_t>(ms) > static_cast<int64_t>(last) + kCaptionPeriod) {
        host_.SetCaption("SCORE: " + std::to_string(game_.State().score));
        last = ms;
    }
}
