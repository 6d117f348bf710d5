/*
 * Watches one game from outside and reports each place where the game's state breaks the rules as
 * this checker works them out. FrameEnded is called as a frame ends, TurnEnded as a turn ends, and
 * KeyPressed after each key. They share the per-slot watches in slots_, the word count and score
 * the checker has accounted for, and the clocks Remember keeps from the last turn, which
 * CheckTimes compares against. Words are rebuilt from the balls parked in the word display and
 * must match the game's word count and score. The pace follows from the word count, and the place
 * checks compare the board, the queue and the balls.
 */
#include "tools/bot/GameChecker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"
#include "rules/Scoring.h"
#include "rules/TurnReport.h"
#include "rules/WordList.h"

namespace {

using Geometry::kCell;

// The pace, worked out here from the word count alone.
constexpr int32_t kFirstInterval = 2800;
// The spawn interval falls 200 ms for every 10 words, down to a floor.
constexpr int32_t kIntervalStep = 200;
constexpr int32_t kWordsPerStep = 10;
constexpr int32_t kIntervalTest = 1400;
constexpr int32_t kFastestInterval = 1200;
// Frame spacing starts at 25 ms, falls 1 ms for every 20 words and stops at 15 ms.
constexpr double kFirstSpacing = 25.0;
constexpr double kWordsPerSpacingMs = 20.0;
constexpr double kShortestSpacing = 15.0;
constexpr int32_t kGameOverDelay = 5000;
constexpr int32_t kReleaseSpeedY = 2;  // of the balls above an across word

// The word display: letters park at x 300, 260, ... (last letter first), at y 200.
constexpr int32_t kParkLastX = 300;
constexpr int32_t kParkY = 200;
constexpr int32_t kLongestWord = 7;
// The most readings sought per frame; the score is checked against these alone.
constexpr std::size_t kMostReadings = 16;

// GAME OVER's letters start at y 5 falling 4 pixels a frame; regular balls never do.
constexpr int32_t kLetterY = 5;
constexpr int32_t kLetterSpeedY = 4;

int32_t IntervalFor(int32_t words) {
    // Whole steps of 10 words: 25 words give 2800 - 400 = 2400. 70 words give 1400, which stands;
    // 80 words give 1200, below 1400, so 1200, and every count from there on gives 1200.
    const int32_t interval = kFirstInterval - kIntervalStep * (words / kWordsPerStep);
    return interval < kIntervalTest ? kFastestInterval : interval;
}

// Rounded to the nearest millisecond, halves to even (the default rounding mode).
int32_t NextFrameAfter(int32_t elapsed, int32_t words) {
    // words / 20.0 is a fraction: 30 words give 23.5 ms, so a frame at 1000 gives 1023.5, rounded
    // to 1024; 10 words give 1024.5, also 1024 by halves to even.
    const double spacing = std::max(kFirstSpacing - words / kWordsPerSpacingMs, kShortestSpacing);
    return static_cast<int32_t>(std::nearbyint(elapsed + spacing));
}

int32_t CellX(int32_t column) {
    // The discard column has its own x, away from the column grid.
    return column == Geometry::kDiscardColumn ? Geometry::kDiscardX : Geometry::ColumnX(column);
}

int32_t FloorDiv(int32_t value, int32_t divisor) {
    // Rounds towards minus infinity, unlike /: FloorDiv(-1, 10) is -1 where -1 / 10 is 0, so a
    // ball just left of or above the board maps to column or row -1, not 0.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

std::string Where(int32_t column, int32_t row) {
    return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

}  // namespace

const char* GameChecker::Name(Check check) {
    switch (check) {
        case Check::kQueue:
            return "queue";
        case Check::kQueueOrder:
            return "queue order";
        case Check::kUnqueued:
            return "unqueued ball";
        case Check::kActiveBall:
            return "active ball";
        case Check::kBoardLetter:
            return "board letter";
        case Check::kBoardPlace:
            return "board place";
        case Check::kOffBoard:
            return "ball off the board";
        case Check::kWords:
            return "words";
        case Check::kScore:
            return "score";
        case Check::kPace:
            return "pace";
        case Check::kTiming:
            return "timing";
        case Check::kGameOver:
            return "game over";
        case Check::kGameEnd:
            return "game end";
        case Check::kKeys:
            return "keys";
    }
    // Reached only by a value outside the listed checks.
    return "?";
}

GameChecker::GameChecker(const WordList& words) : words_(words) {}

void GameChecker::Report(Check check, const std::string& text) {
    // Every violation is counted, but only the first kKeptViolations are stored; each is stamped
    // with elapsed_, which each of the two moments sets first.
    ++violationCount_;
    if (violations_.size() < kKeptViolations) {
        violations_.push_back(Violation{check, elapsed_, text});
    }
}

// A ball whose place is wrong stays wrong for a while: it is reported once.
void GameChecker::ReportPlace(int32_t slot, Check check, const std::string& text) {
    // The flag lives in the slot's watch, which TrackSpawns resets when the slot stops holding a
    // live ball, so a later ball in the same slot can be reported again.
    if (!slots_[slot].reported) {
        slots_[slot].reported = true;
        Report(check, text);
    }
}

// ---- The two moments ---------------------------------------------------------------------

void GameChecker::FrameEnded(const Game& game, const TurnReport& report) {
    const GameState& state = game.State();
    elapsed_ = state.clock.elapsed;
    ++frames_;
    // Tells TurnEnded that the frame's listener ran this turn, so its words are not counted twice
    // and CheckTimes and CheckEnd can tell a frame cut short.
    frameToldThisTurn_ = true;
    TrackSpawns(state);
    CountWords(state, report);
    CheckPace(state);
    CheckPlaces(state);
    // Kept after the place checks, so the next check's FullAbove can look at the board as this
    // frame left it.
    previousBoard_ = state.board;
}

void GameChecker::TurnEnded(const Game& game, const TurnReport& report) {
    const GameState& state = game.State();
    elapsed_ = state.clock.elapsed;
    // CountWords runs here only for a frame that ran in this turn without calling FrameEnded.
    if (report.frameRan && !frameToldThisTurn_) {
        // A frame the game ended half way: the listener is not told, its words count.
        CountWords(state, report);
    }
    // Runs before Remember, since it compares this turn's clocks with those kept after the last
    // turn.
    CheckTimes(state, report);
    TrackSpawns(state);
    // Before CheckPlaces, so the balls that GAME OVER leaves out are marked before the place
    // checks look at them.
    CheckGameOver(state, report);
    CheckEnd(state, report);
    CheckPace(state);
    CheckPlaces(state);
    Remember(state);
    // A spawn comes before the frame within a turn, so the next turn's spawn interval is judged
    // from the words counted up to here.
    wordsBeforeTurn_ = wordCount_;
    frameToldThisTurn_ = false;
}

void GameChecker::KeyPressed(const Game& game, int16_t key, bool wasPaused, bool ended) {
    const GameState& state = game.State();
    const bool arrow = key == Keys::kLeft || key == Keys::kRight || key == Keys::kDown;
    std::string fault;
    // While paused, any key must only resume: the game may neither end nor stay paused.
    if (wasPaused && (ended || state.paused)) {
        fault = "did not only resume the paused game";
    } else if (!wasPaused && key == Keys::kEscape && (!ended || state.running)) {
        fault = "Escape did not end the game";
    } else if (!wasPaused && key != Keys::kEscape && ended) {
        fault = "ended the game";
    } else if (!wasPaused && key != Keys::kEscape && state.paused == arrow) {
        fault = arrow ? "an arrow paused the game" : "did not pause the game";
    }
    if (!fault.empty()) {
        Report(Check::kKeys, "key " + std::to_string(key) + " " + fault);
    }
}

// The clocks are remembered only between turns: a frame runs in the middle of its turn,
// after the turn's spawn and before its next frame time is set.
void GameChecker::Remember(const GameState& state) {
    previousBoard_ = state.board;
    nextUpdate_ = state.clock.nextUpdate;
    nextSpawn_ = state.clock.nextSpawn;
    pauseStart_ = state.pauseStart;
    gameOver_ = state.gameOver;
}

// ---- Spawns ------------------------------------------------------------------------------

// A slot newly holding a live ball gets the next spawn order. Between two looks at the
// game there is at most one regular spawn, made before GAME OVER's letters (which come
// left to right).
void GameChecker::TrackSpawns(const GameState& state) {
    std::vector<int32_t> fresh;
    int32_t live = 0;
    for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
        const Ball& ball = state.balls[slot];
        SlotWatch& watch = slots_[slot];
        if (!Live(ball)) {
            // A slot with no live ball starts over, so the next ball in it takes a new spawn
            // order.
            watch = SlotWatch{};
            continue;
        }
        ++live;
        anyBallMade_ = true;
        if (watch.spawnOrder < 0) {
            fresh.push_back(slot);
        }
    }
    mostBalls_ = std::max(mostBalls_, live);
    auto isLetter = [&](int32_t slot) {
        const Ball& ball = state.balls[slot];
        return ball.y == kLetterY && ball.speedY == kLetterSpeedY;
    };
    // Regular spawns sort before GAME OVER's letters, and the letters by x from left to right. Two
    // regular balls compare equal, and stable_sort keeps their slot order.
    std::stable_sort(fresh.begin(), fresh.end(), [&](int32_t a, int32_t b) {
        if (isLetter(a) != isLetter(b)) {
            return !isLetter(a);
        }
        return isLetter(a) && state.balls[a].x < state.balls[b].x;
    });
    for (int32_t slot : fresh) {
        // Orders only rise, and CheckQueue needs them to rise strictly along the queue.
        slots_[slot].spawnOrder = nextSpawnOrder_++;
    }
}

// ---- Words, score and pace ---------------------------------------------------------------

void GameChecker::CountWords(const GameState& state, const TurnReport& report) {
    // Cleared first, so ReleasedBelow sees only the words of this frame, and none when the frame's
    // words could not be matched.
    frameWords_.clear();
    std::vector<FrameWords::Piece> pieces;
    for (int32_t slot = 0; slot <= state.lastBall && slot < GameState::kSlots; ++slot) {
        const Ball& ball = state.balls[slot];
        // A parkX of 0 or less marks a ball that was not sent to the word display.
        if (!ball.made || ball.parkX <= 0) {
            continue;
        }
        // The distance left of the last letter's place, in whole cells: parkX 300 gives fromEnd 0,
        // and 300 - 2 * kCell gives fromEnd 2.
        const int32_t offset = kParkLastX - ball.parkX;
        // A park place off the display's row, off the cell grid or beyond seven letters is
        // reported, and the ball is left out of the split.
        if (ball.parkY != kParkY || offset % kCell != 0 || offset < 0 ||
            offset >= kCell * kLongestWord) {
            Report(Check::kWords, "slot " + std::to_string(slot) + " parks at (" +
                                      std::to_string(ball.parkX) + "," +
                                      std::to_string(ball.parkY) + "), no place of the display");
            continue;
        }
        // A ball blanked in the frame that found its word (a later word sent the word
        // away) has lost its place: it rested where the frame found it.
        int32_t x = ball.x;
        int32_t y = ball.y;
        if (ball.state == Ball::kFree &&
            static_cast<std::size_t>(slot) < report.frameStart.size()) {
            x = report.frameStart[slot].x;
            y = report.frameStart[slot].y;
        }
        // Rows and columns are counted from the board's top-left, with FloorDiv so that places off
        // the board still map to a cell.
        const int32_t column = x == Geometry::kDiscardX ? Geometry::kDiscardColumn
                                                        : FloorDiv(x - Geometry::kBoardLeft, kCell);
        pieces.push_back(FrameWords::Piece{
            ball.letter, column, FloorDiv(y - Geometry::kBoardTop, kCell), offset / kCell});
    }
    // What the game added since the figures this checker last accounted for.
    const int32_t newWords = state.wordCount - wordCount_;
    const int32_t newScore = state.score - score_;
    // Nothing parked and nothing added: the frame found no words.
    if (pieces.empty() && newWords == 0 && newScore == 0) {
        return;
    }
    const auto ends =
        std::count_if(pieces.begin(), pieces.end(),
                      [](const FrameWords::Piece& piece) { return piece.fromEnd == 0; });
    const auto readings = FrameWords::Readings(pieces, words_, kMostReadings);
    // One word ends at each last letter, so the number of last letters must match the rise in the
    // word count.
    if (ends != newWords || readings.empty()) {
        std::ostringstream text;
        text << "word count went up by " << newWords << "; the display took " << pieces.size()
             << " balls, " << ends << " of them last letters of words";
        if (!pieces.empty() && readings.empty()) {
            text << ", and no split of them makes words of the list";
        }
        Report(Check::kWords, text.str());
    } else {
        const std::vector<FrameWords::Word>* match = nullptr;
        // Takes the first reading whose word values sum to the score's rise: if two readings make
        // 12 and 15 and the score rose by 15, the second is used for the release checks.
        for (const auto& reading : readings) {
            int32_t value = 0;
            for (const FrameWords::Word& word : reading) {
                value += WordValue(word.text);
            }
            if (value == newScore) {
                match = &reading;
                break;
            }
        }
        if (match == nullptr) {
            std::ostringstream text;
            text << "score went up by " << newScore << " for";
            // With no reading that matches, the first one is shown with the value of each word.
            for (const FrameWords::Word& word : readings.front()) {
                text << ' ' << word.text << " (" << WordValue(word.text) << ")";
            }
            Report(Check::kScore, text.str());
        } else {
            frameWords_ = *match;
        }
    }
    // Go on from the game's figures, so that one fault is reported once.
    wordCount_ = state.wordCount;
    score_ = state.score;
}

void GameChecker::CheckPace(const GameState& state) {
    // CountWords has already taken the game's figures, so any difference here arose outside a
    // frame's words.
    if (state.wordCount != wordCount_ || state.score != score_) {
        Report(Check::kScore, "score " + std::to_string(state.score) + " and " +
                                  std::to_string(state.wordCount) +
                                  " words outside a frame; the words found make " +
                                  std::to_string(score_) + " and " + std::to_string(wordCount_));
        wordCount_ = state.wordCount;
        score_ = state.score;
    }
    // Checks the interval against the words accounted so far, after the figures above have been
    // brought level.
    if (state.spawnInterval != IntervalFor(wordCount_)) {
        Report(Check::kPace, "spawn interval " + std::to_string(state.spawnInterval) +
                                 " ms after " + std::to_string(wordCount_) + " words, expected " +
                                 std::to_string(IntervalFor(wordCount_)));
    }
    lowestInterval_ = std::min(lowestInterval_, state.spawnInterval);
}

// ---- Times -------------------------------------------------------------------------------

void GameChecker::CheckTimes(const GameState& state, const TurnReport& report) {
    const int32_t elapsed = state.clock.elapsed;
    // A frame is due only once elapsed is strictly past the time kept at the last turn: with 1024
    // kept, the frame runs at 1025, not 1024.
    const bool frameDue = elapsed > nextUpdate_;
    if (report.frameRan != frameDue) {
        Report(Check::kTiming, std::string(report.frameRan ? "a frame ran" : "no frame ran") +
                                   " at " + std::to_string(elapsed) + " ms, next frame due after " +
                                   std::to_string(nextUpdate_));
    }
    if (report.frameRan && report.frameTime != elapsed) {
        Report(Check::kTiming, "frame time " + std::to_string(report.frameTime) + " in a turn at " +
                                   std::to_string(elapsed));
    }
    // A frame that ended the game sets no next frame time, so it is left out here.
    if (report.frameRan && !report.ended) {
        if (!frameToldThisTurn_) {
            Report(Check::kTiming, "a frame ran without telling its listener");
        }
        const int32_t expected = NextFrameAfter(elapsed, wordCount_);
        if (state.clock.nextUpdate != expected) {
            Report(Check::kPace, "after a frame at " + std::to_string(elapsed) + " ms with " +
                                     std::to_string(wordCount_) + " words the next is due after " +
                                     std::to_string(state.clock.nextUpdate) + ", expected " +
                                     std::to_string(expected));
        }
    }

    // Regular spawns: a pause moves the due time by its length once it is over.
    if (report.ended) {
        return;
    }
    int32_t spawnDue = nextSpawn_;
    // pauseStart_ above 0 is read as a pause that was on at the last turn; once it is over, the
    // due time moves by its length: due after 5000, paused at 4000 and resumed at 7000 gives due
    // after 8000.
    if (!state.paused && pauseStart_ > 0) {
        spawnDue += elapsed - pauseStart_;
    }
    // No regular spawn while paused or once GAME OVER had begun at the last turn.
    const bool spawnNow = !gameOver_ && !state.paused && elapsed > spawnDue;
    if (report.spawned != spawnNow) {
        Report(Check::kTiming, std::string(report.spawned ? "a spawn" : "no spawn") + " at " +
                                   std::to_string(elapsed) + " ms, next spawn due after " +
                                   std::to_string(spawnDue) + (state.paused ? ", paused" : ""));
    }
    // A spawn this turn sets the next one an interval on, from the words before this turn's frame;
    // with no spawn the due time stays, shifted by any pause.
    const int32_t expectedNext = spawnNow ? elapsed + IntervalFor(wordsBeforeTurn_) : spawnDue;
    if (state.clock.nextSpawn != expectedNext) {
        Report(Check::kTiming, "next spawn due after " + std::to_string(state.clock.nextSpawn) +
                                   ", expected " + std::to_string(expectedNext));
    }
}

// ---- GAME OVER and the end ---------------------------------------------------------------

void GameChecker::CheckGameOver(const GameState& state, const TurnReport& report) {
    // The cell whose filling starts GAME OVER.
    const bool corner = state.board.Occupied(0, 1);
    // GAME OVER begins this turn: it must follow a frame with that cell taken, and end
    // kGameOverDelay ms later.
    if (state.gameOver && !gameOver_) {
        if (!report.frameRan || !corner) {
            Report(Check::kGameOver,
                   "GAME OVER began with column 0, row 1 " +
                       std::string(corner ? "taken" : "free") +
                       (report.frameRan ? " after a frame" : " in a turn without a frame"));
        }
        if (state.clock.gameOverEnd != state.clock.elapsed + kGameOverDelay) {
            Report(Check::kGameOver, "GAME OVER ends after " +
                                         std::to_string(state.clock.gameOverEnd) + ", begun at " +
                                         std::to_string(state.clock.elapsed));
        }
        // The balls not resting on the board freeze (and may fall again), and the letters
        // are new: all of them are left out of the place checks from now on.
        MarkLandings(state);
        // Only balls the board names keep being checked.
        for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
            if (Live(state.balls[slot]) && named_[slot].column < 0) {
                slots_[slot].leftOut = true;
            }
        }
    }
    // Once the game has ended, the cell may be taken without GAME OVER.
    if (!report.ended && corner && !state.gameOver) {
        Report(Check::kGameOver, "column 0, row 1 is taken and GAME OVER has not begun");
    }
}

