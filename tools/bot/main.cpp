// wordtumbler-bot: plays many games of the rules headless, with bots, and checks every
// frame of every game (GameChecker says what is checked). Prints a line per game (not
// with --quiet), every violation with the seed that replays it, and the run's figures;
// exits 0 only when no check failed, 1 when one did, 2 on a bad argument.
//
// The long run, 10,000 games of the five players in turn (about ten minutes of one core;
// run it at low priority on a shared machine):
//
//     nice -n 19 build/bin/wordtumbler-bot --data build/program --games 10000 --seed 1 --quiet
//
// A short run is the ctest test bot_games (label "bot").

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/WordList.h"
#include "tools/bot/BotGame.h"
#include "tools/bot/BotOptions.h"
#include "tools/bot/BotTotals.h"
#include "tools/bot/GameResult.h"
#include "tools/bot/WordIndex.h"

namespace {

constexpr double kMsPerMinute = 60000.0;

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseBotArgs(args, error);
    if (!options) {
        std::cerr << "wordtumbler-bot: " << error << '\n' << kBotUsage << '\n';
        return 2;
    }
    WordList words;
    try {
        words.Load((std::filesystem::path(options->dataDir) / "dictionaryout.txt").string());
    } catch (const std::runtime_error& failure) {
        std::cerr << "wordtumbler-bot: " << failure.what() << '\n';
        return 2;
    }
    const WordIndex index(words);
    const BotGame bot(words, index);
    const auto capMs = static_cast<int32_t>(options->minutes * kMsPerMinute);
    BotTotals totals;
    for (int64_t game = 0; game < options->games; ++game) {
        const auto seed = static_cast<uint32_t>(options->seed + static_cast<uint64_t>(game));
        const std::string& player =
            options->players[static_cast<std::size_t>(game) % options->players.size()];
        const GameResult result = bot.Play(player, seed, capMs);
        totals.Add(result);
        if (!options->quiet) {
            BotTotals::PrintGame(std::cout, result);
        }
        BotTotals::PrintViolations(std::cout, result);
    }
    totals.Print(std::cout);
    return totals.Violations() == 0 ? 0 : 1;
}
