#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class GameScreenHost;
class MusicPlayer;
class Track;

// The game's music: the performance and its six tracks, loaded when a game starts, one
// after the other as each finishes, released when the game ends. With the player's music
// off nothing is started or loaded and the game is silent.
class Playlist final {
  public:
    static constexpr int kTracks = 6;

    explicit Playlist(GameScreenHost& host);
    ~Playlist();
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    // Starts the performance, loads the six tracks and plays the first at the player's
    // volume; with the music off, nothing. On a failure returns the message to show (empty
    // on success).
    std::string Start();
    // After every regular spawn: when the current track has finished it is released and
    // the next one plays, one step at most.
    void Step();
    // Holds the music while the game is paused and lets it go on when it resumes.
    void Pause(bool paused);
    // Releases the tracks (the performance stays until the playlist goes).
    void Release();

    // For tests: the position in the playlist (1 to 6), the performance and a track.
    int TrackNumber() const { return trackNumber_; }
    MusicPlayer* Music() const { return music_.get(); }
    Track* TrackAt(int number) const { return tracks_[number - 1].get(); }

  private:
    GameScreenHost& host_;
    std::unique_ptr<MusicPlayer> music_;
    std::array<std::unique_ptr<Track>, kTracks> tracks_;
    int trackNumber_ = 1;
};
