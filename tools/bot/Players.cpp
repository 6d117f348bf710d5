/*
 * Maps a player's name to a new bot for one game; the seeded bots get the game's seed XORed with a
 * fixed mix, so one seed still replays the whole game while their draws differ from the game's
 * own.
 */
#include "tools/bot/Players.h"

#include <stdexcept>

#include "tools/bot/DropPlayer.h"
#include "tools/bot/IdlePlayer.h"
#include "tools/bot/PausePlayer.h"
#include "tools/bot/RandomPlayer.h"
#include "tools/bot/WordPlayer.h"

namespace {

// The players' own chances differ from the game's, drawn from the same seed.
constexpr uint32_t kPlayerSeedMix = 0x9E3779B9u;

}  // namespace

bool KnownPlayer(const std::string& name) {
    return name == "word" || name == "random" || name == "idle" || name == "pause" ||
           name == "drop";
}

std::unique_ptr<Player> MakePlayer(const std::string& name, uint32_t seed, const WordIndex& index) {
    const uint32_t playerSeed = seed ^ kPlayerSeedMix;
    if (name == "word") {
        return std::make_unique<WordPlayer>(index);
    }
    if (name == "random") {
        return std::make_unique<RandomPlayer>(playerSeed);
    }
    if (name == "idle") {
        return std::make_unique<IdlePlayer>();
    }
    if (name == "pause") {
        return std::make_unique<PausePlayer>(playerSeed);
    }
    if (name == "drop") {
        return std::make_unique<DropPlayer>(playerSeed);
    }
    // Any name KnownPlayer rejects ends here; both functions must list the same five names.
    throw std::invalid_argument("no player named " + name);
}
