// The bot's checker: each check catches a fault planted into a real game's state, a game
// left alone passes every check, and the landing that keeps its cell is counted, not
// reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/FrameListener.h"
#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"
#include "rules/Scoring.h"
#include "rules/WordList.h"
#include "tools/bot/AlwaysPictures.h"
#include "tools/bot/GameChecker.h"
#include "tools/bot/SeededRandom.h"

namespace {

using Check = GameChecker::Check;

// Loaded once, on first use, and shared by every test here and the checkers they build.
const WordList& ShippedWords() {
    static const WordList words = [] {
        WordList list;
        list.Load(WT_PROGRAM_DIR "/dictionaryout.txt");
        return list;
    }();
    return words;
}

// Counts entries from the front until the first -1 or the queue's capacity; for entries 4, 7, -1
// it gives 2. A -1 thus marks the end, which several faults below write at or past.
int QueueLength(const BallQueue& queue) {
    int length = 0;
    while (length < BallQueue::kEntries && queue.At(length) != -1) {
        ++length;
    }
    return length;
}

// -1 in both fields means no ball was found.
struct Cell {
    int32_t column = -1;
    int32_t row = -1;
};

// The top ball of the nth column (from the left) that holds any.
Cell TopBall(const GameState& state, int nth = 0) {
    // Columns are scanned left to right, and each column's lowest-numbered occupied row counts as
    // its top. nth goes down once per column that holds a ball, and the break moves on after that
    // first ball. With balls in columns 1, 4 and 6, nth 2 gives column 6; with fewer columns the
    // result is {-1, -1}.
    for (int32_t column = 0; column < Geometry::kColumns; ++column) {
        for (int32_t row = 0; row < Geometry::kRows; ++row) {
            if (state.board.Occupied(column, row)) {
                if (nth-- == 0) {
                    return {column, row};
                }
                break;
            }
        }
    }
    return {};
}

// Moves the top ball of the first column with balls into (column, row), board and all.
void MoveTopBallTo(GameState& state, int32_t column, int32_t row) {
    // Both the cell and the ball's own coordinates move, so the only fault is where the ball
    // stands, not a mismatch between board and ball.
    const Cell from = TopBall(state);
    const int16_t slot = state.board.BallAt(from.column, from.row);
    const char letter = state.board.Letter(from.column, from.row);
    state.board.Clear(from.column, from.row);
    state.board.Put(column, row, letter, slot);
    state.balls[slot].x = Geometry::ColumnX(column);
    state.balls[slot].y = Geometry::RowY(row);
}

// A real game (idle: no keys) until the moment is ready: some balls on the board, two
// in the queue (so one still rolls on the lane), or a frame that found a word and left
// a ball on the board.
bool Settled(const GameState& state, int32_t /*wordsBefore*/) {
    // The clock must be past 30000, and at least three columns must hold balls, since
    // TopBall(state, 2) needs a third; the second queued ball must still be left of the board's
    // edge.
    return state.clock.elapsed > 30000 && QueueLength(state.queue) >= 2 &&
           TopBall(state, 2).column >= 0 && state.balls[state.queue.At(1)].x < Geometry::kBoardLeft;
}
// wordsBefore is the count at the previous frame's end, so this holds on the frame in which a word
// was counted.
bool WordFound(const GameState& state, int32_t wordsBefore) {
    return state.wordCount > wordsBefore && TopBall(state).column >= 0;
}

struct Fault {
    const char* name;
    bool inFrame;  // planted at the frame's end, before the checker sees it; else after the turn
    // Checked at each frame's end until it holds; the fault is then planted once through
    // Game::Setup.
    bool (*ready)(const GameState& state, int32_t wordsBefore);
    std::function<void(GameState&)> plant;
    // Must appear among the reported violations; other checks may be reported with it.
    Check expected;
};

// Listens to every frame so the fault goes in at the first ready moment, and passes every frame
// and turn on to the checker.
class FaultBench final : public FrameListener {
  public:
    explicit FaultBench(const Fault& fault) : fault_(fault) {}

