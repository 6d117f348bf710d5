#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/GameHost.h"
#include "toolkit/GameWindow.h"
#include "system/UniformRandom.h"

// The game's surroundings in the real program, over SDL: the game window and its
// events, the clock, the random source, the message box, the folders and the music.
class SdlGameHost final : public GameHost, private GameWindowListener {
  public:
    SdlGameHost();
    ~SdlGameHost() override;
    SdlGameHost(const SdlGameHost&) = delete;
    SdlGameHost& operator=(const SdlGameHost&) = delete;

    // The game window whose handlers receive this window's events. Set once, before
    // the window is first shown; the window's events reach it from any event loop.
    void AttachForm(FormMain& form) { form_ = &form; }
    void SetUnloadHooks(std::function<void(int32_t)> commitScore,
                        std::function<void()> showTitleMenu);

    // Whether the game window has been closed (DestroyWindow) since MarkOpen.
    bool Closed() const { return closed_; }
    void MarkOpen() {
        closed_ = false;
        firstFrameTraced_ = false;
    }
    bool WindowExists() const { return window_.Exists(); }
    bool WindowShown() const { return window_.Shown(); }
    uint32_t WindowId() const { return window_.Id(); }

    uint32_t TickCount() override;
    int SecondOfMinute() override;
    float Rnd() override;
    void YieldEvents(FormMain& form, uint32_t wakeTick) override;

    void ShowWindow() override;
    void HideWindow() override;
    void DestroyWindow() override;
    WindowHandle Window() override;
    void SetCaption(const std::string& caption) override;
    void SetMousePointer(MousePointer pointer) override;
    void MessageBox(const std::string& text) override;

    std::string ProgramFolder() override;
    std::string JumpLogPath() override;
    std::string BoardDumpPath() override;

    std::unique_ptr<MusicPlayer> NewMusic() override;
    std::unique_ptr<Track> NewSequence() override;

    void CommitScore(int32_t score) override;
    void ShowTitleMenu() override;

  private:
    void OnKeyDown(int16_t keyCode, int16_t shift) override;
    void OnCloseRequest() override;
    void TraceFirstFrame();

    GameWindow window_;
    UniformRandom random_;
    FormMain* form_ = nullptr;
    bool closed_ = false;
    bool firstFrameTraced_ = false;
    std::function<void(int32_t)> commitScore_;
    std::function<void()> showTitleMenu_;
};
