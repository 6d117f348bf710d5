#pragma once

class Game;
struct TurnReport;

// Told at the end of every frame, after the balls moved and before the rest of the turn
// (GAME OVER may begin after it): the moment the frame is drawn and shown.
class FrameListener {
  public:
    virtual ~FrameListener() = default;

    virtual void FrameEnded(const Game& game, const TurnReport& report) = 0;
};
