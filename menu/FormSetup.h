#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Line.h"

class FormHelp;

// The title menu: the high-score list, Help, PLAY and EXIT. It is loaded afresh every
// time it is shown (at start and after every game), and each load reads the high-score
// file anew. PLAY asks the name, unloads the menu and plays a game through playGame;
// the game's end commits the score (CommitGameScore) and shows the menu again.
class FormSetup final {
  public:
    static constexpr const char* kCaption = "Wordtumbler";
    static constexpr int kRows = 9;
    static constexpr int kLines = 10;

    // The name prompt: message and title in, the answer out (empty for Cancel).
    using AskFunction = std::function<std::string(const std::string& message,
                                                  const std::string& title, WindowHandle owner)>;

    FormSetup(FormHelp& help, std::function<void()> playGame);
    FormSetup(const FormSetup&) = delete;
    FormSetup& operator=(const FormSetup&) = delete;

    // Loads (reading the high-score file) and shows the menu.
    void Show();
    Form& Window() { return form_; }

    // The button handlers.
    void cmdPlay_Click();
    void Command3_Click();
    void Command2_Click();

    // The game window's unload step: the finished game's score enters the table and file.
    static void CommitGameScore(int32_t score);

    // The name prompt PLAY uses; the real one unless replaced (tests answer it themselves).
    AskFunction AskName;

    CommandButton Command3;  // Help
    CommandButton cmdPlay;   // PLAY
    CommandButton Command2;  // EXIT
    Label Label1;            // HIGH SCORES
    std::array<Label, kRows> LABELSCORE;
    std::array<Label, kRows> LABELAMOUNT;
    std::array<Line, kLines> Line1;

  private:
    void LayOut();
    void Form_Load();

    FormHelp& help_;
    std::function<void()> playGame_;
    Form form_;
};
