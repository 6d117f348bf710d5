#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "display/Sprite.h"
#include "tests/support/FakeGameHost.h"

namespace {

constexpr int kBottomRow = 12;

class WordDetectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.Dictionary.LoadFromText("act\ncat\ndog\neel\njukebox\nquiz\ntea\nwords\n");
        form.DictionaryCount = form.Dictionary.Count();
        form.LastBall = -1;
        form.BallQueue.fill(-1);
        form.SpawnInterval = 2800;
    }

    // A ball resting in the cell, in a new slot; '.' leaves the cell empty.
    int16_t Put(int column, int row, char letter) {
        if (letter == '.') {
            return -1;
        }
        const auto slot = static_cast<int16_t>(++form.LastBall);
        auto ball = std::make_unique<Sprite>();
        ball->x(column < 7 ? 470 + 40 * column : 759);
        ball->Y(80 + 40 * row);
        form.Balls[slot] = std::move(ball);
        form.BallState[slot] = 1;
        form.BallLetter[slot] = letter;
        form.Board[column][row] = letter;
        form.BoardBall[column][row] = slot;
        return slot;
    }

    // Letters left to right from firstColumn; returns their slots.
    std::vector<int16_t> PutAcross(int row, int firstColumn, const std::string& letters) {
        std::vector<int16_t> slots;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            slots.push_back(Put(firstColumn + static_cast<int>(k), row, letters[k]));
        }
        return slots;
    }

    // Letters top to bottom from firstRow; returns their slots.
    std::vector<int16_t> PutDown(int column, int firstRow, const std::string& letters) {
        std::vector<int16_t> slots;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            slots.push_back(Put(column, firstRow + static_cast<int>(k), letters[k]));
        }
        return slots;
    }

    // The slots queued in this order; the first is the active ball, with a drop pending.
    void Queue(const std::vector<int16_t>& slots) {
        form.BallQueue.fill(-1);
        std::copy(slots.begin(), slots.end(), form.BallQueue.begin());
        form.ActiveBall = slots.front();
        form.DropNow = true;
    }

    // The filled entries of BallQueue; every entry after them must be empty.
    std::vector<int16_t> Queued() const {
        std::vector<int16_t> slots;
        std::size_t i = 0;
        for (; i < form.BallQueue.size() && form.BallQueue[i] != -1; ++i) {
            slots.push_back(form.BallQueue[i]);
        }
        for (; i < form.BallQueue.size(); ++i) {
            EXPECT_EQ(form.BallQueue[i], -1) << "entry " << i << " after an empty one";
        }
        return slots;
    }

    void Land(int column, int row) {
        int16_t dropY = static_cast<int16_t>(row);
        form.CHECKFORWORD(static_cast<int16_t>(column), dropY);
        EXPECT_EQ(dropY, row) << "CHECKFORWORD must not change the landing row";
    }

    // The row, columns 0 to 7, '.' for an empty cell.
    std::string RowText(int row) const {
        std::string text;
        for (int column = 0; column < FormMain::kColumns; ++column) {
            const char letter = form.Board[column][row];
            text.push_back(letter == FormMain::kEmptyCell ? '.' : letter);
        }
        return text;
    }

    // The column, rows 0 to 13, '.' for an empty cell.
    std::string ColumnText(int column) const {
        std::string text;
        for (int row = 0; row < FormMain::kRows; ++row) {
            const char letter = form.Board[column][row];
            text.push_back(letter == FormMain::kEmptyCell ? '.' : letter);
        }
        return text;
    }

    // The word's balls sit in the display, last letter at x 300, and are out of the board.
    void ExpectParked(const std::vector<int16_t>& slots, int16_t state) {
        const int length = static_cast<int>(slots.size());
        for (int k = 0; k < length; ++k) {
            const int16_t slot = slots[static_cast<std::size_t>(k)];
            EXPECT_EQ(form.BallParkX[slot], 300 - 40 * (length - 1 - k)) << "letter " << k;
            EXPECT_EQ(form.BallParkY[slot], 200) << "letter " << k;
            EXPECT_EQ(form.BallState[slot], state) << "letter " << k;
        }
    }

    FakeGameHost host;
    FormMain form{host};
};

