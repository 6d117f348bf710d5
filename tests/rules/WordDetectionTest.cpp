// Word detection: the runs through the cell where a ball came to rest, the word's balls
// leaving for the word display and the queue, and the balls above an across word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/TestGame.h"

namespace {

constexpr int kBottomRow = 12;

class WordDetectionTest : public ::testing::Test, protected TestGame {
  protected:
    void SetUp() override {
        game.Words().LoadFromText("act\ncat\ndog\neel\njukebox\nquiz\ntea\nwords\n");
    }

    // A ball resting in the cell, in a new slot; '.' leaves the cell empty.
    int16_t Put(int column, int row, char letter) {
        if (letter == '.') {
            return -1;
        }
        const auto slot = static_cast<int16_t>(++state.lastBall);
        Ball& ball = state.balls[static_cast<size_t>(slot)];
        ball.made = true;
        ball.state = Ball::kLive;
        ball.letter = letter;
        ball.x = CellX(column);
        ball.y = Geometry::RowY(row);
        state.board.Put(column, row, letter, slot);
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
    void QueueWithDrop(const std::vector<int16_t>& slots) {
        Queue(slots);
        state.dropNow = true;
    }

    void Land(int column, int row) { game.FindWords(column, row); }

    // The row, columns 0 to 7, '.' for an empty cell.
    std::string RowText(int row) const {
        std::string text;
        for (int column = 0; column < Geometry::kColumns; ++column) {
            const char letter = state.board.Letter(column, row);
            text.push_back(letter == Board::kEmpty ? '.' : letter);
        }
        return text;
    }

    // The column, rows 0 to 13, '.' for an empty cell.
    std::string ColumnText(int column) const {
        std::string text;
        for (int row = 0; row < Geometry::kRows; ++row) {
            const char letter = state.board.Letter(column, row);
            text.push_back(letter == Board::kEmpty ? '.' : letter);
        }
        return text;
    }

    // The word's balls sit in the display, last letter at x 300, and are out of the board.
    void ExpectParked(const std::vector<int16_t>& slots, int16_t ballState) {
        const int length = static_cast<int>(slots.size());
        for (int k = 0; k < length; ++k) {
            const Ball& ball = BallIn(slots[static_cast<std::size_t>(k)]);
            EXPECT_EQ(ball.parkX, 300 - 40 * (length - 1 - k)) << "letter " << k;
            EXPECT_EQ(ball.parkY, 200) << "letter " << k;
            EXPECT_EQ(ball.state, ballState) << "letter " << k;
        }
    }

    Ball& BallIn(int16_t slot) { return state.balls[static_cast<size_t>(slot)]; }
};

TEST_F(WordDetectionTest, AcrossWordLeavesForTheDisplayAndReleasesTheBallsAbove) {
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    const int16_t onC = Put(4, 11, 'X');
    const int16_t onA1 = Put(5, 11, 'Y');
    const int16_t onA3 = Put(5, 9, 'Z');  // a gap below it: still released
    const int16_t bystander = Put(3, 11, 'Q');
    Land(6, kBottomRow);

    ExpectParked(cat, Ball::kInWord);
    EXPECT_EQ(RowText(kBottomRow), "........");
    // The released balls land again and are looked at then.
    for (int16_t slot : {onC, onA1, onA3}) {
        EXPECT_EQ(BallIn(slot).speedY, 2) << slot;
        EXPECT_EQ(BallIn(slot).state, Ball::kLive) << slot;
        EXPECT_EQ(BallIn(slot).parkX, 0) << slot;
    }
    EXPECT_EQ(ColumnText(4), "..............");
    EXPECT_EQ(ColumnText(5), "..............");
    EXPECT_EQ(state.board.Letter(3, 11), 'Q');
    EXPECT_EQ(BallIn(bystander).speedY, 0);
    for (int16_t slot : cat) {
        EXPECT_EQ(BallIn(slot).speedY, 0) << "the word's own balls are not released";
    }
    EXPECT_EQ(state.score, 14);
    EXPECT_EQ(state.wordCount, 1);
}

TEST_F(WordDetectionTest, SevenLetterWordFillsTheDisplayFromX60) {
    const auto word = PutAcross(kBottomRow, 0, "JUKEBOX");
    Land(3, kBottomRow);
    ExpectParked(word, Ball::kInWord);
    EXPECT_EQ(BallIn(word[0]).parkX, 60);
    EXPECT_EQ(state.score, 768);
    EXPECT_EQ(state.wordCount, 1);
}

TEST_F(WordDetectionTest, AfterAThreeLetterWordTheAcrossScanGoesOnAndTakesASecondWord) {
    const auto dog = PutAcross(kBottomRow, 0, "DOG");
    Put(3, kBottomRow, 'X');
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    Land(3, kBottomRow);

    EXPECT_EQ(RowText(kBottomRow), "...X....");
    ExpectParked(cat, Ball::kToBlank);  // retired by the second word
    ExpectParked(dog, Ball::kInWord);   // the one in the display
    EXPECT_EQ(state.score, 14 + 20);
    EXPECT_EQ(state.wordCount, 2);
}

// Kept on purpose: after a longer word only the remaining 3-letter runs of the same scan
// are tried, so CAT left of QUIZ is not taken (docs/QUIRKS.md, Words and scoring).
TEST_F(WordDetectionTest, AfterALongerWordOnlyTheRemainingThreeLetterRunsAreTried) {
    PutAcross(kBottomRow, 0, "CAT");
    const auto quiz = PutAcross(kBottomRow, 3, "QUIZ");
    Land(6, kBottomRow);
    EXPECT_EQ(RowText(kBottomRow), "CAT.....");
    ExpectParked(quiz, Ball::kInWord);
    EXPECT_EQ(state.score, 80);
    EXPECT_EQ(state.wordCount, 1);
}

TEST_F(WordDetectionTest, TheDiscardColumnNeverTakesPartInAWord) {
    PutAcross(kBottomRow, 5, "CAT");  // T in column 7
    Land(7, kBottomRow);
    PutDown(7, 9, "CAT");  // rows 9 to 11 of column 7, above the T
    Land(7, 9);
    EXPECT_EQ(RowText(kBottomRow), ".....CAT");
    EXPECT_EQ(ColumnText(7), ".........CATT.");
    EXPECT_EQ(state.wordCount, 0);
    EXPECT_EQ(state.score, 0);
}

TEST_F(WordDetectionTest, DownWordIsParkedTopToBottomAndLeavesTheBallsAboveInPlace) {
    const int16_t above = Put(2, 8, 'X');
    const auto quiz = PutDown(2, 9, "QUIZ");
    Land(2, 8);
    ExpectParked(quiz, Ball::kInWord);
    EXPECT_EQ(BallIn(quiz[0]).parkX, 180);
    EXPECT_EQ(ColumnText(2), "........X.....");
    EXPECT_EQ(BallIn(above).speedY, 0);
    EXPECT_EQ(state.score, 80);
}

TEST_F(WordDetectionTest, BothPassesRunAndBothWordsAreCredited) {
    // CAT across in row 9 on top of columns 4 and 5; DOG down column 6 below the landing T.
    PutDown(4, 10, "XXX");
    PutDown(5, 10, "XXX");
    const auto dog = PutDown(6, 10, "DOG");
    const auto cat = PutAcross(9, 4, "CAT");
    state.wordCount = 8;
    state.score = 100;
    Land(6, 9);

    ExpectParked(cat, Ball::kToBlank);
    ExpectParked(dog, Ball::kInWord);
    EXPECT_EQ(ColumnText(6), "..............");
    EXPECT_EQ(state.score, 100 + 14 + 20);
    EXPECT_EQ(state.wordCount, 10);
    EXPECT_EQ(state.spawnInterval, 2600);  // the second word was the tenth
}

TEST_F(WordDetectionTest, DownScanTakesAThreeLetterWordAboveTheFirstWord) {
    const auto tea = PutDown(1, 7, "TEA");
    const auto cat = PutDown(1, 10, "CAT");
    Land(1, 7);
    ExpectParked(cat, Ball::kToBlank);
    ExpectParked(tea, Ball::kInWord);
    EXPECT_EQ(ColumnText(1), "..............");
    EXPECT_EQ(state.score, 14 + 8);
    EXPECT_EQ(state.wordCount, 2);
}

TEST_F(WordDetectionTest, TheSameWordFormedTwiceIsCreditedTwice) {
    PutAcross(kBottomRow, 0, "CAT");
    Land(2, kBottomRow);
    PutAcross(kBottomRow, 2, "CAT");
    Land(4, kBottomRow);
    EXPECT_EQ(state.score, 28);
    EXPECT_EQ(state.wordCount, 2);
}

TEST_F(WordDetectionTest, AFullRowAndColumnWithoutWordsChangeNothing) {
    PutAcross(kBottomRow, 0, "XQXQXQX");
    PutDown(3, 0, "QXQXQXQXQXQX");  // rows 0 to 11 above the Q at row 12
    const auto snapshot = [this] {
        std::string text;
        for (int column = 0; column < Geometry::kColumns; ++column) {
            text += ColumnText(column);
            for (int row = 0; row < Geometry::kRows; ++row) {
                text += std::to_string(state.board.BallAt(column, row)) + ",";
            }
        }
        for (const Ball& ball : state.balls) {
            text += std::to_string(ball.state);
        }
        return text;
    };
    const std::string before = snapshot();
    Land(3, 0);
    Land(3, kBottomRow);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.wordCount, 0);
}

// A new word retires the one in the display: only balls up to the last slot taken.
TEST_F(WordDetectionTest, ANewWordRetiresOnlyTheDisplayedWordUpToLastBall) {
    const auto cat = PutAcross(kBottomRow, 4, "CAT");  // slots 0 to 2
    const int16_t states[] = {Ball::kInWord, Ball::kLive, Ball::kToBlank, Ball::kInWord};
    for (int16_t slot = 3; slot <= 6; ++slot) {
        BallIn(slot).state = states[slot - 3];  // slot 6 lies beyond the last slot taken
    }
    state.lastBall = 5;
    Land(6, kBottomRow);
    EXPECT_EQ(BallIn(3).state, Ball::kToBlank);
    EXPECT_EQ(BallIn(4).state, Ball::kLive);
    EXPECT_EQ(BallIn(5).state, Ball::kToBlank);
    EXPECT_EQ(BallIn(6).state, Ball::kInWord);
    ExpectParked(cat, Ball::kInWord);

    // With no slot taken yet, nothing is retired.
    PutAcross(kBottomRow, 4, "CAT");
    BallIn(0).state = Ball::kInWord;
    state.lastBall = -1;
    Land(6, kBottomRow);
    EXPECT_EQ(BallIn(0).state, Ball::kInWord);
}

// A ball taken into a word leaves the queue at once, so it can never hold the head and
// leave the player with nothing to steer.
TEST_F(WordDetectionTest, WordBallsLeaveTheQueueAndTheNextBallBecomesActive) {
    PutAcross(kBottomRow, 4, "CA");
    const int16_t landing = Put(6, kBottomRow, 'T');
    const int16_t next = Put(3, 0, 'E');  // still falling
    const int16_t last = Put(3, 1, 'E');
    QueueWithDrop({landing, next, last});
    Land(6, kBottomRow);
    EXPECT_EQ(Queued(state.queue), (std::vector<int16_t>{next, last}));
    EXPECT_EQ(state.activeBall, next);
    EXPECT_FALSE(state.dropNow);
}

TEST_F(WordDetectionTest, WordBallsBehindTheHeadLeaveTheQueueWithoutTouchingTheActiveBall) {
    const auto cat = PutAcross(kBottomRow, 4, "CAT");
    const int16_t active = Put(3, 0, 'E');
    const int16_t behind = Put(3, 1, 'E');
    QueueWithDrop({active, cat[0], behind, cat[2]});
    Land(6, kBottomRow);
    EXPECT_EQ(Queued(state.queue), (std::vector<int16_t>{active, behind}));
    EXPECT_EQ(state.activeBall, active);
    EXPECT_TRUE(state.dropNow);
}

TEST_F(WordDetectionTest, AnEmptyWordListFindsNothing) {
    game.Words().LoadFromText("");
    PutAcross(kBottomRow, 4, "CAT");
    Land(6, kBottomRow);
    EXPECT_EQ(RowText(kBottomRow), "....CAT.");
    EXPECT_EQ(state.wordCount, 0);
}

}  // namespace
