#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class FormMain;
class SdlGameHost;

// Owns the game window (FormMain, one for the whole run of the program, as its state
// outlives a game) and the SDL host it plays through.
class GameLauncher final {
  public:
    GameLauncher();
    ~GameLauncher();
    GameLauncher(const GameLauncher&) = delete;
    GameLauncher& operator=(const GameLauncher&) = delete;

    // Shows the game window; its Load handler runs the whole game. Returns when the game
    // has ended (by then the Unload hooks below have run).
    void PlayGame();

    // Whether the game window is still open after PlayGame returned: a start-up that
    // failed with the outer failure message leaves it open until the player closes it.
    bool GameWindowOpen() const;
    // The program's event loop for as long as that window stays open, so that its keys
    // and its close request still reach the game window's handlers.
    void RunWhileGameWindowOpen();

    // What the game window's Unload handler does around ResetGame: hand the score to the
    // high-score table, then bring the title menu back.
    void SetUnloadHooks(std::function<void(int32_t score)> commitScore,
                        std::function<void()> showTitleMenu);

    FormMain& Game();

  private:
    std::unique_ptr<SdlGameHost> host_;
    std::unique_ptr<FormMain> form_;
};
