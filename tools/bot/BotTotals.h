#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

struct GameResult;

// The figures of a run of games, in all and by player.
class BotTotals final {
  public:
    void Add(const GameResult& result);
    int64_t Violations() const { return all_.violations; }
    // The closing report.
    void Print(std::ostream& out) const;

    // One line for one game.
    static void PrintGame(std::ostream& out, const GameResult& result);
    // The violations a game kept, one a line, with what replays it.
    static void PrintViolations(std::ostream& out, const GameResult& result);

  private:
    struct Figures {
        int64_t games = 0;
        int64_t frames = 0;
        int64_t words = 0;
        int64_t gameMs = 0;
        int32_t mostWords = 0;
        int32_t lowestInterval = INT32_MAX;
        int64_t fastestPaceGames = 0;  // games that reached the 1200 ms interval
        int32_t mostBalls = 0;
        int64_t landingKeepsCell = 0;
        int64_t gameOvers = 0;
        int64_t topLeftEnds = 0;
        int64_t escapes = 0;
        int64_t capped = 0;
        int64_t violations = 0;
    };
    static void Add(Figures& figures, const GameResult& result);

    Figures all_;
    std::map<std::string, Figures> byPlayer_;
};
