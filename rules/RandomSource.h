#pragma once

// Where spawning gets its chances: uniform single-precision draws in [0, 1), and the
// second of the minute of the time of day, which decides how many draws are thrown away
// before each spawn.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    virtual float Draw() = 0;
    virtual int SecondOfMinute() = 0;
};
