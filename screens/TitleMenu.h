#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"

class HelpWindow;

// The title menu: the high-score list, Help, PLAY and EXIT. It is loaded afresh every
// time it is shown (at start and after every game), and each load reads the high-score
// file anew. PLAY asks the name, unloads the menu and plays a game through playGame;
// the game's end commits the score (CommitGameScore) and shows the menu again.
class TitleMenu final {
  public:
    static constexpr const char* kCaption = "Wordtumbler";
    static constexpr int kRows = 9;
    static constexpr int kLines = 10;

    // The name prompt: message and title in, the answer out (empty for Cancel).
    using AskFunction = std::function<std::string(const std::string& message,
                                                  const std::string& title, WindowHandle owner)>;

    TitleMenu(HelpWindow& help, std::function<void()> playGame);
    TitleMenu(const TitleMenu&) = delete;
    TitleMenu& operator=(const TitleMenu&) = delete;

    // Loads (reading the high-score file) and shows the menu.
    void Show();
    ControlWindow& Window() { return form_; }

    // The button handlers.
    void cmdPlay_Click();
    void Command3_Click();
    void Command2_Click();

    // The game window's unload step: the finished game's score enters the table and file.
    static void CommitGameScore(int32_t score);

    // The name prompt PLAY uses; the real one unless replaced (tests answer it themselves).
    AskFunction AskName;

    Button Command3;  // Help
    Button cmdPlay;   // PLAY
    Button Command2;  // EXIT
    Label Label1;            // HIGH SCORES
    std::array<Label, kRows> LABELSCORE;
    std::array<Label, kRows> LABELAMOUNT;
    std::array<Line, kLines> Line1;

  private:
    void LayOut();
    void Form_Load();

    HelpWindow& help_;
    std::function<void()> playGame_;
    ControlWindow form_;
};