void GameChecker::CheckEnd(const GameState& state, const TurnReport& report) {
    const int32_t elapsed = state.clock.elapsed;
    // A game that goes on must still run, must not be past GAME OVER's end, and must have no ball
    // in the top-left cell.
    if (!report.ended) {
        if (!state.running) {
            Report(Check::kGameEnd, "the game stopped running without ending");
        }
        if (state.gameOver && elapsed > state.clock.gameOverEnd) {
            Report(Check::kGameEnd, "GAME OVER's five seconds are over and the game goes on");
        }
        if (state.board.Occupied(0, 0)) {
            Report(Check::kGameEnd, "a ball rests in column 0, row 0 and the game goes on");
        }
        return;
    }
    if (state.running) {
        Report(Check::kGameEnd, "the turn ended the game, which still runs");
    }
    // gameOver_ still holds the last turn's value, since Remember runs after this.
    if (gameOver_ && elapsed > state.clock.gameOverEnd) {
        return;  // five seconds after GAME OVER
    }
    // At once: a frame cut short by a ball settling in column 0, row 0 (whether the board
    // took it, and whether it made a word there, the place checks tell).
    if (report.frameRan && !frameToldThisTurn_) {
        // A ball made, not free, standing still exactly on the top-left cell accounts for the end.
        for (int32_t slot = 0; slot <= state.lastBall && slot < GameState::kSlots; ++slot) {
            const Ball& ball = state.balls[slot];
            if (ball.made && ball.state != Ball::kFree && ball.x == Geometry::ColumnX(0) &&
                ball.y == Geometry::RowY(0) && ball.speedX == 0 && ball.speedY == 0) {
                return;
            }
        }
    }
    Report(Check::kGameEnd, "the game ended with no ball in column 0, row 0 and no GAME OVER due");
}

