#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Player;
class WordIndex;

// The players by name: word, random, idle, pause, drop.
bool KnownPlayer(const std::string& name);
// A new player for one game; index is needed by the word player only.
std::unique_ptr<Player> MakePlayer(const std::string& name, uint32_t seed, const WordIndex& index);
