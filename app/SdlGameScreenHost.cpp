/*
 * Implements the game screen's host over SDL. Window events reach a GameScreen only while that
 * screen is inside YieldEvents, and the run's settings, handed in by the app, decide how each new
 * game starts.
 */
#include "app/SdlGameScreenHost.h"

#include "music/MusicPlayer.h"
#include "music/Track.h"
#include "screens/GameScreen.h"
#include "system/DataFolder.h"
#include "system/DataPaths.h"
#include "system/ProgramFolder.h"
#include "system/TickCounter.h"
#include "toolkit/EventWait.h"
#include "toolkit/MessageBox.h"

SdlGameScreenHost::SdlGameScreenHost() : window_(*this) {}

SdlGameScreenHost::~SdlGameScreenHost() = default;

uint32_t SdlGameScreenHost::TickCount() {
    return ::TickCount();
}

void SdlGameScreenHost::YieldEvents(GameScreen& screen, uint32_t wakeTick) {
    // screen_ is set only for the length of the wait, so the handlers below drop any event handled
    // outside a YieldEvents call.
    screen_ = &screen;
    WaitForEventsUntil(wakeTick);
    // This runs while screen_ is still set, so a callback it makes through OnPlayerAway reaches
    // the screen.
    window_.ReportPlayerAway();
    screen_ = nullptr;
}

void SdlGameScreenHost::ShowWindow() {
    window_.Show();
}

bool SdlGameScreenHost::WindowShown() {
    return window_.Shown();
}

void SdlGameScreenHost::HideWindow() {
    window_.Hide();
}

void SdlGameScreenHost::DestroyWindow() {
    window_.Destroy();
}

WindowHandle SdlGameScreenHost::Window() {
    return window_.Handle();
}

void SdlGameScreenHost::SetCaption(const std::string& caption) {
    window_.SetCaption(caption);
}

void SdlGameScreenHost::SetMousePointer(MousePointer pointer) {
    ApplyMousePointer(pointer);
}

void SdlGameScreenHost::MessageBox(const std::string& text) {
    // Without a live window, the message box has no parent.
    ShowMessageBox(window_.Exists() ? window_.Handle() : nullptr, text);
}

std::string SdlGameScreenHost::ProgramFolder() {
    return ::ProgramFolder();
}

// Beside the high-score file: in the program folder where it can be written, in the
// user's data folder for the game where it cannot.
std::string SdlGameScreenHost::JumpLogPath() {
    return DataPaths::JumpLogPath(WritableDataFolder().string());
}

std::string SdlGameScreenHost::BoardDumpPath() {
    // The board dump goes to the program folder, not to the writable data folder the jump log
    // uses.
    return DataPaths::BoardDumpPath(::ProgramFolder());
}

std::unique_ptr<MusicPlayer> SdlGameScreenHost::NewMusic() {
    return std::make_unique<MusicPlayer>();
}

std::unique_ptr<Track> SdlGameScreenHost::NewTrack() {
    return std::make_unique<Track>();
}

void SdlGameScreenHost::OnKeyDown(int16_t keyCode) {
    if (screen_ != nullptr) {
        screen_->KeyDown(keyCode);
    }
}

void SdlGameScreenHost::OnCloseRequest() {
    if (screen_ != nullptr) {
        screen_->CloseRequested();
    }
}

void SdlGameScreenHost::OnFullScreenKey() {
    if (screen_ != nullptr) {
        screen_->SwitchFullScreen();
    }
}

void SdlGameScreenHost::OnPlayerAway() {
    if (screen_ != nullptr) {
        screen_->PlayerAway();
    }
}

void SdlGameScreenHost::OnPictureLost() {
    if (screen_ != nullptr) {
        screen_->RepaintWindow();
    }
}

void SdlGameScreenHost::ChooseFullScreen(bool fullScreen) {
    // The host's copy is updated before the callback, so the next game starts in the chosen mode
    // even when no callback is set. The app's callback then hands its own merged settings back
    // through UseSettings.
    settings_.fullScreen = fullScreen;
    if (fullScreenChosen) {
        fullScreenChosen(fullScreen);
    }
}