// ---- Places ------------------------------------------------------------------------------

GameChecker::Cell GameChecker::ExactCell(const Ball& ball) {
    Cell cell;
    // A ball off the exact cell grid gives a Cell with column -1. For example, x = kBoardLeft + 3
    // * kCell with y = kBoardTop + 2 * kCell gives (3,2); one pixel off in either gives no cell.
    int32_t column = -1;
    if (ball.x == Geometry::kDiscardX) {
        column = Geometry::kDiscardColumn;
    } else if (ball.x >= Geometry::kBoardLeft && (ball.x - Geometry::kBoardLeft) % kCell == 0) {
        column = (ball.x - Geometry::kBoardLeft) / kCell;
    }
    const int32_t offset = ball.y - Geometry::kBoardTop;
    // A grid column beyond the last word column counts only when the ball stands at the discard x.
    if (column < 0 ||
        column > Geometry::kLastWordColumn + (ball.x == Geometry::kDiscardX ? 1 : 0) ||
        offset < 0 || offset % kCell != 0 || offset / kCell >= Geometry::kRows) {
        return cell;
    }
    cell.column = column;
    cell.row = offset / kCell;
    return cell;
}

bool GameChecker::FullAbove(const Board& board, int32_t column, int32_t row) const {
    // For row 0 the loop runs no turns, so it returns true.
    for (int32_t above = 0; above < row; ++above) {
        if (!board.Occupied(column, above)) {
            return false;
        }
    }
    return true;
}

