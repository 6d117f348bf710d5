/*
 * Carries out the services the game window asks of its host, over SDL and the platform helpers:
 * the clock, random numbers, the window and cursor, message boxes, file paths and new music
 * objects. Key and close events are passed on to form_ only while it is set. The unload steps call
 * the functions given to SetUnloadHooks, and are skipped while those are empty.
 */
#include "platform/SdlGameHost.h"

#include <chrono>
#include <string>

#include "game/FormMain.h"
#include "music/clsDMSequence8.h"
#include "music/clsDirectMusic8.h"
#include "platform/DataFolder.h"
#include "platform/DataPaths.h"
#include "platform/EventWait.h"
#include "platform/MessageBox.h"
#include "platform/MouseCursor.h"
#include "platform/ProgramFolder.h"
#include "platform/TickCounter.h"
#include "platform/TimeOfDay.h"
#include "platform/Toolkit.h"

SdlGameHost::SdlGameHost() : window_(*this), random_(UniformRandom::FromRandomSource()) {}

SdlGameHost::~SdlGameHost() = default;

void SdlGameHost::SetUnloadHooks(std::function<void(int32_t)> commitScore,
                                 std::function<void()> showTitleMenu) {
    commitScore_ = std::move(commitScore);
    showTitleMenu_ = std::move(showTitleMenu);
}

uint32_t SdlGameHost::TickCount() {
    // The :: selects the global function; an unqualified call inside this member would find the
    // member itself and recurse.
    return ::TickCount();
}

int SdlGameHost::SecondOfMinute() {
    return ::SecondOfMinute();
}

float SdlGameHost::Rnd() {
    return random_.Next();
}

void SdlGameHost::YieldEvents(FormMain& form, uint32_t wakeTick) {
    AttachForm(form);
    // Traced at most once per host, on the first yield after the game clock has a next update set.
    if (!firstFrameTraced_ && form.GameClock.NextUpdate != 0) {
        TraceFirstFrame();
    }
    WaitForEventsUntil(wakeTick);
}

// For measuring start-up from outside: the wall-clock time at which the first frame of
// a game was presented, in the diagnostic trace (only written when one is asked for).
void SdlGameHost::TraceFirstFrame() {
    firstFrameTraced_ = true;
    // Milliseconds since the system clock's epoch, so the value can be set against timestamps
    // taken outside the program.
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
    // closed_ records that the window is gone for good, not merely hidden.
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
    // Without a window the box has no parent, so it can still be shown before the window exists or
    // after it is destroyed.
    ShowMessageBox(window_.Exists() ? window_.Handle() : nullptr, text);
}

std::string SdlGameHost::ProgramFolder() {
    // Qualified for the same reason as TickCount: unqualified, the name would resolve to this
    // member.
    return ::ProgramFolder();
}

// Beside the high-score file: in the program folder where it can be written, in the
// user's data folder for the game where it cannot.
std::string SdlGameHost::JumpLogPath() {
    return DataPaths::JumpLogPath(WritableDataFolder().string());
}

std::string SdlGameHost::BoardDumpPath() {
    // Unlike the jump log, the board dump always goes to the program folder, even where that
    // folder cannot be written.
    return DataPaths::BoardDumpPath(::ProgramFolder());
}

std::unique_ptr<clsDirectMusic8> SdlGameHost::NewMusic() {
    return std::make_unique<clsDirectMusic8>();
}

std::unique_ptr<clsDMSequence8> SdlGameHost::NewSequence() {
    return std::make_unique<clsDMSequence8>();
}

void SdlGameHost::CommitScore(int32_t score) {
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
    if (form_ != nullptr) {
        form_->KeyDown(keyCode, shift);
    }
}

void SdlGameHost::OnCloseRequest() {
    if (form_ != nullptr) {
        form_->CloseWindow();
    }
}
