#pragma once

union SDL_Event;

// Receives the events of one window (keys, text, mouse, window events).
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void HandleEvent(const SDL_Event& event) = 0;
};