// Whether the latest frame took an across word out of the column below the row: that
// releases every ball above it, one that has just landed too.
bool GameChecker::ReleasedBelow(int32_t column, int32_t row) const {
    for (const FrameWords::Word& word : frameWords_) {
        const auto length = static_cast<int32_t>(word.text.size());
        // An across word of length 3 ending at column 5 covers columns 3 to 5, so a ball in column
        // 4 above its row is released.
        if (word.across && word.endRow > row && column <= word.endColumn &&
            column > word.endColumn - length) {
            return true;
        }
    }
    return false;
}

void GameChecker::CheckPlaces(const GameState& state) {
    // MarkLandings runs first, since the queue and resting checks use the landed flags and named_
    // it sets.
    MarkLandings(state);
    CheckQueue(state);
    CheckBoard(state);
    CheckRestingBalls(state);
}

// Which balls the board names, and which live balls have landed: those named, those
// released in the frame they landed, and those covered by a ball that kept their cell.
void GameChecker::MarkLandings(const GameState& state) {
    queued_.fill(false);
    for (int entry = 0; entry < BallQueue::kEntries; ++entry) {
        const int16_t slot = state.queue.At(entry);
        if (slot >= 0 && slot < GameState::kSlots) {
            queued_[slot] = true;
        }
    }
    named_.fill(Cell{});
    for (int32_t column = 0; column < Geometry::kColumns; ++column) {
        for (int32_t row = 0; row < Geometry::kRows; ++row) {
            const int16_t slot = state.board.BallAt(column, row);
            // A cell counts only if it is occupied and names a slot in range; the last cell naming
            // a slot wins.
            if (state.board.Occupied(column, row) && slot >= 0 && slot < GameState::kSlots) {
                named_[slot] = Cell{column, row};
            }
        }
    }
    for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
        const Ball& ball = state.balls[slot];
        SlotWatch& watch = slots_[slot];
        // Balls that GAME OVER left out keep their watch as it was.
        if (!Live(ball) || watch.leftOut) {
            continue;
        }
        // Being named also clears covered: the ball now holds its own cell.
        if (named_[slot].column >= 0) {
            watch.landed = true;
            watch.boarded = true;
            watch.covered = false;
            continue;
        }
        const Cell cell = ExactCell(ball);
        if (cell.column < 0) {
            continue;
        }
        const bool resting = ball.speedX == 0 && ball.speedY == 0;
        // A ball falling at release speed over a cell of a word this frame took out is counted as
        // landed, even one that had just arrived.
        if (!watch.landed && ball.speedY == kReleaseSpeedY &&
            ReleasedBelow(cell.column, cell.row)) {
            watch.landed = true;
        }
        // Settled in a cell and gone from the queue: it has landed, whether or not the
        // board took it (the check of resting balls tells).
        if (!watch.landed && resting && !queued_[slot]) {
            watch.landed = true;
        }
        // Taken means the cell is occupied and names another slot.
        const bool taken = state.board.Occupied(cell.column, cell.row) &&
                           state.board.BallAt(cell.column, cell.row) != slot;
        // A resting ball under a full column, now or before this frame, whose cell another ball
        // holds, counts once in landingKeepsCell_; the covered flag keeps it from counting again.
        if (resting && taken && !watch.covered &&
            (FullAbove(state.board, cell.column, cell.row) ||
             FullAbove(previousBoard_, cell.column, cell.row))) {
            watch.covered = true;
            watch.landed = true;
            ++landingKeepsCell_;
        }
    }
}

