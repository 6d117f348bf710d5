#pragma once

#include <memory>
#include <string>

class MusicPlayer;

// One piece of music: a Standard MIDI File, or a RIFF-wrapped MIDI file (RMID), read and
// checked, to play once from its start on a music player. A synthesiser (SDL_mixer makes
// one for every MIDI piece it holds, several megabytes each) is made only when the piece
// is prepared or played, and goes with the track. Virtual so that tests can stand in
// pieces of their own.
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
    // Makes the piece's synthesiser now, so that a piece the synthesiser cannot play (no
    // soundfont, for one) is found before it is due. False when it cannot be made.
    virtual bool Prepare();
    // Starts the piece from its start, ending whatever other piece was playing; prepares
    // it first when needed.
    virtual void Play();
    // Whether this track's piece is the one playing and has not finished.
    virtual bool Playing() const;
    // Halts the piece if it is the one playing; otherwise nothing.
    virtual void Stop();

  private:
    struct Piece;
    std::unique_ptr<Piece> piece_;
};
