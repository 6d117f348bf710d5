#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/WordList.h"

class GameHost;
class Display;
class Surface;
class Sprite;
class MusicPlayer;
class Track;

// The millisecond times of the game, and the working values of one ball's step.
struct GameClockRecord {
    int32_t StartTick = 0;
    int32_t Elapsed = 0;
    int32_t NextUpdate = 0;
    int32_t NextSpawn = 0;
    int32_t GameOverEnd = 0;
    int32_t LastSecond = 0;
    int32_t MoveColumn = 0;
    int16_t DropRow = 0;
    bool BlockedLeft = false;
    bool BlockedRight = false;
    bool Landed = false;
};

// The game window. It owns one set of game state for the whole run of the program (it
// is not discarded between games) and the rules that act on it. The state is public on
// purpose: the loop, the frame, the key handler, the word engine, the music playlist,
// the tests and the simulator all read and write it directly, as one game does.
class FormMain final {
public:
    static constexpr int kBallSlots = 151;      // slots 0 to 150
    static constexpr int kColumns = 8;          // 0 to 6 word area, 7 the discard column
    static constexpr int kRows = 14;            // 0 to 12 on screen, 13 always empty
    static constexpr int kQueueEntries = 101;   // 0 to 100
    static constexpr int kTracks = 6;
    static constexpr char kEmptyCell = '\0';    // a free board cell / a reset letter

    explicit FormMain(GameHost& host);
    ~FormMain();
    FormMain(const FormMain&) = delete;
    FormMain& operator=(const FormMain&) = delete;

    // ---- Window events -------------------------------------------------------------
    void Load();  // start-up and the main loop; returns when the game is over
    void QueryUnload();  // the close request: ends the game, never cancels
    void Unload();       // commits the score, ResetGame, shows the title menu
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void Picture1_Click();
    // Closes the game window: the close request, then Unload, once however often asked.
    void CloseWindow();

    // ---- Game lifecycle --------------------------------------------------------------
    void EndGame();
    // The frame spacing rule: NextUpdate after a frame run at elapsed.
    int32_t NextUpdateAfter(int32_t elapsed) const;

    // ---- Motion, frame, spawning -----------------------------------------------------
    void Game_Update(int32_t MS);
    void AdvanceQueue();
    void SpawnBall(const std::string& Letter, int16_t StartX, int16_t StartY);
    int32_t Random(int32_t range);

    // ---- Word list, detection, scoring -----------------------------------------------
    void LoadDictionary();
    bool IsWord(const std::string& candidate) const;
    void CHECKFORWORD(int16_t DropX, int16_t& DropY);
    void SettleWordBalls();
    // Takes a ball that has left for the word display out of BallQueue.
    void RemoveFromQueue(int16_t slot);
    static int16_t WordValue(const std::string& w);
    void ScoreAndLevel(const std::string& w);
    void ResetGame();
    static int32_t BallColumn(int32_t x);
    static int32_t BallRow(int32_t Y);

    // ---- Music -----------------------------------------------------------------------
    // The music steps of start-up; on a failure shows its message, runs EndGame and
    // returns false.
    bool StartMusic();
    void CheckMusic();
    void ReleaseTracks();

    GameHost& Host() { return host_; }

    // ---- Ball slots --------------------------------------------------------------------
    std::array<std::unique_ptr<Sprite>, kBallSlots> Balls;
    std::array<int16_t, kBallSlots> BallState{};
    std::array<int16_t, kBallSlots> BallSpin{};
    std::array<char, kBallSlots> BallLetter{};  // upper-case letter, or kEmptyCell
    std::array<int16_t, kBallSlots> BallParkX{};
    std::array<int16_t, kBallSlots> BallParkY{};
    int32_t LastBall = 0;

    // ---- Board, indexed [column][row] --------------------------------------------------
    std::array<std::array<char, kRows>, kColumns> Board{};  // kEmptyCell when free
    std::array<std::array<int16_t, kRows>, kColumns> BoardBall{};

    // ---- Player control ----------------------------------------------------------------
    std::array<int16_t, kQueueEntries> BallQueue{};
    int16_t ActiveBall = 0;
    bool MoveLeft = false;
    bool MoveRight = false;
    bool DropNow = false;
    bool AnimPhase = false;

    // ---- Counters and flags -------------------------------------------------------------
    int32_t Score = 0;
    int32_t WordCount = 0;
    int32_t SpawnInterval = 0;
    bool Paused = false;
    int32_t PauseStart = 0;
    bool GameOver = false;
    bool Running = false;
    int16_t TrackNumber = 0;
    GameClockRecord GameClock;

    // ---- Objects held --------------------------------------------------------------------
    std::shared_ptr<Display> TheDisplay;
    std::shared_ptr<Surface> BackBuffer;
    std::shared_ptr<Surface> Backdrop;
    std::unique_ptr<MusicPlayer> Music;
    std::array<std::unique_ptr<Track>, kTracks> Tracks;  // Track1 to Track6
    WordList Dictionary;
    int32_t DictionaryCount = 0;

    // ---- Loop, frame, keys and spawning: observation ------------------------------------
    // Called at the end of every Game_Update with its time argument, after the picture
    // is presented (the headless simulator reports the state here).
    std::function<void(int32_t MS)> FrameDone;
    // How many times EndGame has run since the program started.
    int32_t EndGameCount() const { return endGameCount_; }

private:
    GameHost& host_;
    bool closing_ = false;  // CloseWindow in progress
    bool pictureBoxMade_ = false;

    // ---- Loop, frame, keys and spawning: private steps -----------------------------------
    bool windowClosed_ = false;  // closed since the last Load: a second close is refused
    int32_t endGameCount_ = 0;

    bool StartUp();
    bool FailStartUp(const std::string& message);
    bool MakePictureBox();
    bool StartDisplay();
    void RunMainLoop();
    void LoopTurn();
    void RecordPause();
    bool RegularSpawn();  // false when the spawn ended the game
    void GameOverSequence();
    uint32_t WakeTick() const;
    std::string DataFile(const std::string& name);

    void StepBall(int32_t slot);
    void MoveBall(int32_t slot, Sprite& ball);
    void BlankBall(int32_t slot, Sprite& ball);
    bool Occupied(int32_t column, int32_t row) const;
    void ApplyRightRule(Sprite& ball, int32_t c, int32_t r);
    void ApplyLeftRule(Sprite& ball, int32_t c, int32_t r);
    void ApplyLandingRule(int32_t slot, Sprite& ball, int32_t c, int32_t& r);
    int32_t LandingRow(int32_t c, int32_t r) const;
    void SettleBall(int32_t slot, Sprite& ball, int32_t c, int32_t r);
    void FallAndSlow(Sprite& ball);
    void Steer(int32_t slot, Sprite& ball);
    void StepLeft(int32_t slot, Sprite& ball);
    void StepRight(int32_t slot, Sprite& ball);
    void DropStep(int32_t slot, Sprite& ball);
    void LogJump(int32_t slot, int32_t blocker);
    void ApplyEdges(Sprite& ball);

    void RestorePanel();
    void RestoreBall(const Sprite& ball);
    void DrawBall(const Sprite& ball);
    void EndFrame(int32_t MS);
    void DrawPanel();
    void Present();
    void UpdateCaption(int32_t MS);

    bool ActiveBallOverBoard() const;
    void DumpBoard();

    void WarmUpGenerator();
    int32_t FreeSlot() const;
    int32_t FreeQueueEntry() const;
};