void GameChecker::CheckQueue(const GameState& state) {
    const BallQueue& queue = state.queue;
    std::array<bool, GameState::kSlots> seen{};
    int entries = 0;
    // The queue is read up to its first empty entry (-1); every entry after that must be empty
    // too.
    while (entries < BallQueue::kEntries && queue.At(entries) != -1) {
        ++entries;
    }
    for (int entry = entries; entry < BallQueue::kEntries; ++entry) {
        if (queue.At(entry) != -1) {
            Report(Check::kQueue, "entry " + std::to_string(entry) + " holds slot " +
                                      std::to_string(queue.At(entry)) + " after an empty entry");
        }
    }
    int64_t lastOrder = -1;
    for (int entry = 0; entry < entries; ++entry) {
        const int16_t slot = queue.At(entry);
        auto fault = [&](Check check, const char* what) {
            Report(check, "entry " + std::to_string(entry) + " (slot " + std::to_string(slot) +
                              ") " + what);
        };
        // A slot out of range cannot be looked up, so the entry's other checks are skipped.
        if (slot < 0 || slot >= GameState::kSlots) {
            fault(Check::kQueue, "is no slot");
            continue;
        }
        if (seen[slot]) {
            fault(Check::kQueue, "is queued twice");
        }
        // Marked even for a repeated slot, so the unqueued check below sees it queued.
        seen[slot] = true;
        if (!Live(state.balls[slot])) {
            fault(Check::kQueue, "holds no live ball");
            continue;
        }
        const int64_t order = slots_[slot].spawnOrder;
        if (order <= lastOrder) {
            fault(Check::kQueueOrder, "was spawned before the entry ahead of it");
        }
        // Keeps the highest order seen, so one late entry is reported without every later entry
        // failing against it.
        lastOrder = std::max(lastOrder, order);
    }
    for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
        const SlotWatch& watch = slots_[slot];
        // A live ball that has not landed must be in the queue; ReportPlace reports it once for
        // the ball's lifetime.
        if (Live(state.balls[slot]) && !watch.landed && !watch.leftOut && !seen[slot]) {
            ReportPlace(slot, Check::kUnqueued,
                        "slot " + std::to_string(slot) + " (" + state.balls[slot].letter +
                            ") never landed and is not queued");
        }
    }
    const int16_t active = state.activeBall;
    const int16_t head = queue.Head();
    // Before the first ball the steered slot is still the one a new game starts with.
    const bool beforeFirstBall = entries == 0 && !anyBallMade_;
    // The steered slot must be the queue's head; before any ball is made, the starting value is
    // allowed.
    if (active != head && !beforeFirstBall) {
        Report(Check::kActiveBall,
               "steered slot " + std::to_string(active) + ", queue head " + std::to_string(head));
    }
}

