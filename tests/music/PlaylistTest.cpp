// The game window's music steps: starting the six tracks, the playlist, releasing them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "tests/support/FakeGameHost.h"

namespace {

// A stand-in track that writes what happens to it into a log the test keeps, and plays
// until the test says it has finished.
class RecordingTrack final : public ScriptedSequence {
  public:
    // The log belongs to the host and must outlive every track that writes to it; loads alone
    // decides what Load returns.
    RecordingTrack(std::vector<std::string>& log, bool loads) : log_(log), loads_(loads) {}
    // Logging in the destructor shows in the log the moment FormMain lets a track go.
    ~RecordingTrack() override { log_.push_back("release " + Piece()); }

    bool Load(MusicPlayer& player, const std::string& file) override {
        // The base Load still runs so the file name is kept even when the load is made to fail.
        ScriptedSequence::Load(player, file);
        return loads_;
    }
    void Play() override {
        ScriptedSequence::Play();
        // The base Play counts the play; the log entry follows it.
        log_.push_back("play " + Piece());
    }
    // The file name without folder or extension, e.g. "gamefolder/rondosflute.mid" gives
    // "rondosflute".
    std::string Piece() const { return std::filesystem::path(file).stem().string(); }

  private:
    std::vector<std::string>& log_;
    bool loads_;
};

class FailingMusic final : public SilentMusic {
  public:
    // A music player whose start-up fails, for the "Error initializing DirectMusic" case.
    bool Startup() override { return false; }
};

class MusicHost final : public FakeGameHost {
  public:
    std::unique_ptr<MusicPlayer> NewMusic() override {
        if (musicFails) {
            return std::make_unique<FailingMusic>();
        }
        return FakeGameHost::NewMusic();
    }
    std::unique_ptr<Track> NewSequence() override {
        // Tracks are counted from 1, so the track whose number equals failingTrack is the one that
        // fails to load; with failingTrack 0 every load succeeds.
        ++tracksMade;
        return std::make_unique<RecordingTrack>(log, tracksMade != failingTrack);
    }

    bool musicFails = false;
    int failingTrack = 0;  // 1 to 6: that track's load fails
    int tracksMade = 0;
    std::vector<std::string> log;
};

class Playlist : public ::testing::Test {
  protected:
    void SetUp() override { host_.folder = "gamefolder"; }

    // Numbers run from 1 to 6 over Tracks[0] to Tracks[5]; the cast holds because every track here
    // comes from MusicHost::NewSequence, and a released track reads as nullptr.
    RecordingTrack* Track(int number) {
        return static_cast<RecordingTrack*>(form_.Tracks[number - 1].get());
    }
    // Starts the music as the game's start-up does, TrackNumber set later by start-up.
    void Start() {
        // The log is cleared so a test sees only what happens after start-up.
        ASSERT_TRUE(form_.StartMusic());
        form_.TrackNumber = 1;
        host_.log.clear();
    }

    MusicHost host_;
    // Declared after host_, so the form is built after the host it uses and destroyed before it.
    FormMain form_{host_};
};

TEST_F(Playlist, StartUpLoadsTheSixTracksAndPlaysTheFirst) {
    ASSERT_TRUE(form_.StartMusic());
    const char* expected[] = {"rondosflute.mid", "lallegro.mid", "techrain.mid",
                              "symphony.rmi",    "cantata.mid",  "techrain.mid"};
    // Only the first track is played at start-up; the other five are loaded and wait.
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(Track(k), nullptr);
        EXPECT_EQ(Track(k)->file, (std::filesystem::path("gamefolder") / expected[k - 1]).string());
        EXPECT_EQ(Track(k)->plays, k == 1 ? 1 : 0) << k;
    }
    EXPECT_TRUE(host_.messages.empty());
    // Volume 2500 is above 0 and leaves the music at full volume.
    EXPECT_EQ(form_.Music->VolumeLevel(), 0);
}