TEST_F(WordDetectionTest, AcrossWordLeavesForTheDisplayAndReleasesTheBallsAbove) {
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    const int16_t onC = Put(4, 11, 'X');
    const int16_t onA1 = Put(5, 11, 'Y');
    const int16_t onA3 = Put(5, 9, 'Z');  // a gap below it: still released
    const int16_t bystander = Put(3, 11, 'Q');
    Land(6, kBottomRow);

    ExpectParked(cat, 2);
    EXPECT_EQ(RowText(kBottomRow), "........");
    for (int16_t slot : {onC, onA1, onA3}) {
        EXPECT_EQ(form.Balls[slot]->SpeedY(), 2) << slot;
        EXPECT_EQ(form.BallState[slot], 1) << slot;  // they land again and are looked at then
        EXPECT_EQ(form.BallParkX[slot], 0) << slot;
    }
    EXPECT_EQ(ColumnText(4), "..............");
    EXPECT_EQ(ColumnText(5), "..............");
    EXPECT_EQ(form.Board[3][11], 'Q');
    EXPECT_EQ(form.Balls[bystander]->SpeedY(), 0);
    for (int16_t slot : cat) {
        EXPECT_EQ(form.Balls[slot]->SpeedY(), 0) << "the word's own balls are not released";
    }
    EXPECT_EQ(form.Score, 14);
    EXPECT_EQ(form.WordCount, 1);
}

TEST_F(WordDetectionTest, SevenLetterWordFillsTheDisplayFromX60) {
    const auto word = PutAcross(kBottomRow, 0, "JUKEBOX");
    Land(3, kBottomRow);
    ExpectParked(word, 2);
    EXPECT_EQ(form.BallParkX[word[0]], 60);
    EXPECT_EQ(form.Score, 768);
    EXPECT_EQ(form.WordCount, 1);
}

TEST_F(WordDetectionTest, AfterAThreeLetterWordTheAcrossScanGoesOnAndTakesASecondWord) {
    const auto dog = PutAcross(kBottomRow, 0, "DOG");
    Put(3, kBottomRow, 'X');
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    Land(3, kBottomRow);

    EXPECT_EQ(RowText(kBottomRow), "...X....");
    ExpectParked(cat, 3);  // retired by the second word
    ExpectParked(dog, 2);  // the one in the display
    EXPECT_EQ(form.Score, 14 + 20);
    EXPECT_EQ(form.WordCount, 2);
}

// Kept on purpose: after a longer word only the remaining 3-letter windows of the same
// scan are tried, so CAT left of QUIZ is not taken (docs/QUIRKS.md, Words and scoring).
TEST_F(WordDetectionTest, AfterALongerWordOnlyTheRemainingThreeLetterWindowsAreTried) {
    PutAcross(kBottomRow, 0, "CAT");
    const auto quiz = PutAcross(kBottomRow, 3, "QUIZ");
    Land(6, kBottomRow);
    EXPECT_EQ(RowText(kBottomRow), "CAT.....");
    ExpectParked(quiz, 2);
    EXPECT_EQ(form.Score, 80);
    EXPECT_EQ(form.WordCount, 1);
}

TEST_F(WordDetectionTest, TheDiscardColumnNeverTakesPartInAWord) {
    PutAcross(kBottomRow, 5, "CAT");  // T in column 7
    Land(7, kBottomRow);
    PutDown(7, 9, "CAT");  // rows 9 to 11 of column 7, above the T
    Land(7, 9);
    EXPECT_EQ(RowText(kBottomRow), ".....CAT");
    EXPECT_EQ(ColumnText(7), ".........CATT.");
    EXPECT_EQ(form.WordCount, 0);
    EXPECT_EQ(form.Score, 0);
}

TEST_F(WordDetectionTest, DownWordIsParkedTopToBottomAndLeavesTheBallsAboveInPlace) {
    const int16_t above = Put(2, 8, 'X');
    const auto quiz = PutDown(2, 9, "QUIZ");
    Land(2, 8);
    ExpectParked(quiz, 2);
    EXPECT_EQ(form.BallParkX[quiz[0]], 180);
    EXPECT_EQ(ColumnText(2), "........X.....");
    EXPECT_EQ(form.Balls[above]->SpeedY(), 0);
    EXPECT_EQ(form.Score, 80);
}

TEST_F(WordDetectionTest, BothPassesRunAndBothWordsAreCredited) {
    // CAT across in row 9 on top of columns 4 and 5; DOG down column 6 below the landing T.
    PutDown(4, 10, "XXX");
    PutDown(5, 10, "XXX");
    const auto dog = PutDown(6, 10, "DOG");
    const auto cat = PutAcross(9, 4, "CAT");
    form.WordCount = 8;
    form.Score = 100;
    Land(6, 9);

    ExpectParked(cat, 3);
    ExpectParked(dog, 2);
    EXPECT_EQ(ColumnText(6), "..............");
    EXPECT_EQ(form.Score, 100 + 14 + 20);
    EXPECT_EQ(form.WordCount, 10);
    EXPECT_EQ(form.SpawnInterval, 2600);  // the second word was the tenth
}

TEST_F(WordDetectionTest, DownScanTakesAThreeLetterWordAboveTheFirstWord) {
    const auto tea = PutDown(1, 7, "TEA");
    const auto cat = PutDown(1, 10, "CAT");
    Land(1, 7);
    ExpectParked(cat, 3);
    ExpectParked(tea, 2);
    EXPECT_EQ(ColumnText(1), "..............");
    EXPECT_EQ(form.Score, 14 + 8);
    EXPECT_EQ(form.WordCount, 2);
}