void GameChecker::CheckBoard(const GameState& state) {
    // How many cells name each slot; a slot is reported when a second cell names it, and not again
    // for a third.
    std::array<int, GameState::kSlots> cells{};
    for (int32_t column = 0; column < Geometry::kColumns; ++column) {
        for (int32_t row = 0; row < Geometry::kRows; ++row) {
            if (!state.board.Occupied(column, row)) {
                continue;
            }
            const int16_t slot = state.board.BallAt(column, row);
            const char letter = state.board.Letter(column, row);
            auto fault = [&](Check check, const std::string& what) {
                Report(check, "cell " + Where(column, row) + " (" + letter + ") names slot " +
                                  std::to_string(slot) + what);
            };
            if (slot < 0 || slot >= GameState::kSlots) {
                fault(Check::kBoardPlace, ", no slot");
                continue;
            }
            // Balls that GAME OVER left out are not checked against their cells.
            if (slots_[slot].leftOut) {
                continue;
            }
            if (++cells[slot] == 2) {
                fault(Check::kBoardPlace, ", which another cell names too");
            }
            const Ball& ball = state.balls[slot];
            if (!Live(ball)) {
                fault(Check::kBoardPlace, ", which holds no live ball");
                continue;
            }
            if (ball.letter != letter) {
                fault(Check::kBoardLetter, std::string(", whose letter is ") + ball.letter);
            }
            // The ball must stand exactly at its cell's place, the discard column at its own x.
            if (ball.x != CellX(column) || ball.y != Geometry::RowY(row)) {
                fault(Check::kBoardPlace, ", which stands at (" + std::to_string(ball.x) + "," +
                                              std::to_string(ball.y) + ")");
            }
        }
    }
}

void GameChecker::CheckRestingBalls(const GameState& state) {
    for (int32_t slot = 0; slot < GameState::kSlots; ++slot) {
        const Ball& ball = state.balls[slot];
        const SlotWatch& watch = slots_[slot];
        // Only landed, unmoving balls that are not left out or covered are checked.
        if (!Live(ball) || watch.leftOut || watch.covered || !watch.landed || ball.speedX != 0 ||
            ball.speedY != 0) {
            continue;
        }
        const Cell cell = ExactCell(ball);
        const Cell named = named_[slot];
        // The ball must be named by the board at the exact cell where it stands.
        if (named.column >= 0 && named.column == cell.column && named.row == cell.row) {
            continue;
        }
        const std::string where = "slot " + std::to_string(slot) + " (" + ball.letter +
                                  ") rests at (" + std::to_string(ball.x) + "," +
                                  std::to_string(ball.y) + ")";
        // boarded tells a ball the board once named, then lost, from one the board never took.
        ReportPlace(slot, Check::kOffBoard,
                    where + (watch.boarded ? " and no cell there names it any more"
                                           : ", has left the queue, and the board never took it"));
    }
}
