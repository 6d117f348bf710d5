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

    // Whether the game window is open: after PlayGame returned, a start-up that failed
    // with the outer failure message leaves it open until the player closes it, and the
    // program's event loop must keep running (its events reach the game window's
    // handlers from there). False before the first game.
    bool GameWindowOpen() const;

    // What the game window's Unload handler does around ResetGame: hand the score to the
    // high-score table, then bring the title menu back.
    void SetUnloadHooks(std::function<void(int32_t score)> commitScore,
                        std::function<void()> showTitleMenu);

    FormMain& Game();

  private:
    std::unique_ptr<SdlGameHost> host_;
    std::unique_ptr<FormMain> form_;
};
