#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Rect.h"
#include "rules/FrameListener.h"
#include "rules/Game.h"
#include "rules/PictureSource.h"
#include "screens/FrameLateness.h"
#include "screens/FramePicture.h"
#include "screens/Playlist.h"

class Display;
class GameScreenHost;
class Sprite;
class Surface;

// How a game ended, for the app to commit.
struct GameOutcome {
    int32_t score = 0;
};

// The game window while a game is played: it starts the music, the word list and the
// display, runs the game's loop, draws every frame, turns keys into the game's requests,
// steps the playlist, and ends with the game. Play returns only when the game window has
// closed.
class GameScreen final : private PictureSource, private FrameListener {
  public:
    explicit GameScreen(GameScreenHost& host);
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    GameOutcome Play();

    // The window's events, handed over by the host's YieldEvents.
    void KeyDown(int16_t keyCode);
    void CloseRequested();
    // F11: between full screen and a window; the host keeps the choice.
    void SwitchFullScreen();
    // The player went away (the window lost the keyboard focus, or was minimised or
    // hidden): a running game pauses as a pause key pauses it.
    void PlayerAway();
    // The window lost its picture (covered, unmapped, resized): it is shown whole again.
    void RepaintWindow();

    // For tests: the game, the display and the pictures, the music.
    const Game& GetGame() const { return game_; }
    Game& SetupGame() { return game_; }
    const Display* GetDisplay() const { return display_.get(); }
    const Surface* BackBuffer() const { return backBuffer_.get(); }
    const Surface* Backdrop() const { return backdrop_.get(); }
    const Playlist& Music() const { return playlist_; }
    // The start-up steps of Play, for tests that then run frames by hand (false on a
    // failure, whose message has been shown), and the drawing of one frame.
    bool StartUp();
    void DrawFrame(const TurnReport& report);

  private:
    bool FailStartUp(const std::string& message);
    bool StartDisplay();
    void RunLoop();
    void HandleTurn(const TurnReport& report);
    void WaitForClose();
    void Finish();
    std::string DataFile(const std::string& name) const;
    void AppendJumpLog(const TurnReport& report);
    void WriteBoardDump();
    void DumpFrame();

    bool LoadBallPicture(int32_t slot, char letter) override;
    bool LoadBlankPicture(int32_t slot) override;
    void FrameEnded(const Game& game, const TurnReport& report) override;

    void TakePicture(const TurnReport& report);
    void NoteChangedPlaces();
    void RestoreBackground(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void DrawPanel();
    void UpdateCaption(int32_t ms);

    GameScreenHost& host_;
    Playlist playlist_;
    Game game_;
    std::shared_ptr<Display> display_;
    std::unique_ptr<Surface> backBuffer_;
    std::unique_ptr<Surface> backdrop_;
    std::array<std::unique_ptr<Sprite>, GameState::kSlots> sprites_;
    std::array<uint32_t, GameState::kSlots> pictureLoads_{};  // by slot: pictures loaded
    FramePicture lastPicture_;                                // what the last frame drew
    FramePicture nextPicture_;  // this frame's, made in place of the one before last
    bool lastPictureDrawn_ = false;
    FrameLateness lateness_;
    std::array<Rect, 4> panelTexts_{};  // where the panel's texts were written last
    std::vector<Rect> changedPlaces_;   // where this frame may have changed the picture
    bool over_ = false;                 // the game has ended: the loop stops, the window closes
    bool firstFrameShown_ = false;
    bool pausedShown_ = false;  // the panel shows PAUSED
    bool musicHeld_ = false;    // the music is held for a pause
    bool gameOverTraced_ = false;
};
