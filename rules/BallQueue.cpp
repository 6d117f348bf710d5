/*
 * Advance and Remove keep filled entries ahead of the empty ones (-1), so FreeEntry's first -1 is
 * where the next spawned ball goes.
 */
#include "rules/BallQueue.h"

int BallQueue::FreeEntry() const {
    for (int entry = 0; entry < kEntries; ++entry) {
        if (entries_[entry] == -1) {
            return entry;
        }
    }
    return -1;
}

void BallQueue::Advance() {
    for (int i = 1; i < kEntries; ++i) {
        entries_[i - 1] = entries_[i];
    }
    entries_[kEntries - 1] = -1;
}

bool BallQueue::Remove(int16_t slot) {
    if (slot < 0) {
        return false;
    }
    bool wasHead = false;
    int kept = 0;
    for (int i = 0; i < kEntries; ++i) {
        if (entries_[i] == slot) {
            // Every copy of slot is dropped, and the result is true if any of them stood at index
            // 0.
            wasHead = wasHead || i == 0;
            continue;
        }
        entries_[kept++] = entries_[i];
    }
    for (int i = kept; i < kEntries; ++i) {
        entries_[i] = -1;
    }
    return wasHead;
}
