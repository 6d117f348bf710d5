/*
 * Plays one simulated game with a named bot player and returns what happened. It sets up a Game
 * with pictures that always load, a seeded random source and the shared word list, with a
 * GameChecker attached to watch frames, turns and keys. The loop advances a simulated tick. Each
 * turn is reported to the checker, the player's keys are pressed, and then the clock moves on. The
 * game ends on its own end, an Escape, or the capMs time cap. The checker's totals and violations
 * fill the result.
 */
#include "tools/bot/BotGame.h"

#include <algorithm>
#include <vector>

#include "rules/Game.h"
#include "tools/bot/AlwaysPictures.h"
#include "tools/bot/GameChecker.h"
#include "tools/bot/Player.h"
#include "tools/bot/Players.h"
#include "tools/bot/SeededRandom.h"

GameResult BotGame::Play(const std::string& playerName, uint32_t seed, int32_t capMs) const {
    AlwaysPictures pictures;
    SeededRandom random(seed);
    Game game(pictures, random);
    // The game and the checker get the same words, so the checker judges against the list the game
    // plays with.
    game.Words() = words_;
    GameChecker checker(words_);
    game.SetFrameListener(&checker);
    const auto player = MakePlayer(playerName, seed, index_);

    GameResult result;
    result.player = playerName;
    result.seed = seed;
    std::vector<int16_t> keys;
    uint32_t tick = 0;
    game.Start(tick);
    for (;;) {
        const TurnReport& report = game.Turn(tick);
        checker.TurnEnded(game, report);
        const GameState& state = game.State();
        if (report.ended) {
            // A game that ended without gameOver is recorded as kTopLeft.
            result.end = state.gameOver ? GameResult::End::kGameOver : GameResult::End::kTopLeft;
            break;
        }
        if (state.clock.elapsed >= capMs) {
            result.end = GameResult::End::kCapped;
            break;
        }
        keys.clear();
        player->AfterTurn(game, report, keys);
        bool escaped = false;
        for (int16_t key : keys) {
            // Read before the key, so the checker can tell what the key did to the pause state.
            const bool wasPaused = game.State().paused;
            escaped = game.KeyDown(key);
            checker.KeyPressed(game, key, wasPaused, escaped);
            // Keys after the one that escaped are not pressed.
            if (escaped) {
                break;
            }
        }
        if (escaped) {
            result.end = GameResult::End::kEscape;
            break;
        }
        uint32_t next = tick + 1;
        if (keys.empty()) {
            // With no keys, time jumps ahead. It moves to the earlier of the game's WakeTick and
            // the player's NextWish, with the wish held to capMs, but always at least one tick.
            // For example, at tick 10 with WakeTick 50 and NextWish 30, the next tick is 30. If
            // both are below 11, it is 11.
            const auto wish = static_cast<uint32_t>(std::min(player->NextWish(), capMs));
            next = std::max(next, std::min(game.WakeTick(), wish));
        }
        tick = next;
    }
    // The elapsed time comes from the game's clock. The checker supplies every other figure.
    result.elapsed = game.State().clock.elapsed;
    result.frames = checker.Frames();
    result.words = checker.Words();
    result.score = checker.Score();
    result.lowestInterval = checker.LowestInterval();
    result.mostBalls = checker.MostBalls();
    result.landingKeepsCell = checker.LandingKeepsCell();
    result.violationCount = checker.ViolationCount();
    result.violations = checker.Violations();
    return result;
}
