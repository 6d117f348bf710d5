#include "app/App.h"

#include <exception>
#include <iostream>

#include "screens/GameScreen.h"
#include "toolkit/MouseCursor.h"
#include "toolkit/TextPrompt.h"
#include "toolkit/Toolkit.h"

App::App() : askName(PromptForText), menu_(help_, table_) {
    playGame = [this] {
        GameScreen screen(host_);
        return screen.Play().score;
    };
}

void App::Run() {
    menu_.Show();
    for (;;) {
        Toolkit::Run([this] { return menu_.PlayRequested(); });
        if (!menu_.TakePlayRequest()) {
            return;  // no window is left
        }
        PlayRound();
    }
}

void App::PlayRound() {
    table_.PlayerName = AskPlayerName(askName, menu_.Window().Handle());
    Toolkit::Trace("player name: " + table_.PlayerName);
    menu_.Window().Unload();
    ApplyMousePointer(MousePointer::Hourglass);
    try {
        CommitGameScore(playGame ? playGame() : 0);
    } catch (const std::exception& error) {
        // Nothing after the name prompt may stop the program: the menu comes back.
        std::cerr << "Wordtumbler: the game stopped: " << error.what() << '\n';
        ApplyMousePointer(MousePointer::Default);
    }
    menu_.Show();
}

void App::CommitGameScore(int32_t score) {
    const bool changed = CommitScore(table_, score, HighScoreFilePath());
    Toolkit::Trace("commit score " + std::to_string(score) + (changed ? " (table changed)" : ""));
}
