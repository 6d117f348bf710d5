/*
 * Implements the game's host over SDL. It forwards the game window's key and close events to the
 * attached FormMain and yields to the event loop between frames. It also passes score commits and
 * the return to the title menu on to hooks set by its owner. closed_ and firstFrameTraced_ hold
 * for one game and are reset by MarkOpen.
 */
#include "app/SdlGameHost.h"

#include <chrono>
#include <string>

#include "game/FormMain.h"
#include "music/Track.h"
#include "music/MusicPlayer.h"
#include "system/DataFolder.h"
#include "system/DataPaths.h"
#include "toolkit/EventWait.h"
#include "toolkit/MessageBox.h"
#include "toolkit/MouseCursor.h"
#include "system/ProgramFolder.h"
#include "system/TickCounter.h"
#include "system/TimeOfDay.h"
#include "toolkit/Toolkit.h"

// window_ is given this object as its listener, so its events arrive through OnKeyDown and
// OnCloseRequest.
SdlGameHost::SdlGameHost() : window_(*this), random_(UniformRandom::FromRandomSource()) {}

SdlGameHost::~SdlGameHost() = default;

void SdlGameHost::SetUnloadHooks(std::function<void(int32_t)> commitScore,
                                 std::function<void()> showTitleMenu) {
    commitScore_ = std::move(commitScore);
    showTitleMenu_ = std::move(showTitleMenu);
}

uint32_t SdlGameHost::TickCount() {
    return ::TickCount();
}

int SdlGameHost::SecondOfMinute() {
    return ::SecondOfMinute();
}

float SdlGameHost::Rnd() {
    return random_.Next();
}

void SdlGameHost::YieldEvents(FormMain& form, uint32_t wakeTick) {
    // The form is attached again on each wait, so events handled during it reach the form that
    // yielded.
    AttachForm(form);
    // The trace is written once per game, on the first wait after the game clock has a next update
    // scheduled.
    if (!firstFrameTraced_ && form.GameClock.NextUpdate != 0) {
        TraceFirstFrame();
    }
    WaitForEventsUntil(wakeTick);
}

// For measuring start-up from outside: the wall-clock time at which the first frame of
// a game was presented, in the diagnostic trace (only written when one is asked for).
void SdlGameHost::TraceFirstFrame() {
    firstFrameTraced_ = true;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    Toolkit::Trace(
        "first frame " +
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

void SdlGameHost::ShowWindow() {
    window_.Show();
}

void SdlGameHost::HideWindow() {
    window_.Hide();
}

void SdlGameHost::DestroyWindow() {
    window_.Destroy();
    // Within this host, only DestroyWindow marks the game closed.
    closed_ = true;
}

WindowHandle SdlGameHost::Window() {
    return window_.Handle();
}

void SdlGameHost::SetCaption(const std::string& caption) {
    window_.SetCaption(caption);
}

void SdlGameHost::SetMousePointer(MousePointer pointer) {
    ApplyMousePointer(pointer);
}

void SdlGameHost::MessageBox(const std::string& text) {
    // Once the window has been destroyed, the box is shown without a parent window.
    ShowMessageBox(window_.Exists() ? window_.Handle() : nullptr, text);
}

std::string SdlGameHost::ProgramFolder() {
    return ::ProgramFolder();
}

// Beside the high-score file: in the program folder where it can be written, in the
// user's data folder for the game where it cannot.
std::string SdlGameHost::JumpLogPath() {
    return DataPaths::JumpLogPath(WritableDataFolder().string());
}

// Unlike the jump log, the board dump always goes in the program folder.
std::string SdlGameHost::BoardDumpPath() {
    return DataPaths::BoardDumpPath(::ProgramFolder());
}

std::unique_ptr<MusicPlayer> SdlGameHost::NewMusic() {
    return std::make_unique<MusicPlayer>();
}

std::unique_ptr<Track> SdlGameHost::NewSequence() {
    return std::make_unique<Track>();
}

void SdlGameHost::CommitScore(int32_t score) {
    // Without hooks, committing a score and returning to the menu do nothing.
    if (commitScore_) {
        commitScore_(score);
    }
}

void SdlGameHost::ShowTitleMenu() {
    if (showTitleMenu_) {
        showTitleMenu_();
    }
}

void SdlGameHost::OnKeyDown(int16_t keyCode, int16_t shift) {
    // Events that arrive before a form is attached are dropped.
    if (form_ != nullptr) {
        form_->KeyDown(keyCode, shift);
    }
}

void SdlGameHost::OnCloseRequest() {
    if (form_ != nullptr) {
        form_->CloseWindow();
    }
}
