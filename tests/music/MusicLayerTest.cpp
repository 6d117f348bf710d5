// The music layer on the real SDL_mixer and FluidSynth, with SDL's dummy audio driver.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "MidiFixtures.h"
#include "music/MusicPlayer.h"
#include "music/RiffMidi.h"
#include "music/Track.h"

namespace {

class MusicLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(music_.Startup()) << SDL_GetError();
        piece_ = folder_.Write("piece.mid", midi_fixtures::OneNote());
    }

    // Waits until the track reports it has stopped; false if it still plays at the limit.
    static bool StopsWithin(const Track& track, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (track.Playing()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            SDL_Delay(20);
        }
        return true;
    }

    ScratchFolder folder_;
    MusicPlayer music_;
    std::string piece_;
};

TEST_F(MusicLayer, PlaysAShortPieceOnceAndThenReportsItStopped) {
    Track track;
    ASSERT_TRUE(track.Load(music_, piece_)) << Mix_GetError();
    EXPECT_FALSE(track.Playing());
    track.Play();
    EXPECT_TRUE(track.Playing());
    // A quarter-second note; FluidSynth lets it ring out for about two seconds more.
    EXPECT_TRUE(StopsWithin(track, std::chrono::seconds(10)));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Held, the piece keeps its place and does not end; let go, it plays on and ends. A
// player that goes while holding its music lets it go, so the next player's plays.
TEST_F(MusicLayer, AHeldPieceWaitsAndGoesOnWhenLetGo) {
    Track track;
    ASSERT_TRUE(track.Load(music_, piece_)) << Mix_GetError();
    track.Play();
    music_.Pause(true);
    EXPECT_TRUE(music_.Paused());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    SDL_Delay(3000);  // longer than the piece rings
    EXPECT_TRUE(track.Playing());
    music_.Pause(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(StopsWithin(track, std::chrono::seconds(10)));

    {
        MusicPlayer held;
        ASSERT_TRUE(held.Startup());
        held.Pause(true);
    }
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(MusicLayer, LoadsARiffWrappedPieceAsMidi) {
    const std::string rmi = folder_.Write("piece.rmi", WrapRiffMidi(midi_fixtures::OneNote()));
    Track track;
    ASSERT_TRUE(track.Load(music_, rmi)) << Mix_GetError();
    track.Play();
    EXPECT_TRUE(track.Playing());
}

TEST_F(MusicLayer, ReleasingThePlayingTrackStopsIt) {
    auto track = std::make_unique<Track>();
    ASSERT_TRUE(track->Load(music_, piece_));
    track->Play();
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    track.reset();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MusicLayer, ReleasingAnotherTrackLeavesThePlayingOneAlone) {
    Track playing;
    auto other = std::make_unique<Track>();
    ASSERT_TRUE(playing.Load(music_, piece_));
    ASSERT_TRUE(other->Load(music_, piece_));
    playing.Play();
    other.reset();
    EXPECT_TRUE(playing.Playing());
}

TEST_F(MusicLayer, StartingAnotherTrackEndsTheFirstOnesPlaying) {
    Track first;
    Track second;
    ASSERT_TRUE(first.Load(music_, piece_));
    ASSERT_TRUE(second.Load(music_, piece_));
    first.Play();
    second.Play();
    EXPECT_FALSE(first.Playing());
    EXPECT_TRUE(second.Playing());
    first.Stop();  // not the one playing: nothing happens
    EXPECT_TRUE(second.Playing());
    second.Stop();
    EXPECT_FALSE(second.Playing());
}

TEST_F(MusicLayer, ASecondLoadUnloadsTheFirstPiece) {
    Track track;
    ASSERT_TRUE(track.Load(music_, piece_));
    track.Play();
    const std::string longer = folder_.Write("longer.mid", midi_fixtures::OneNote(960));
    ASSERT_TRUE(track.Load(music_, longer));
    EXPECT_EQ(Mix_PlayingMusic(), 0);  // the first piece stopped with its unloading
    // A failed load leaves nothing behind: there is nothing to play.
    EXPECT_FALSE(track.Load(music_, (folder_.Path() / "missing.mid").string()));
    track.Play();
    EXPECT_FALSE(track.Playing());
}

TEST_F(MusicLayer, AnEmptyNameFailsWithoutTouchingTheLoadedPiece) {
    Track track;
    ASSERT_TRUE(track.Load(music_, piece_));
    EXPECT_FALSE(track.Load(music_, ""));
    track.Play();
    EXPECT_TRUE(track.Playing());
}

TEST_F(MusicLayer, RefusesFilesThatAreNotMusic) {
    std::vector<uint8_t> cut = midi_fixtures::OneNote();
    cut.resize(cut.size() / 2);
    std::vector<uint8_t> badWrapper = WrapRiffMidi(midi_fixtures::OneNote());
    badWrapper[8] = 'W';  // form type "WMID"
    const std::string files[] = {
        (folder_.Path() / "missing.mid").string(),
        folder_.Write("empty.mid", {}),
        folder_.Write("cut.mid", cut),
        folder_.Write("text.mid", {'n', 'o', 't', ' ', 'm', 'u', 's', 'i', 'c'}),
        folder_.Write("bad.rmi", badWrapper),
    };
    for (const std::string& file : files) {
        Track track;
        EXPECT_FALSE(track.Load(music_, file)) << file;
        track.Play();  // nothing loaded: nothing happens
        EXPECT_FALSE(track.Playing());
    }
}

TEST(MusicLayerAlone, ATrackMayOutliveItsPlayer) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ScratchFolder folder;
    auto music = std::make_unique<MusicPlayer>();
    ASSERT_TRUE(music->Startup());
    Track track;
    ASSERT_TRUE(track.Load(*music, folder.Write("a.mid", midi_fixtures::OneNote())));
    track.Play();
    music.reset();  // the audio device is closed with it
    EXPECT_FALSE(track.Playing());
    track.Play();  // no device to play on: nothing plays, nothing breaks
    EXPECT_FALSE(track.Playing());
}

TEST_F(MusicLayer, APieceCannotLoadOnAPlayerThatNeverStarted) {
    MusicPlayer notStarted;
    Track track;
    EXPECT_FALSE(track.Load(notStarted, piece_));
}

TEST_F(MusicLayer, VolumeTakesHundredthsOfADecibelAtOrBelowZeroOnly) {
    music_.Volume(0);
    EXPECT_EQ(music_.VolumeLevel(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    music_.Volume(-2500);  // -25 dB: a gain of 0.056
    EXPECT_EQ(music_.VolumeLevel(), -2500);
    EXPECT_EQ(Mix_VolumeMusic(-1), 7);
    music_.Volume(2500);
    EXPECT_EQ(music_.VolumeLevel(), -2500);
    EXPECT_EQ(Mix_VolumeMusic(-1), 7);
    music_.Volume(0);
}

TEST_F(MusicLayer, LoadsEveryPieceTheGameShips) {
    for (const char* name :
         {"rondosflute.mid", "lallegro.mid", "techrain.mid", "symphony.rmi", "cantata.mid"}) {
        Track track;
        EXPECT_TRUE(track.Load(music_, std::string(WT_PROGRAM_DIR) + "/" + name)) << name;
        EXPECT_TRUE(track.Prepare()) << name;
    }
}

// These change the process's environment, so each runs in a child process of its own.
TEST(MusicLayerWithout, ASoundfontCannotPrepareAPiece) {
    EXPECT_EXIT(
        {
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Debian's SDL_mixer reads SDL_SOUNDFONTS only when told to prefer it.
            SDL_setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
            SDL_setenv("SDL_SOUNDFONTS", "/nonexistent/missing.sf2", 1);
            ScratchFolder folder;
            MusicPlayer music;
            Track track;
            const bool started = music.Startup();
            // The file itself is music: it loads; its synthesiser cannot be made.
            const bool loaded = track.Load(music, folder.Write("a.mid", midi_fixtures::OneNote()));
            std::exit(started && loaded && !track.Prepare() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MusicLayerWithout, AnAudioDeviceStartsNothing) {
    EXPECT_EXIT(
        {
            SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            MusicPlayer music;
            const bool started = music.Startup();
            Track track;
            ScratchFolder folder;
            const bool loaded = track.Load(music, folder.Write("a.mid", midi_fixtures::OneNote()));
            std::exit(!started && !music.Started() && !loaded ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
