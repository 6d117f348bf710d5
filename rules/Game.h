#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/GameState.h"
#include "rules/TurnReport.h"
#include "rules/WordList.h"

struct Ball;
class FrameListener;
class PictureSource;
class RandomSource;

// One game of Wordtumbler: its state and every rule that acts on it. The owner reads the
// word list, starts the game, and then calls Turn with the tick counter as often as it
// likes and KeyDown for every key press; the game says when the next turn has work to do
// (WakeTick) and when it is over (Turn's report, KeyDown's result).
class Game final {
  public:
    Game(PictureSource& pictures, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reads the word list; throws std::runtime_error when the file cannot be read.
    void LoadWordList(const std::string& path);
    WordList& Words() { return words_; }

    // Readies the counters for a new game whose loop starts at tick.
    void Start(uint32_t tick);
    // One turn of the loop at tick: the pause bookkeeping, a regular spawn when one is
    // due, a frame when one is due, the start of GAME OVER when the board has filled, and
    // the end of a lost game five seconds later.
    const TurnReport& Turn(uint32_t tick);
    // A key press, by key code (Keys.h). True when it ended the game (Escape).
    bool KeyDown(int16_t keyCode);
    // The tick at which the earliest due time (frame, spawn, end of a lost game) has
    // passed: nothing changes before it unless a key is pressed.
    uint32_t WakeTick() const;
    bool Running() const { return state_.running; }

    // Told at the end of every frame; null for none.
    void SetFrameListener(FrameListener* listener) { frameListener_ = listener; }

    // The board as letters: one line per row 0 to 13 of columns 0 to 6, empty cells left
    // out, each line ended by CR LF.
    std::string BoardDump() const;

    const GameState& State() const { return state_; }
    // For tests and tools that set up a position by hand.
    GameState& Setup() { return state_; }

    // The steps of a turn, for tests and tools that drive them one by one.
    void RunFrame(int32_t ms);
    // A ball with the given letter ('a' to 'z') falling from (x, y), as GAME OVER's
    // letters are made; with letter '\0' a regular ball rolling in from the entry lane.
    void SpawnBall(char letter, int32_t x, int32_t y);
    // Looks for words through the cell where a ball has just come to rest.
    void FindWords(int32_t column, int32_t row);
    // The frame spacing rule: the next frame is due after this, for a frame run at elapsed.
    int32_t NextUpdateAfter(int32_t elapsed) const;

  private:
    void End(std::string failure = {});
    void RecordPause();
    bool RegularSpawn();
    void StartGameOver();

    void StepBall(int32_t slot);
    void MoveBall(int32_t slot, Ball& ball);
    bool BlankBall(int32_t slot, Ball& ball);
    void ApplyRightRule(Ball& ball, int32_t column, int32_t row);
    void ApplyLeftRule(Ball& ball, int32_t column, int32_t row);
    void ApplyLandingRule(int32_t slot, Ball& ball, int32_t column, int32_t& row);
    int32_t LandingRow(int32_t column, int32_t row) const;
    bool RestsIn(int32_t slot, int32_t column, int32_t row) const;
    void SettleBall(int32_t slot, Ball& ball, int32_t column, int32_t row);
    void FallAndSlow(Ball& ball);
    void Steer(int32_t slot, Ball& ball);
    void StepLeft(Ball& ball);
    void StepRight(Ball& ball);
    void DropStep(int32_t slot, Ball& ball);
    void LogJump(int32_t slot, int32_t blocker);
    void ApplyEdges(Ball& ball);
    void AdvanceQueue();
    void EndFrame();

    bool ActiveBallOverBoard() const;
    int32_t FreeSlot() const;

    PictureSource& pictures_;
    RandomSource& random_;
    FrameListener* frameListener_ = nullptr;
    WordList words_;
    GameState state_;
    TurnReport report_;
    // The working values of one ball's step, cleared at its start.
    bool blockedLeft_ = false;   // may not step left in this frame
    bool blockedRight_ = false;  // may not step right, nor start to fall, in this frame
    bool landed_ = false;        // rests on the board in this frame
};
