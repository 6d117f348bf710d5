// The game's music: starting the six tracks, the playlist, releasing them.

#include "screens/Playlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/FakeGameScreenHost.h"

namespace {

class PlaylistTest : public ::testing::Test {
  protected:
    ScriptedTrack* Track(int number) const {
        return static_cast<ScriptedTrack*>(playlist.TrackAt(number));
    }
    // Starts the music as the game's start-up does.
    void Start() {
        ASSERT_EQ(playlist.Start(), "");
        host.musicLog.clear();
    }

    FakeGameScreenHost host;
    Playlist playlist{host};
};

TEST_F(PlaylistTest, StartLoadsTheSixTracksAndPlaysTheFirst) {
    ASSERT_EQ(playlist.Start(), "");
    const char* expected[] = {"rondosflute.mid", "lallegro.mid", "techrain.mid",
                              "symphony.rmi",    "cantata.mid",  "techrain.mid"};
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(Track(k), nullptr);
        EXPECT_EQ(Track(k)->file,
                  (std::filesystem::path(host.folder.Path()) / expected[k - 1]).string());
        EXPECT_EQ(Track(k)->plays, k == 1 ? 1 : 0) << k;
        // Only the first track's synthesiser is made at start-up; the others wait for
        // their turn, so that one plays at a time.
        EXPECT_EQ(Track(k)->prepares, k == 1 ? 1 : 0) << k;
    }
    EXPECT_EQ(playlist.TrackNumber(), 1);
    // Volume 2500 is asked for first; being above 0 it leaves the music at full volume.
    const auto* music = static_cast<const SilentMusic*>(playlist.Music());
    ASSERT_FALSE(music->volumesAsked.empty());
    EXPECT_EQ(music->volumesAsked.front(), 2500);
    EXPECT_EQ(music->VolumeLevel(), 0);
}

TEST_F(PlaylistTest, PlaysTheFivePiecesInOrderThenTechrainAgainThenSilence) {
    Start();
    for (int k = 1; k <= 5; ++k) {
        playlist.Step();  // still playing: nothing moves
        EXPECT_EQ(playlist.TrackNumber(), k);
        Track(k)->Stop();
        playlist.Step();
        EXPECT_EQ(playlist.TrackNumber(), k + 1);
        EXPECT_EQ(Track(k), nullptr) << "a finished track is released";
    }
    Track(6)->Stop();
    for (int i = 0; i < 3; ++i) {
        playlist.Step();
    }
    EXPECT_EQ(playlist.TrackNumber(), 6);
    ASSERT_NE(Track(6), nullptr) << "the sixth track is never released by the playlist";
    EXPECT_EQ(Track(6)->plays, 1);
    const std::vector<std::string> heard{
        "release rondosflute", "play lallegro", "release lallegro", "play techrain",
        "release techrain",    "play symphony", "release symphony", "play cantata",
        "release cantata",     "play techrain"};
    EXPECT_EQ(host.musicLog, heard);
}

TEST_F(PlaylistTest, MovesOneTrackAtMostPerStep) {
    Start();
    // Every track has already finished: one step still moves on by one track only.
    for (int k = 1; k <= 6; ++k) {
        Track(k)->Stop();
    }
    playlist.Step();
    EXPECT_EQ(playlist.TrackNumber(), 2);
    EXPECT_EQ(Track(2)->plays, 1);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(Track(k)->plays, 0) << k;
    }
}

TEST_F(PlaylistTest, ReleaseLetsGoOfTheTracksInOrderAndKeepsTheMusic) {
    Start();
    Track(1)->Stop();
    playlist.Step();
    host.musicLog.clear();
    playlist.Release();
    const std::vector<std::string> released{"release lallegro", "release techrain",
                                            "release symphony", "release cantata",
                                            "release techrain"};
    EXPECT_EQ(host.musicLog, released);
    EXPECT_NE(playlist.Music(), nullptr);
    // A step after the tracks are gone moves on without a track to play.
    playlist.Step();
    EXPECT_EQ(playlist.TrackNumber(), 3);
}

struct FailureCase {
    bool musicFails;
    int failingTrack;
    std::string message;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << '"' << failure.message << '"';
}

class PlaylistFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PlaylistFailureTest, ReturnsItsMessageAndGoesNoFurther) {
    FakeGameScreenHost host;
    host.musicFails = GetParam().musicFails;
    host.failingTrack = GetParam().failingTrack;
    Playlist playlist(host);
    EXPECT_EQ(playlist.Start(), GetParam().message);
    EXPECT_EQ(host.tracksMade, GetParam().failingTrack) << "no track after the failing one";
    for (const std::string& entry : host.musicLog) {
        EXPECT_NE(entry.rfind("play", 0), 0u) << "nothing played: " << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaylistFailureTest,
    ::testing::Values(FailureCase{true, 0,
                                  std::string("Error initializing DirectMusic\n"
                                              "The music could not start: ") +
                                      SilentMusic::kFailure},
                      FailureCase{false, 1, "Error loading music file rondosflute"},
                      FailureCase{false, 2, "Error loading music file lallegro"},
                      FailureCase{false, 3, "Error loading music file techrain"},
                      FailureCase{false, 4, "Error loading music file symphony"},
                      FailureCase{false, 5, "Error loading music file cantata"},
                      // Kept on purpose: so worded, although the sixth track is techrain
                      // (docs/QUIRKS.md, Messages).
                      FailureCase{false, 6, "Error loading music file rondos"}),
    [](const auto& testParam) {
        return testParam.param.musicFails ? std::string("MusicStartup")
                                          : "Track" + std::to_string(testParam.param.failingTrack);
    });

}  // namespace
