#pragma once

#include <memory>
#include <string>

class MusicPlayer;

// One piece of music: a Standard MIDI File, or a RIFF-wrapped MIDI file (RMID), loaded
// ready to play once from its start on a music player. Virtual so that tests and the
// simulator can stand in pieces of their own.
class Track {
  public:
    Track();
    virtual ~Track();  // releasing a track stops it
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    // Replaces the loaded piece with the file's. False, with nothing loaded, when the
    // player has not started or the file is not music; an empty name fails at once and
    // keeps the piece loaded before.
    virtual bool Load(MusicPlayer& player, const std::string& file);
    // Starts the piece from its start, ending whatever other piece was playing.
    virtual void Play();
    // Whether this track's piece is the one playing and has not finished.
    virtual bool Playing() const;
    // Halts the piece if it is the one playing; otherwise nothing.
    virtual void Stop();

  private:
    struct Piece;
    std::unique_ptr<Piece> piece_;
};
