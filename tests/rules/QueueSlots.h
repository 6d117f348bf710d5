#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/BallQueue.h"

// A queue holding these slots in this order.
inline BallQueue QueueOf(const std::vector<int16_t>& slots) {
    BallQueue queue;
    for (std::size_t entry = 0; entry < slots.size(); ++entry) {
        queue.Set(static_cast<int>(entry), slots[entry]);
    }
    return queue;
}

// The filled entries of the queue; every entry after them must be empty.
inline std::vector<int16_t> Queued(const BallQueue& queue) {
    std::vector<int16_t> slots;
    int entry = 0;
    for (; entry < BallQueue::kEntries && queue.At(entry) != -1; ++entry) {
        slots.push_back(queue.At(entry));
    }
    for (; entry < BallQueue::kEntries; ++entry) {
        EXPECT_EQ(queue.At(entry), -1) << "entry " << entry << " after an empty one";
    }
    return slots;
}
