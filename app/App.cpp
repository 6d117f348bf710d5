/*
 * Runs the title menu, the name prompt and the game in turn over one host and one high-score
 * table. Every settings change the player makes, from F11 or the menu's music control, goes
 * through Keep, which updates the host and saves only the fields the player altered.
 */
#include "app/App.h"

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "screens/GameScreen.h"
#include "system/QuitRequest.h"
#include "toolkit/MouseCursor.h"
#include "toolkit/TextPrompt.h"
#include "toolkit/Toolkit.h"

App::App(SettingsFile& settingsFile, const CommandLine& commandLine)
    : askName(PromptForText),
      settingsFile_(settingsFile),
      settings_(commandLine.ForThisRun(settingsFile.Saved())),
      menu_(help_, table_) {
    playGame = [this] {
        GameScreen screen(host_);
        return screen.Play().score;
    };
    host_.UseSettings(settings_);
    host_.fullScreenChosen = [this](bool fullScreen) {
        Settings changed = settings_;
        changed.fullScreen = fullScreen;
        Keep(changed);
    };
    menu_.SetMusic(settings_.music, settings_.volume);
    menu_.MusicChanged = [this](bool on, int32_t volume) {
        Settings changed = settings_;
        changed.music = on;
        changed.volume = volume;
        Keep(changed);
    };
}

void App::Run() {
    menu_.Show();
    for (;;) {
        // This returns when the menu asks to play or when the event loop ends for another reason;
        // TakePlayRequest tells the two apart.
        Toolkit::Run([this] { return menu_.PlayRequested(); });
        if (!menu_.TakePlayRequest() || QuitRequested()) {
            return;  // no window is left, or the program is asked to quit
        }
        PlayRound();
    }
}

void App::PlayRound() {
    table_.PlayerName = AskPlayerName(askName, menu_.Window().Handle());
    if (QuitRequested()) {
        return;  // asked to quit while the prompt was up: no game
    }
    Toolkit::Trace("player name: " + table_.PlayerName);
    menu_.Window().Unload();
    ApplyMousePointer(MousePointer::Hourglass);
    try {
        // Without a game player the round commits a score of 0.
        CommitGameScore(playGame ? playGame() : 0);
    } catch (const std::exception& error) {
        // Nothing after the name prompt may stop the program: the menu comes back.
        std::cerr << "Wordtumbler: the game stopped: " << error.what() << '\n';
        ApplyMousePointer(MousePointer::Default);
    }
    if (!QuitRequested()) {
        menu_.Show();
    }
}

void App::CommitGameScore(int32_t score) {
    const bool changed = CommitScore(table_, score, HighScoreFilePath());
    Toolkit::Trace("commit score " + std::to_string(score) + (changed ? " (table changed)" : ""));
}

void App::Keep(const Settings& changed) {
    // Only fields that differ from this run's settings are copied onto the saved ones. After
    // --no-music over a saved music=on, an F11 switch saves fullScreen but leaves music on in the
    // file. The renderer is never written from here.
    Settings saved = settingsFile_.Saved();
    if (changed.fullScreen != settings_.fullScreen) {
        saved.fullScreen = changed.fullScreen;
    }
    if (changed.music != settings_.music) {
        saved.music = changed.music;
    }
    if (changed.volume != settings_.volume) {
        saved.volume = changed.volume;
    }
    settings_ = changed;
    host_.UseSettings(settings_);
    if (saved != settingsFile_.Saved()) {
        settingsFile_.Save(saved, std::cerr);
    }
}
