#pragma once

#include <array>
#include <cstdint>

// The balls the player will steer, in the order they were spawned: the head is the
// active ball. Filled entries come first; -1 marks an empty one.
class BallQueue final {
  public:
    static constexpr int kEntries = 101;

    BallQueue() { entries_.fill(-1); }

    int16_t Head() const { return entries_[0]; }
    int16_t At(int entry) const { return entries_[entry]; }
    // The first empty entry, -1 when the queue is full.
    int FreeEntry() const;
    void Set(int entry, int16_t slot) { entries_[entry] = slot; }
    // Drops the head; the others move up one.
    void Advance();
    // Takes slot out wherever it stands; the entries behind it move up. True when it was
    // the head.
    bool Remove(int16_t slot);

  private:
    std::array<int16_t, kEntries> entries_;
};
