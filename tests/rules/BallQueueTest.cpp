// The steering queue: the head leaves when the active ball lands, and a ball taken into
// a word leaves wherever it stands.

#include <gtest/gtest.h>

#include <vector>

#include "rules/BallQueue.h"
#include "tests/rules/QueueSlots.h"

namespace {

TEST(BallQueueTest, AdvanceMovesTheNextBallToTheHead) {
    BallQueue queue = QueueOf({3, 5, 9});
    queue.Set(100, 7);
    queue.Advance();
    EXPECT_EQ(queue.Head(), 5);
    EXPECT_EQ(queue.At(1), 9);
    EXPECT_EQ(queue.At(99), 7);
    EXPECT_EQ(queue.At(100), -1);
}

TEST(BallQueueTest, RemovingTheLastQueuedBallLeavesNoHead) {
    BallQueue queue = QueueOf({4});
    EXPECT_TRUE(queue.Remove(4));
    EXPECT_EQ(Queued(queue), std::vector<int16_t>{});
    EXPECT_EQ(queue.Head(), -1);

    // A slot that is not queued changes nothing.
    queue = QueueOf({7, 8});
    EXPECT_FALSE(queue.Remove(3));
    EXPECT_EQ(Queued(queue), (std::vector<int16_t>{7, 8}));
    EXPECT_EQ(queue.Head(), 7);
}

TEST(BallQueueTest, RemovingFromAFullQueueEmptiesTheLastEntry) {
    BallQueue queue;
    for (int entry = 0; entry < BallQueue::kEntries; ++entry) {
        queue.Set(entry, static_cast<int16_t>(entry));
    }
    EXPECT_FALSE(queue.Remove(50));
    EXPECT_EQ(queue.At(49), 49);
    EXPECT_EQ(queue.At(50), 51);
    EXPECT_EQ(queue.At(99), 100);
    EXPECT_EQ(queue.At(100), -1);
}

}  // namespace
