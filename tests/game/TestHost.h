#pragma once

// The game tests' host: FakeGameHost in a folder of its own, with tracks that can be made
// to fail by file name, and a loop that stops itself at a given tick.

#include <memory>
#include <set>
#include <string>

#include "game/FormMain.h"
#include "tests/game/GameFolder.h"
#include "tests/support/FakeGameHost.h"

class FailingSequence final : public Track {
  public:
    explicit FailingSequence(const std::set<std::string>& failing) : failing_(failing) {}
    bool Load(MusicPlayer&, const std::string& file) override {
        return failing_.count(std::filesystem::path(file).filename().string()) == 0;
    }
    void Play() override {}
    bool Playing() const override { return true; }
    void Stop() override {}

  private:
    const std::set<std::string>& failing_;
};

class TestHost : public FakeGameHost {
  public:
    TestHost() {
        folder = folder_.Path();
        draws = {0.5f};
    }
    std::unique_ptr<Track> NewSequence() override {
        return std::make_unique<FailingSequence>(failingTracks);
    }
    void YieldEvents(FormMain& form, uint32_t wakeTick) override {
        ++yields;
        FakeGameHost::YieldEvents(form, wakeTick);
        if (tick > stopAt) {
            form.Running = false;
        }
    }

    const GameFolder& Folder() const { return folder_; }

    std::set<std::string> failingTracks;
    uint32_t stopAt = 0xFFFFFFFFu;
    int yields = 0;

  private:
    GameFolder folder_;
};
