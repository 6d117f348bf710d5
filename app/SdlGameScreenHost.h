#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Settings.h"
#include "app/SystemChances.h"
#include "screens/GameScreenHost.h"
#include "toolkit/GameWindow.h"

// The game screen's surroundings in the program, over SDL: the game window and its
// events, the clock, the random source and the time of day, the message box, the folders,
// the music and the player's settings for this run. One lives for the whole run of the
// program.
class SdlGameScreenHost final : public GameScreenHost, private GameWindowListener {
  public:
    SdlGameScreenHost();
    ~SdlGameScreenHost() override;
    SdlGameScreenHost(const SdlGameScreenHost&) = delete;
    SdlGameScreenHost& operator=(const SdlGameScreenHost&) = delete;

    bool WindowExists() const { return window_.Exists(); }
    uint32_t WindowId() const { return window_.Id(); }

    uint32_t TickCount() override;
    RandomSource& Random() override { return random_; }
    void YieldEvents(GameScreen& screen, uint32_t wakeTick) override;

    void ShowWindow() override;
    bool WindowShown() override;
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
    std::unique_ptr<Track> NewTrack() override;
    int32_t& LastCaptionTime() override { return lastCaptionTime_; }

    // This run's settings, which the next game starts with; the app hands them over.
    void UseSettings(const Settings& settings) { settings_ = settings; }
    bool FullScreen() override { return settings_.fullScreen; }
    // F11's choice: kept for the next game and handed to fullScreenChosen.
    void ChooseFullScreen(bool fullScreen) override;
    PresentPath ScreenPath() override { return settings_.renderer; }
    bool MusicOn() override { return settings_.music; }
    int32_t MusicVolume() override { return settings_.volume; }

    // Told of every switch between full screen and a window (the app saves it).
    std::function<void(bool fullScreen)> fullScreenChosen;

  private:
    void OnKeyDown(int16_t keyCode) override;
    void OnCloseRequest() override;
    void OnFullScreenKey() override;
    void OnPlayerAway() override;
    void OnPictureLost() override;

    GameWindow window_;
    SystemChances random_;
    GameScreen* screen_ = nullptr;  // the screen whose events are being handed over
    int32_t lastCaptionTime_ = 0;
    Settings settings_;
};
