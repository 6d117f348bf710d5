/*
 * Sums up the games of a bot run and prints them. Add folds each GameResult into two Figures at
 * once: the run as a whole, and the entry in byPlayer_ under the result's player name. PrintGame
 * and PrintViolations are static and write the lines for one game as it ends. Print writes the
 * closing report from the sums.
 */
#include "tools/bot/BotTotals.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "tools/bot/GameResult.h"

namespace {

// A game counts in fastestPaceGames when its lowest spawn interval came down to this many ms.
constexpr int32_t kFastestInterval = 1200;
constexpr double kMsPerHour = 3600000.0;

const char* EndName(GameResult::End end) {
    switch (end) {
        case GameResult::End::kGameOver:
            return "game over";
        case GameResult::End::kTopLeft:
            return "top-left";
        case GameResult::End::kEscape:
            return "escape";
        case GameResult::End::kCapped:
            return "capped";
    }
    // Reached only by a value outside the four named ends.
    return "?";
}

}  // namespace

// Totals are added and highs kept with max; lowestInterval starts at INT32_MAX, so the first
// game's value always replaces it. For each of the four named ends, exactly one end counter goes
// up.
void BotTotals::Add(Figures& figures, const GameResult& result) {
    ++figures.games;
    figures.frames += result.frames;
    figures.words += result.words;
    figures.gameMs += result.elapsed;
    figures.mostWords = std::max(figures.mostWords, result.words);
    figures.lowestInterval = std::min(figures.lowestInterval, result.lowestInterval);
    figures.fastestPaceGames += result.lowestInterval <= kFastestInterval ? 1 : 0;
    figures.mostBalls = std::max(figures.mostBalls, result.mostBalls);
    figures.landingKeepsCell += result.landingKeepsCell;
    figures.gameOvers += result.end == GameResult::End::kGameOver ? 1 : 0;
    figures.topLeftEnds += result.end == GameResult::End::kTopLeft ? 1 : 0;
    figures.escapes += result.end == GameResult::End::kEscape ? 1 : 0;
    figures.capped += result.end == GameResult::End::kCapped ? 1 : 0;
    // Adds the game's full count, which can exceed the violations the game kept.
    figures.violations += result.violationCount;
}

void BotTotals::Add(const GameResult& result) {
    Add(all_, result);
    // operator[] makes a zeroed Figures the first time a player name is seen.
    Add(byPlayer_[result.player], result);
}

void BotTotals::PrintGame(std::ostream& out, const GameResult& result) {
    out << "game seed " << result.seed << " " << result.player << ": " << EndName(result.end)
        << " at " << result.elapsed << " ms, " << result.frames << " frames, " << result.words
        << " words, score " << result.score << ", interval " << result.lowestInterval << " ms, "
        << result.mostBalls << " balls at most, " << result.violationCount << " violations\n";
}

void BotTotals::PrintViolations(std::ostream& out, const GameResult& result) {
    // Writes only the kept violations; the line below gives the full count, which may be higher.
    for (const GameChecker::Violation& violation : result.violations) {
        out << "VIOLATION seed " << result.seed << " " << result.player << " at "
            << violation.elapsed << " ms [" << GameChecker::Name(violation.check) << "] "
            << violation.text << '\n';
    }
    if (result.violationCount > 0) {
        // With --games 1, game 0 plays with seed + 0 and players[0], so these flags replay just
        // this game.
        out << "  (" << result.violationCount << " in this game; replay: --seed " << result.seed
            << " --games 1 --players " << result.player << ")\n";
    }
}

void BotTotals::Print(std::ostream& out) const {
    // setw(7) pads a player name to 7 characters, left-aligned. Game time is shown in hours:
    // 5400000 ms prints as 1.5 h.
    auto line = [&out](const std::string& name, const Figures& f) {
        out << std::left << std::setw(7) << name << std::right << " games " << f.games
            << ", frames " << f.frames << ", words " << f.words << " (most in a game "
            << f.mostWords << "), game time " << std::fixed << std::setprecision(1)
            << f.gameMs / kMsPerHour << " h; fastest pace " << f.lowestInterval
            << " ms, games at 1200 ms " << f.fastestPaceGames << "; ends: game over " << f.gameOvers
            << ", top-left " << f.topLeftEnds << ", escape " << f.escapes << ", capped " << f.capped
            << '\n';
    };
    // The map is ordered, so players print in name order.
    for (const auto& [name, figures] : byPlayer_) {
        line(name, figures);
    }
    // With no games added, the fastest pace prints INT32_MAX, its starting value.
    out << "games: " << all_.games << '\n'
        << "frames: " << all_.frames << '\n'
        << "words: " << all_.words << '\n'
        << "fastest pace: " << all_.lowestInterval << " ms\n"
        << "games reaching 1200 ms: " << all_.fastestPaceGames << '\n'
        << "most balls at once: " << all_.mostBalls << '\n'
        << "landing keeps its cell: " << all_.landingKeepsCell << '\n'
        << "violations: " << all_.violations << '\n';
}