    // The checks reported once the fault is planted; none may be reported before.
    std::vector<Check> Run() {
        // Ten minutes of ticks caps a game whose ready moment never comes.
        constexpr uint32_t kLastTick = 10 * 60 * 1000;
        game_.Words() = ShippedWords();
        game_.SetFrameListener(this);
        game_.Start(0);
        // Jumping to WakeTick skips idle time, and the max with tick + 1 keeps the loop moving
        // even when WakeTick is not ahead of tick.
        for (uint32_t tick = 0; tick < kLastTick && game_.Running();
             tick = std::max(tick + 1, game_.WakeTick())) {
            const TurnReport& report = game_.Turn(tick);
            // After-turn faults go in here, once: planted_ is already set, so the loop breaks
            // after this turn.
            if (plantAfterTurn_) {
                fault_.plant(game_.Setup());
            }
            // The checker sees the turn the fault went into, so its violation is recorded before
            // the loop stops.
            checker_.TurnEnded(game_, report);
            if (planted_) {
                break;
            }
            // Any violation before planting means the checker flagged an untouched game, which
            // fails the test.
            EXPECT_EQ(checker_.ViolationCount(), 0)
                << "before planting, at " << tick << " ms: " << checker_.Violations().front().text;
        }
        EXPECT_TRUE(planted_) << "the game never got ready for the fault";
        // Only the checks are returned; a fault counts as caught if its check is among them.
        std::vector<Check> checks;
        for (const GameChecker::Violation& violation : checker_.Violations()) {
            checks.push_back(violation.check);
        }
        return checks;
    }

    void FrameEnded(const Game& game, const TurnReport& report) override {
        // Readiness is judged against the previous frame's word count, which is why wordsBefore_
        // is updated only afterwards.
        if (!planted_ && fault_.ready(game.State(), wordsBefore_)) {
            planted_ = true;
            if (fault_.inFrame) {
                // In-frame faults go in before checker_.FrameEnded below, so the checker sees them
                // in this same frame.
                fault_.plant(game_.Setup());
            } else {
                plantAfterTurn_ = true;
            }
        }
        wordsBefore_ = game.State().wordCount;
        checker_.FrameEnded(game, report);
    }

