/*
 * Turns the bot's command line into a BotOptions, starting from the struct's defaults and changing
 * only the flags that are given. ParseBotArgs walks the arguments in order and takes the argument
 * after each flag as its value. Numbers go through ReadNumber, which accepts a value only when all
 * of its text is the number. The players list goes through ReadPlayers, which expands each weight
 * into repeated entries. The first bad argument stops the parse with a message in error; --data is
 * checked only after all arguments are read, since it has no default.
 */
#include "tools/bot/BotOptions.h"

#include <charconv>
#include <sstream>

#include "tools/bot/Players.h"

const char* const kBotUsage =
    "usage: wordtumbler-bot --data DIR [--games N] [--seed S] "
    "[--players word,random,idle,pause,drop] [--minutes M] [--quiet]\n"
    "  a player may be given a weight: --players word:3,drop plays 3 word games to 1 drop game";

namespace {

// A weight of N adds N copies of the name, so this caps how far one item can grow the list.
constexpr int32_t kMostWeight = 1000;

template <typename Number>
bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    // std::from_chars takes no leading plus or spaces, and for an unsigned Number no minus either;
    // a value out of range sets error, and trailing text such as the 'x' in "12x" leaves next
    // short of end.
    auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}

bool ReadPlayers(const std::string& text, std::vector<std::string>& players, std::string& error) {
    // Cleared first, so --players replaces the default list, and a second --players replaces the
    // first rather than adding to it.
    players.clear();
    std::istringstream list(text);
    std::string item;
    // Items are split at commas: "word:3,drop" gives word, word, word, drop, and "word,word" gives
    // the same two entries as "word:2".
    while (std::getline(list, item, ',')) {
        std::string name = item;
        int32_t weight = 1;
        // Only the first colon splits: in "word:2:3" the weight text is "2:3", which ReadNumber
        // turns down.
        const auto colon = item.find(':');
        if (colon != std::string::npos) {
            name = item.substr(0, colon);
            if (!ReadNumber(item.substr(colon + 1), weight) || weight < 1 || weight > kMostWeight) {
                error = "bad weight in '" + item + "' (1 to 1000)";
                return false;
            }
        }
        if (!KnownPlayer(name)) {
            error = "unknown player '" + name + "' (word, random, idle, pause, drop)";
            return false;
        }
        players.insert(players.end(), static_cast<std::size_t>(weight), name);
    }
    // An empty --players value yields no items from getline, so it ends here.
    if (players.empty()) {
        error = "--players names no player";
        return false;
    }
    return true;
}

}  // namespace

std::optional<BotOptions> ParseBotArgs(const std::vector<std::string>& args, std::string& error) {
    BotOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (flag != "--data" && flag != "--games" && flag != "--seed" && flag != "--players" &&
            flag != "--minutes") {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
        // A flag in last place has no value to take.
        if (i + 1 == args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--data --quiet" sets
        // dataDir to "--quiet". A flag given twice keeps its last value.
        const std::string& value = args[++i];
        if (flag == "--data") {
            options.dataDir = value;
        } else if (flag == "--games") {
            if (!ReadNumber(value, options.games) || options.games < 1) {
                error = "--games needs a whole number of at least 1, not '" + value + "'";
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            if (!ReadNumber(value, options.seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
                return std::nullopt;
            }
        } else if (flag == "--players") {
            if (!ReadPlayers(value, options.players, error)) {
                return std::nullopt;
            }
        } else {
            // One day of game time.
            constexpr double kMostMinutes = 24 * 60;
            // Written as !(minutes > 0) so that a NaN, which from_chars can read for a double,
            // fails too: NaN > 0 is false.
            if (!ReadNumber(value, options.minutes) || !(options.minutes > 0) ||
                options.minutes > kMostMinutes) {
                error = "--minutes needs a number above 0 and at most 1440, not '" + value + "'";
                return std::nullopt;
            }
        }
    }
    // Checked after the loop, so it catches both a missing --data and an empty value for it.
    if (options.dataDir.empty()) {
        error = "--data DIR is needed (the program folder, which holds dictionaryout.txt)";
        return std::nullopt;
    }
    return options;
}
