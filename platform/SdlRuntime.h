#pragma once

// SDL for the whole program: video, events, audio and text, started once at program start
// and stopped when the program ends.
class SdlRuntime final {
public:
    SdlRuntime();   // throws std::runtime_error when SDL cannot start at all
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;
};
