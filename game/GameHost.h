#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/WindowHandle.h"
#include "toolkit/MouseCursor.h"

class FormMain;
class MusicPlayer;
class Track;


// Everything the game window needs from around it: the clock, the event queue, its own
// window, the message box, the program folder, the random source and the music service.
// The real program implements it over SDL (app/); the headless simulator and the
// tests implement it with a virtual clock and scripted input.
class GameHost {
public:
    virtual ~GameHost() = default;

    // Milliseconds since some fixed start, 32 bits, wrapping.
    virtual uint32_t TickCount() = 0;
    // The second of the minute of the time of day, 0 to 59.
    virtual int SecondOfMinute() = 0;
    // The next uniform single-precision draw in [0, 1).
    virtual float Rnd() = 0;

    // Hands every pending event to the game window's handlers (KeyDown, the close
    // request). When nothing is pending it waits for an event, but never past the tick
    // counter value wakeTick: the loop's next frame, spawn or end of a lost game.
    virtual void YieldEvents(FormMain& form, uint32_t wakeTick) = 0;

    // The game window.
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void DestroyWindow() = 0;  // the last step of closing, after Unload
    virtual WindowHandle Window() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetMousePointer(MousePointer pointer) = 0;
    // Modal, the text and one OK button, titled "Wordtumbler", above the game window.
    virtual void MessageBox(const std::string& text) = 0;

    // Where the data files are found (no trailing separator), and where the files the
    // game writes go (the program folder where it can be written).
    virtual std::string ProgramFolder() = 0;
    virtual std::string JumpLogPath() = 0;
    virtual std::string BoardDumpPath() = 0;

    virtual std::unique_ptr<MusicPlayer> NewMusic() = 0;
    virtual std::unique_ptr<Track> NewSequence() = 0;

    // The game window's Unload handler hands the score to the high-score table and then,
    // after ResetGame, brings the title menu back.
    virtual void CommitScore(int32_t score) = 0;
    virtual void ShowTitleMenu() = 0;
};
