#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/PresentPath.h"
#include "display/WindowHandle.h"
#include "toolkit/MouseCursor.h"

class GameScreen;
class MusicPlayer;
class RandomSource;
class Track;

// Everything the game screen needs from around it: the clock, the event queue, its
// window, the message box, the folders, the random source, the music and the player's
// choices. The program implements it over SDL (app/); tests implement it with a virtual
// clock and scripted keys.
class GameScreenHost {
  public:
    virtual ~GameScreenHost() = default;

    // Milliseconds since some fixed start, 32 bits, wrapping.
    virtual uint32_t TickCount() = 0;
    virtual RandomSource& Random() = 0;
    // Hands every pending event to the screen (KeyDown, CloseRequested). When nothing is
    // pending it waits for an event, but never past the tick counter value wakeTick.
    virtual void YieldEvents(GameScreen& screen, uint32_t wakeTick) = 0;

    // The game window.
    virtual void ShowWindow() = 0;
    virtual bool WindowShown() = 0;
    virtual void HideWindow() = 0;
    virtual void DestroyWindow() = 0;
    virtual WindowHandle Window() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetMousePointer(MousePointer pointer) = 0;
    // Modal, the text and one OK button, titled "Wordtumbler", above the game window.
    virtual void MessageBox(const std::string& text) = 0;

    // Where the data files are found (no trailing separator).
    virtual std::string ProgramFolder() = 0;
    // Where the jump log is appended to and the board dump written.
    virtual std::string JumpLogPath() = 0;
    virtual std::string BoardDumpPath() = 0;

    virtual std::unique_ptr<MusicPlayer> NewMusic() = 0;
    virtual std::unique_ptr<Track> NewTrack() = 0;

    // The player's choices. A game starts full screen or in a window as FullScreen says;
    // F11 switches it and hands the new choice to ChooseFullScreen, which keeps it. Its
    // display shows the picture by the path ScreenPath names. Music plays only when
    // MusicOn says so, at MusicVolume (0 silent to 100 full). Unless a host says
    // otherwise: full screen, the display's own choice of path, and music at full volume.
    virtual bool FullScreen() { return true; }
    virtual void ChooseFullScreen(bool /*fullScreen*/) {}
    virtual PresentPath ScreenPath() { return PresentPath::Automatic; }
    virtual bool MusicOn() { return true; }
    virtual int32_t MusicVolume() { return 100; }

    // The time argument of the frame that last showed the score in the caption. It
    // outlives a game: kept on purpose, a later game's caption waits until its own time
    // has passed it (docs/QUIRKS.md, Pace).
    virtual int32_t& LastCaptionTime() = 0;
};
