#pragma once

#include <cstdint>
#include <string>

#include "tools/bot/GameResult.h"

class WordIndex;
class WordList;

// Plays one game headless on a virtual clock and checks every frame and every turn. The
// clock moves 1 ms after a turn that was followed by key presses, as the simulator's does
// (so a key is handed over after its turn and the next turn comes 1 ms later); otherwise
// it jumps to the next tick at which the game or the player has something due, which
// changes nothing else: a turn with nothing due does nothing.
class BotGame final {
  public:
    BotGame(const WordList& words, const WordIndex& index) : words_(words), index_(index) {}
    BotGame(const BotGame&) = delete;
    BotGame& operator=(const BotGame&) = delete;

    // One game by the named player with the seed, capped at capMs of game time.
    GameResult Play(const std::string& player, uint32_t seed, int32_t capMs) const;

  private:
    const WordList& words_;
    const WordIndex& index_;
};
