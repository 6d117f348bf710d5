#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "game/GameHost.h"
#include "tools/sim/SimOptions.h"

// The game's surroundings for a simulated run: a tick counter that moves exactly 1 ms in
// every yield, draws from a list taken in turn, a fixed second of the minute, the keys
// of the script handed over in the yield of their turn, message boxes written to a
// stream, and no window.
class SimHost final : public GameHost {
  public:
    SimHost(const SimOptions& options, std::ostream& messages);
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    uint32_t TickCount() override { return tick_; }
    int SecondOfMinute() override { return options_.second; }
    float Rnd() override;
    void YieldEvents(FormMain& form, uint32_t wakeTick) override;

    void ShowWindow() override {}
    void HideWindow() override {}
    void DestroyWindow() override {}
    WindowHandle Window() override { return nullptr; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    void SetMousePointer(MousePointer) override {}
    void MessageBox(const std::string& text) override;

    std::string ProgramFolder() override { return options_.dataDir; }
    std::string JumpLogPath() override;
    std::string BoardDumpPath() override;

    std::unique_ptr<MusicPlayer> NewMusic() override;
    std::unique_ptr<Track> NewSequence() override;

    void CommitScore(int32_t) override {}
    void ShowTitleMenu() override {}

    // Whether the run stopped because the last turn asked for was reached.
    bool UntilReached() const { return untilReached_; }
    const std::string& Caption() const { return caption_; }

  private:
    const SimOptions& options_;
    std::ostream& messages_;
    uint32_t tick_ = 0;
    size_t nextDraw_ = 0;
    bool untilReached_ = false;
    std::string caption_;
};
