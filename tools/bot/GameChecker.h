#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/FrameListener.h"
#include "rules/GameState.h"
#include "tools/bot/FrameWords.h"

class WordList;

// Watches one game from its start, at the end of every frame (as its frame listener) and
// after every turn, and records each way the game's state departs from the rules:
//  - the steering queue holds distinct live slots in the order they were spawned, every
//    live ball that never landed is in it, and the steered ball is its head (-1 only
//    when it is empty);
//  - every board cell holds the letter of the ball it names, that ball rests in the
//    cell, and every live ball resting after a landing is named by its cell;
//  - the score and the word count are those of the words found, read back from the
//    balls sent to the word display; the spawn interval and the frame spacing follow
//    from the word count; frames and regular spawns come exactly when due;
//  - GAME OVER starts in the turn of the frame that leaves column 0, row 1 taken, and
//    the game ends five seconds later, or at once when a ball rests in column 0, row 0.
// Balls frozen at GAME OVER and GAME OVER's own letters are left out of the place
// checks; balls on their way to the word display are not live and are in none of them.
// A ball landing on a taken cell with no free cell above keeps that cell, and the ball
// it covers is no longer on the board: that rule is counted, not reported.
class GameChecker final : public FrameListener {
  public:
    enum class Check {
        kQueue,        // an entry that is not a distinct live slot, or a gap
        kQueueOrder,   // entries out of spawn order
        kUnqueued,     // a live ball that never landed is not queued
        kActiveBall,   // the steered ball is not the queue's head
        kBoardLetter,  // a cell's letter is not its ball's
        kBoardPlace,   // a cell names a ball that is not live and resting there
        kOffBoard,     // a resting ball no cell names
        kWords,        // the balls sent to the word display are not the words counted
        kScore,        // the score is not the sum of the words' values
        kPace,         // the spawn interval or the frame spacing
        kTiming,       // a frame or a spawn not when due
        kGameOver,     // GAME OVER not started, or not ended, when due
        kGameEnd,      // an end without a cause, or a missing end
        kKeys,         // a key that did not pause, resume, end or steer as it should
    };
    static const char* Name(Check check);

    struct Violation {
        Check check;
        int32_t elapsed;
        std::string text;
    };
    static constexpr std::size_t kKeptViolations = 5;

    explicit GameChecker(const WordList& words);
    GameChecker(const GameChecker&) = delete;
    GameChecker& operator=(const GameChecker&) = delete;

    void FrameEnded(const Game& game, const TurnReport& report) override;
    // After every turn, with the turn's report.
    void TurnEnded(const Game& game, const TurnReport& report);
    // After every key press: whether the game was paused before it, and whether KeyDown
    // said it ended the game.
    void KeyPressed(const Game& game, int16_t key, bool wasPaused, bool ended);

    int64_t ViolationCount() const { return violationCount_; }
    // The first kKeptViolations, in order.
    const std::vector<Violation>& Violations() const { return violations_; }
    int64_t Frames() const { return frames_; }
    int32_t Words() const { return wordCount_; }
    int32_t Score() const { return score_; }
    int32_t LowestInterval() const { return lowestInterval_; }
    int32_t MostBalls() const { return mostBalls_; }
    int32_t LandingKeepsCell() const { return landingKeepsCell_; }

  private:
    struct SlotWatch {
        int64_t spawnOrder = -1;  // -1 while the slot holds no live ball
        bool landed = false;      // has come to rest since it was spawned
        bool boarded = false;     // a board cell has named it since it was spawned
        bool covered = false;     // rests in a cell another ball landed in
        bool leftOut = false;     // frozen at GAME OVER, or one of its letters
        bool reported = false;    // a fault of this ball's place was reported (once is enough)
    };
    struct Cell {
        int32_t column = -1;  // -1: not a cell's exact place
        int32_t row = -1;
    };

    void Report(Check check, const std::string& text);
    void TrackSpawns(const GameState& state);
    void CountWords(const GameState& state, const TurnReport& report);
    void CheckPace(const GameState& state);
    void CheckTimes(const GameState& state, const TurnReport& report);
    void CheckGameOver(const GameState& state, const TurnReport& report);
    void CheckEnd(const GameState& state, const TurnReport& report);
    void CheckPlaces(const GameState& state);
    void MarkLandings(const GameState& state);
    void CheckQueue(const GameState& state);
    void CheckBoard(const GameState& state);
    void CheckRestingBalls(const GameState& state);
    void Remember(const GameState& state);

    static bool Live(const Ball& ball) { return ball.made && ball.state == Ball::kLive; }
    static Cell ExactCell(const Ball& ball);
    bool FullAbove(const Board& board, int32_t column, int32_t row) const;
    bool ReleasedBelow(int32_t column, int32_t row) const;
    void ReportPlace(int32_t slot, Check check, const std::string& text);

    const WordList& words_;
    std::array<SlotWatch, GameState::kSlots> slots_{};
    // Where the board names each slot (column, row), -1 when nowhere; refreshed first
    // thing in every check of places.
    std::array<Cell, GameState::kSlots> named_{};
    std::array<bool, GameState::kSlots> queued_{};
    Board previousBoard_;
    int64_t nextSpawnOrder_ = 0;
    bool anyBallMade_ = false;

    // The game as last seen, for the next turn's checks.
    int32_t nextUpdate_ = 0;
    int32_t nextSpawn_ = 0;
    int32_t pauseStart_ = 0;
    bool gameOver_ = false;
    int32_t wordsBeforeTurn_ = 0;
    bool frameToldThisTurn_ = false;

    // Words found so far, by the checker's own count.
    int32_t wordCount_ = 0;
    int32_t score_ = 0;
    std::vector<FrameWords::Word> frameWords_;  // of the latest frame

    int64_t frames_ = 0;
    int32_t lowestInterval_ = INT32_MAX;
    int32_t mostBalls_ = 0;
    int32_t landingKeepsCell_ = 0;
    int64_t violationCount_ = 0;
    std::vector<Violation> violations_;
    int32_t elapsed_ = 0;  // of the moment being checked
};