TEST_F(WordDetectionTest, TheSameWordFormedTwiceIsCreditedTwice) {
    PutAcross(kBottomRow, 0, "CAT");
    Land(2, kBottomRow);
    PutAcross(kBottomRow, 2, "CAT");
    Land(4, kBottomRow);
    EXPECT_EQ(form.Score, 28);
    EXPECT_EQ(form.WordCount, 2);
}

TEST_F(WordDetectionTest, AFullRowAndColumnWithoutWordsChangeNothing) {
    PutAcross(kBottomRow, 0, "XQXQXQX");
    PutDown(3, 0, "QXQXQXQXQXQX");  // rows 0 to 11 above the Q at row 12
    const auto board = form.Board;
    const auto states = form.BallState;
    Land(3, 0);
    Land(3, kBottomRow);
    EXPECT_EQ(form.Board, board);
    EXPECT_EQ(form.BallState, states);
    EXPECT_EQ(form.Score, 0);
    EXPECT_EQ(form.WordCount, 0);
}

TEST_F(WordDetectionTest, SettleWordBallsRetiresOnlyTheDisplayedWordUpToLastBall) {
    form.LastBall = 5;
    form.BallState = {};
    form.BallState[0] = 2;
    form.BallState[1] = 1;
    form.BallState[2] = 3;
    form.BallState[5] = 2;
    form.BallState[6] = 2;  // beyond LastBall: not looked at
    form.SettleWordBalls();
    EXPECT_EQ(form.BallState[0], 3);
    EXPECT_EQ(form.BallState[1], 1);
    EXPECT_EQ(form.BallState[2], 3);
    EXPECT_EQ(form.BallState[5], 3);
    EXPECT_EQ(form.BallState[6], 2);

    form.LastBall = -1;
    form.BallState[0] = 2;
    form.SettleWordBalls();
    EXPECT_EQ(form.BallState[0], 2);
}

// A ball taken into a word leaves BallQueue at once, so it can never hold the head and
// leave the player with nothing to steer.
TEST_F(WordDetectionTest, WordBallsLeaveTheQueueAndTheNextBallBecomesActive) {
    PutAcross(kBottomRow, 4, "CA");
    const int16_t landing = Put(6, kBottomRow, 'T');
    const int16_t next = Put(3, 0, 'E');  // still falling
    const int16_t last = Put(3, 1, 'E');
    Queue({landing, next, last});
    Land(6, kBottomRow);
    EXPECT_EQ(Queued(), (std::vector<int16_t>{next, last}));
    EXPECT_EQ(form.ActiveBall, next);
    EXPECT_FALSE(form.DropNow);
}

TEST_F(WordDetectionTest, WordBallsBehindTheHeadLeaveTheQueueWithoutTouchingTheActiveBall) {
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    const int16_t active = Put(3, 0, 'E');
    const int16_t behind = Put(3, 1, 'E');
    Queue({active, cat[0], behind, cat[2]});
    Land(6, kBottomRow);
    EXPECT_EQ(Queued(), (std::vector<int16_t>{active, behind}));
    EXPECT_EQ(form.ActiveBall, active);
    EXPECT_TRUE(form.DropNow);
}

TEST_F(WordDetectionTest, RemovingTheLastQueuedBallLeavesNoActiveBall) {
    Queue({4});
    form.RemoveFromQueue(4);
    EXPECT_EQ(Queued(), std::vector<int16_t>{});
    EXPECT_EQ(form.ActiveBall, -1);
    EXPECT_FALSE(form.DropNow);

    // A slot that is not queued changes nothing.
    Queue({7, 8});
    form.RemoveFromQueue(3);
    EXPECT_EQ(Queued(), (std::vector<int16_t>{7, 8}));
    EXPECT_EQ(form.ActiveBall, 7);
    EXPECT_TRUE(form.DropNow);
}

TEST_F(WordDetectionTest, RemovingFromAFullQueueEmptiesTheLastEntry) {
    for (int i = 0; i < FormMain::kQueueEntries; ++i) {
        form.BallQueue[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    }
    form.RemoveFromQueue(50);
    EXPECT_EQ(form.BallQueue[49], 49);
    EXPECT_EQ(form.BallQueue[50], 51);
    EXPECT_EQ(form.BallQueue[99], 100);
    EXPECT_EQ(form.BallQueue[100], -1);
}

TEST_F(WordDetectionTest, AnEmptyWordListFindsNothing) {
    form.Dictionary.LoadFromText("");
    PutAcross(kBottomRow, 4, "CAT");
    Land(6, kBottomRow);
    EXPECT_EQ(RowText(kBottomRow), "....CAT.");
    EXPECT_EQ(form.WordCount, 0);
}

}  // namespace
