/*
 * Hands out draws in order, wrapping to the first; with no draws it gives 0.
 */
#include "tools/sim/SimRandom.h"

float SimRandom::Draw() {
    if (draws_.empty()) {
        return 0.0f;
    }
    const float value = draws_[next_];
    next_ = (next_ + 1) % draws_.size();
    return value;
}
