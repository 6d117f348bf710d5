#include "app/GameLauncher.h"

#include "game/FormMain.h"
#include "app/SdlGameHost.h"

GameLauncher::GameLauncher()
    : host_(std::make_unique<SdlGameHost>()), form_(std::make_unique<FormMain>(*host_)) {
    host_->AttachForm(*form_);
}

GameLauncher::~GameLauncher() {
    // The game state goes first: its display draws into the window, so the window must
    // outlive it; then nothing is left for the window's events to reach.
    form_.reset();
    host_->DestroyWindow();
}

void GameLauncher::PlayGame() {
    host_->MarkOpen();
    form_->Load();
    // Showing a window runs its Load handler first and then shows it, unless the
    // handler closed it: a start-up that stalled before showing the window still shows
    // it now, and the player closes it (or presses Escape) to end the game.
    if (!host_->Closed() && !host_->WindowShown()) {
        host_->ShowWindow();
    }
}

bool GameLauncher::GameWindowOpen() const {
    return host_->WindowExists();
}

void GameLauncher::SetUnloadHooks(std::function<void(int32_t score)> commitScore,
                                  std::function<void()> showTitleMenu) {
    host_->SetUnloadHooks(std::move(commitScore), std::move(showTitleMenu));
}

FormMain& GameLauncher::Game() {
    return *form_;
}