  private:
    // Held by reference, so the fault must outlive the bench; the entries from Faults() are
    // static.
    const Fault& fault_;
    AlwaysPictures pictures_;
    // A fixed seed, so each run of a fault plays the same game up to its planting.
    SeededRandom random_{3};
    // pictures_ and random_ are declared before game_, so they are built before it is built from
    // them.
    Game game_{pictures_, random_};
    GameChecker checker_{ShippedWords()};
    int32_t wordsBefore_ = 0;
    bool planted_ = false;
    bool plantAfterTurn_ = false;
};

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"queue entry twice", false, Settled,
         [](GameState& s) { s.queue.Set(QueueLength(s.queue), s.queue.At(0)); }, Check::kQueue},
        {"queue entry after a gap", false, Settled,
         [](GameState& s) {
             // Writing one past the length leaves a -1 gap before the new entry, which names a
             // ball resting on the board.
             const Cell top = TopBall(s);
             s.queue.Set(QueueLength(s.queue) + 1, s.board.BallAt(top.column, top.row));
         },
         Check::kQueue},
        {"queue entry with no live ball", false, Settled,
         [](GameState& s) { s.queue.Set(QueueLength(s.queue), GameState::kSlots - 1); },
         Check::kQueue},
        {"queue out of spawn order", false, Settled,
         [](GameState& s) {
             // Swapping the first two entries and moving activeBall to the new head keeps the
             // active-ball check satisfied, so only the order is wrong.
             const int16_t head = s.queue.At(0);
             s.queue.Set(0, s.queue.At(1));
             s.queue.Set(1, head);
             s.activeBall = s.queue.At(0);
         },
         Check::kQueueOrder},
        {"rolling ball left out of the queue", false, Settled,
         [](GameState& s) { s.queue.Remove(s.queue.At(1)); }, Check::kUnqueued},
        {"steered ball behind the head", false, Settled,
         [](GameState& s) { s.activeBall = s.queue.At(1); }, Check::kActiveBall},
        {"no steered ball with a queue", false, Settled, [](GameState& s) { s.activeBall = -1; },
         Check::kActiveBall},
        {"cell names another ball", true, Settled,
         [](GameState& s) {
             // The first column's top cell keeps its letter but names the second column's top
             // ball.
             const Cell first = TopBall(s);
             const Cell second = TopBall(s, 1);
             s.board.Put(first.column, first.row, s.board.Letter(first.column, first.row),
                         s.board.BallAt(second.column, second.row));
         },
         Check::kBoardPlace},
        {"cell holds another letter", false, Settled,
         [](GameState& s) {
             const Cell top = TopBall(s);
             const char letter = s.board.Letter(top.column, top.row);
             // Q or Z is chosen so the new letter always differs from the old one.
             s.board.Put(top.column, top.row, letter == 'Q' ? 'Z' : 'Q',
                         s.board.BallAt(top.column, top.row));
         },
         Check::kBoardLetter},
        {"ball named by a cell stands beside it", true, Settled,
         [](GameState& s) {
             const Cell top = TopBall(s);
             // One unit to the side of the cell that names it.
             s.balls[s.board.BallAt(top.column, top.row)].x += 1;
         },
         Check::kBoardPlace},
        {"resting ball no cell names", false, Settled,
         [](GameState& s) {
             const Cell top = TopBall(s);
             // The ball stays at rest where it was, but no cell names it any more.
             s.board.Clear(top.column, top.row);
         },
         Check::kOffBoard},
        {"score with no word", false, Settled, [](GameState& s) { s.score += 5; }, Check::kScore},
        {"word count with no word", false, Settled, [](GameState& s) { ++s.wordCount; },
         Check::kScore},
        {"word counted, no ball sent to the display", true, Settled,
         [](GameState& s) {
             // Count and score rise together by a real word's value, so only the absent ball on
             // the display is wrong.
             ++s.wordCount;
             s.score += WordValue("CAT");
         },
         Check::kWords},
        {"ball sent to the display in no word", true, WordFound,
         [](GameState& s) {
             const Cell top = TopBall(s);
             // The ball gets a display place while still on the board and in no word.
             Ball& ball = s.balls[s.board.BallAt(top.column, top.row)];
             ball.parkX = 300;
             ball.parkY = 200;
         },
         Check::kWords},
        {"word scored at another value", true, WordFound, [](GameState& s) { s.score += 1; },
         Check::kScore},
        {"spawn interval off the pace", false, Settled,
         [](GameState& s) { s.spawnInterval -= 200; }, Check::kPace},
        {"frame spacing off the pace", false, Settled,
         [](GameState& s) { s.clock.nextUpdate += 1; }, Check::kPace},
        {"next spawn moved", false, Settled, [](GameState& s) { s.clock.nextSpawn += 7; },
         Check::kTiming},
        {"column 0, row 1 taken and no GAME OVER", false, Settled,
         [](GameState& s) { MoveTopBallTo(s, 0, 1); }, Check::kGameOver},
        {"column 0, row 0 taken and the game goes on", false, Settled,
         [](GameState& s) { MoveTopBallTo(s, 0, 0); }, Check::kGameEnd},
    };
    return faults;
}

// Parameterised by index into Faults().
class PlantedFault : public testing::TestWithParam<std::size_t> {};

TEST_P(PlantedFault, IsReported) {
    const Fault& fault = Faults()[GetParam()];
    FaultBench bench(fault);
    const std::vector<Check> checks = bench.Run();
    EXPECT_NE(std::find(checks.begin(), checks.end(), fault.expected), checks.end())
        << fault.name << ": expected a '" << GameChecker::Name(fault.expected) << "' violation";
}

