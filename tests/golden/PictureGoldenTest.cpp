// Whole games drawn in memory on a virtual clock, from fixed draws and keys: the back
// buffer at chosen moments must match its recording pixel for pixel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "display/Surface.h"
#include "screens/GameScreen.h"
#include "tests/golden/GoldenPicture.h"
#include "tests/support/FakeGameScreenHost.h"

namespace {

std::vector<float> ReadDraws(const std::string& name) {
    std::ifstream in(std::filesystem::path(WT_SOURCE_DIR) / "tests/golden/replays" / name);
    std::vector<float> draws;
    for (float draw = 0.0f; in >> draw;) {
        draws.push_back(draw);
    }
    return draws;
}

std::multimap<uint32_t, int16_t> ReadKeys(const std::string& name) {
    std::ifstream in(std::filesystem::path(WT_SOURCE_DIR) / "tests/golden/replays" / name);
    std::multimap<uint32_t, int16_t> keys;
    uint32_t ms = 0;
    int16_t code = 0;
    while (in >> ms >> code) {
        keys.emplace(ms, code);
    }
    return keys;
}

struct Shot {
    int32_t from;  // the first frame whose time argument is at least this
    const char* name;
};

// Plays a game and records the back buffer at the first frame at or after each shot's
// time. A frame has run in the turn before a yield when it moved the next frame's time;
// its time argument is that turn's game time, and the picture is as that frame left it.
void PlayAndCompare(const std::string& dictionary, const std::string& rnd, const std::string& keys,
                    int second, uint32_t until, const std::vector<Shot>& shots) {
    FakeGameScreenHost host;
    if (!dictionary.empty()) {
        std::filesystem::copy_file(std::filesystem::path(WT_SOURCE_DIR) / dictionary,
                                   host.folder.File("dictionaryout.txt"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    host.random.draws = ReadDraws(rnd);
    host.random.second = second;
    host.stopAt = until;
    const auto script = keys.empty() ? std::multimap<uint32_t, int16_t>{} : ReadKeys(keys);
    size_t next = 0;
    int32_t lastNextUpdate = 0;
    host.onYield = [&](GameScreen& screen) {
        const GameState::Clock& clock = screen.GetGame().State().clock;
        if (clock.nextUpdate != lastNextUpdate) {
            lastNextUpdate = clock.nextUpdate;
            if (next < shots.size() && clock.elapsed >= shots[next].from) {
                ExpectGoldenPicture(shots[next].name, 800, 600,
                                    PicturePixels(*screen.BackBuffer()));
                ++next;
            }
        }
        auto [first, last] = script.equal_range(host.tick);
        for (auto key = first; key != last; ++key) {
            screen.KeyDown(key->second);
        }
    };
    GameScreen screen(host);
    screen.Play();
    EXPECT_EQ(next, shots.size()) << "the game ended before every picture was taken";
}

TEST(PictureGoldenTest, AGameWithWordsInTheWordDisplay) {
    PlayAndCompare("tests/golden/trigrams.txt", "random-steer.rnd", "random-steer.keys", 7, 120000,
                   {{15000, "game-early"}, {60000, "game-busy"}, {110000, "game-late"}});
}

TEST(PictureGoldenTest, APausedGameSaysSoInThePanel) {
    PlayAndCompare("", "lone.rnd", "pause.keys", 0, 16000, {{4000, "game-paused"}});
}

TEST(PictureGoldenTest, GameOverFallsOntoTheScreen) {
    // The game of the drop-all replay: GAME OVER begins at about 35 s.
    PlayAndCompare("", "drop-all.rnd", "drop-all.keys", 59, 300000,
                   {{35500, "gameover-falling"}, {39500, "gameover-last"}});
}

}  // namespace