TEST_F(Playlist, PlaysTheFivePiecesInOrderThenTechrainAgainThenSilence) {
    Start();
    for (int k = 1; k <= 5; ++k) {
        form_.CheckMusic();  // still playing: nothing moves
        EXPECT_EQ(form_.TrackNumber, k);
        // Stopping marks the track finished, so the next CheckMusic moves on.
        Track(k)->Stop();
        form_.CheckMusic();
        EXPECT_EQ(form_.TrackNumber, k + 1);
        EXPECT_EQ(Track(k), nullptr) << "a finished track is released";
    }
    Track(6)->Stop();
    // With the sixth finished, further calls stay on track 6 and play nothing.
    for (int i = 0; i < 3; ++i) {
        form_.CheckMusic();
    }
    EXPECT_EQ(form_.TrackNumber, 6);
    ASSERT_NE(Track(6), nullptr) << "the sixth track is never released by the playlist";
    EXPECT_EQ(Track(6)->plays, 1);
    // Each step releases the finished track and then plays the next; "play rondosflute" is missing
    // because Start cleared the log.
    const std::vector<std::string> heard{
        "release rondosflute", "play lallegro", "release lallegro", "play techrain",
        "release techrain",    "play symphony", "release symphony", "play cantata",
        "release cantata",     "play techrain"};
    EXPECT_EQ(host_.log, heard);
}

TEST_F(Playlist, MovesOneTrackAtMostPerCall) {
    Start();
    // Every track has already finished: one call still moves on by one track only.
    for (auto& track : form_.Tracks) {
        // Marks all six tracks finished at once.
        track->Stop();
    }
    form_.CheckMusic();
    EXPECT_EQ(form_.TrackNumber, 2);
    EXPECT_EQ(Track(2)->plays, 1);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(Track(k)->plays, 0) << k;
    }
}

TEST_F(Playlist, EndingTheGameReleasesTheTracksInOrderAndKeepsTheMusic) {
    Start();
    Track(1)->Stop();
    form_.CheckMusic();
    host_.log.clear();
    // Track 1 was already released by the playlist step, so the log begins with track 2.
    form_.ReleaseTracks();
    const std::vector<std::string> released{"release lallegro", "release techrain",
                                            "release symphony", "release cantata",
                                            "release techrain"};
    EXPECT_EQ(host_.log, released);
    EXPECT_NE(form_.Music, nullptr);
    // A playlist step after the tracks are gone moves on without a track to play.
    form_.CheckMusic();
    EXPECT_EQ(form_.TrackNumber, 3);
}

struct FailureCase {
    bool musicFails;
    int failingTrack;
    const char* message;
};

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartUpFailure, ShowsItsMessageEndsTheGameAndGoesNoFurther) {
    MusicHost host;
    host.musicFails = GetParam().musicFails;
    host.failingTrack = GetParam().failingTrack;
    FormMain form(host);
    // Set beforehand so the test can see EndGame clear it.
    form.Running = true;
    EXPECT_FALSE(form.StartMusic());
    EXPECT_EQ(host.messages, std::vector<std::string>{GetParam().message});
    // With music start-up failing no track is made at all, which matches its failingTrack of 0.
    EXPECT_EQ(host.tracksMade, GetParam().failingTrack) << "no track after the failing one";
    EXPECT_FALSE(form.Running) << "EndGame ran";
    for (const auto& track : form.Tracks) {
        EXPECT_EQ(track, nullptr) << "EndGame released every track";
    }
    for (const std::string& entry : host.log) {
        // rfind with position 0 returns 0 only when the entry starts with "play".
        EXPECT_NE(entry.rfind("play", 0), 0u) << "nothing played: " << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFailure,
    ::testing::Values(FailureCase{true, 0, "Error initializing DirectMusic"},
                      FailureCase{false, 1, "Error loading music file rondosflute"},
                      FailureCase{false, 2, "Error loading music file lallegro"},
                      FailureCase{false, 3, "Error loading music file techrain"},
                      FailureCase{false, 4, "Error loading music file symphony"},
                      FailureCase{false, 5, "Error loading music file cantata"},
                      // So worded in the game, although the sixth track is techrain.
                      FailureCase{false, 6, "Error loading music file rondos"}),
    [](const auto& testParam) {
        // Test names may hold only letters, digits and underscores, so the cases are named
        // MusicStartup and Track1 to Track6.
        return testParam.param.musicFails ? std::string("MusicStartup")
                                          : "Track" + std::to_string(testParam.param.failingTrack);
    });

}  // namespace