// Test names come from the fault names with every non-alphanumeric character made '_', as
// googletest takes only letters, digits and underscores there; "queue entry twice" becomes
// queue_entry_twice.
INSTANTIATE_TEST_SUITE_P(Checks, PlantedFault, testing::Range<std::size_t>(0, Faults().size()),
                         [](const testing::TestParamInfo<std::size_t>& param) {
                             std::string name = Faults()[param.param].name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     // The cast to unsigned char keeps std::isalnum defined for
                                     // bytes above 127.
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

// A ball that reaches a taken cell with every cell above it taken keeps that cell, and
// the ball it covers is no longer on the board: counted, not reported.
TEST(GameChecker, CountsLandingThatKeepsItsCell) {
    AlwaysPictures pictures;
    SeededRandom random(1);
    Game game(pictures, random);
    WordList noWords;
    // The only text in the list is ZZZZZZZ, so a column of O balls forms no word and nothing
    // leaves the board.
    noWords.LoadFromText("ZZZZZZZ");
    game.Words() = noWords;
    GameChecker checker(noWords);
    game.SetFrameListener(&checker);
    game.Start(0);
    GameState& state = game.Setup();
    constexpr int32_t kColumn = 3;
    // Column 3 is filled from row 0 through kLastWordRow with balls at rest, each put on the board
    // and taken off the queue as a resting ball is.
    for (int32_t row = 0; row <= Geometry::kLastWordRow; ++row) {
        game.SpawnBall('o', Geometry::ColumnX(kColumn), Geometry::RowY(row));
        const auto slot = static_cast<int16_t>(state.lastBall);
        state.balls[slot].speedY = 0;
        state.board.Put(kColumn, row, 'O', slot);
        state.queue.Remove(slot);
    }
    // One more ball falling inside the column's sixth ball.
    game.SpawnBall('x', Geometry::ColumnX(kColumn), Geometry::RowY(5));
    const auto falling = static_cast<int16_t>(state.lastBall);
    state.balls[falling].speedY = 2;
    // The falling ball is left as the queue's head and made the steered one, so the active-ball
    // check holds.
    state.activeBall = state.queue.Head();
    // An empty report first confirms that the built state passes every check before any frame
    // runs.
    checker.TurnEnded(game, TurnReport{});
    ASSERT_EQ(checker.ViolationCount(), 0) << checker.Violations().front().text;

    game.RunFrame(1);
    // The falling ball now owns row 5's cell, and the ball it covered is off the board.
    EXPECT_EQ(state.board.BallAt(kColumn, 5), falling);
    EXPECT_EQ(checker.LandingKeepsCell(), 1);
    EXPECT_EQ(checker.ViolationCount(), 0) << checker.Violations().front().text;
}

// Keys: while paused every key only resumes; otherwise Escape ends the game, an arrow
// steers and any other key pauses.
TEST(GameChecker, ReportsKeysThatDoNotDoTheirPart) {
    // pausedAfter is the state the key left, ended whether it ended the game, and fault whether
    // the checker must report it.
    struct KeyCase {
        int16_t key;
        bool wasPaused;
        bool pausedAfter;
        bool ended;
        bool fault;
    };
    const KeyCase cases[] = {
        {Keys::kLeft, false, false, false, false},
        {Keys::kLeft, false, true, false, true},
        {80, false, true, false, false},
        {80, false, false, false, true},
        {Keys::kEscape, true, false, false, false},
        {Keys::kEscape, true, false, true, true},
        {Keys::kDown, true, true, false, true},
        {Keys::kEscape, false, false, false, true},
    };
    for (const KeyCase& c : cases) {
        AlwaysPictures pictures;
        SeededRandom random(1);
        Game game(pictures, random);
        GameChecker checker(ShippedWords());
        // A fresh game and checker per case, so one case's violation never counts in the next.
        game.Start(0);
        // The key is never sent to the game; the state it would have left is set directly and the
        // checker judges that against wasPaused and ended.
        game.Setup().paused = c.pausedAfter;
        checker.KeyPressed(game, c.key, c.wasPaused, c.ended);
        EXPECT_EQ(checker.ViolationCount(), c.fault ? 1 : 0)
            << "key " << c.key << (c.wasPaused ? " while paused" : "");
    }
}

}  // namespace
