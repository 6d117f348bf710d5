#pragma once

// SDL for the whole program: video, events, audio and text, started once at program start
// and stopped when the program ends.
class SdlRuntime final {
  public:
    // Throws std::runtime_error when SDL cannot start, or has no screen to show on.
    SdlRuntime();
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Without any screen SDL falls back to a video driver that draws nowhere: the
    // program would run where nobody can see or close it. Such a driver (driver, as SDL
    // reports it) is refused unless it was asked for by name (requested: the video
    // driver hint, as tests set it).
    static bool InvisibleUnasked(const char* driver, const char* requested);
};
