#include <gtest/gtest.h>

#include <string>

#include "tests/support/SdlTestSession.h"
#include "toolkit/TextPrompt.h"

namespace {

class PromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt.Open();
        ASSERT_TRUE(prompt.IsOpen());
    }
    // What SDL delivers for one typed key: the key press, then its text.
    void Type(const std::string& utf8, int key = 0) {
        prompt.Window().PressKey(key, 0);
        prompt.Window().TypeText(utf8);
    }

    TextPrompt prompt{"PLEASE ENTER YOUR NAME", "Wordtumbler"};
};

TEST_F(PromptTest, EnterAnswersWithTheTextAsTypedBlanksAndAll) {
    EXPECT_EQ(prompt.Window().Caption, "Wordtumbler");
    EXPECT_EQ(prompt.Message().Text(), "PLEASE ENTER YOUR NAME");
    Type(" ", SDLK_SPACE);  // a blank is text, not a press of the focused OK
    Type("Zo");
    Type("\xC3\xAB");
    Type("!");
    prompt.Window().PressKey(SDLK_BACKSPACE, 0);
    Type(" ", SDLK_SPACE);
    EXPECT_TRUE(prompt.IsOpen());
    prompt.Window().PressKey(SDLK_RETURN, 0);
    EXPECT_FALSE(prompt.IsOpen());
    EXPECT_EQ(prompt.Answer(), " Zo\xC3\xAB ");
}

TEST_F(PromptTest, EveryWayOfCancellingGivesEmptyText) {
    enum class Way { Escape, CancelButton, CloseBox, EnterOnFocusedCancel };
    for (Way way : {Way::Escape, Way::CancelButton, Way::CloseBox, Way::EnterOnFocusedCancel}) {
        prompt.Open();
        Type("ACE");
        switch (way) {
            case Way::Escape:
                prompt.Window().PressKey(SDLK_ESCAPE, 0);
                break;
            case Way::CancelButton: {
                PixelRect r = prompt.CancelButton().Bounds();
                prompt.Window().MouseDown(r.X + 2, r.Y + 2);
                prompt.Window().MouseUp(r.X + 2, r.Y + 2);
                break;
            }
            case Way::CloseBox:
                prompt.Window().Unload();
                break;
            case Way::EnterOnFocusedCancel:
                prompt.Window().PressKey(SDLK_TAB, 0);
                prompt.Window().PressKey(SDLK_RETURN, 0);
                break;
        }
        EXPECT_FALSE(prompt.IsOpen()) << static_cast<int>(way);
        EXPECT_EQ(prompt.Answer(), "") << static_cast<int>(way);
    }
}

TEST_F(PromptTest, OpeningAgainStartsWithAnEmptyField) {
    Type("OLD");
    prompt.Window().PressKey(SDLK_RETURN, 0);
    prompt.Open();
    EXPECT_EQ(prompt.Field().Text.Text(), "");
    prompt.Window().PressKey(SDLK_RETURN, 0);
    EXPECT_EQ(prompt.Answer(), "");
}

TEST_F(PromptTest, TakesNoMoreThan255Characters) {
    for (int i = 0; i < 300; ++i) {
        Type("x");
    }
    prompt.Window().PressKey(SDLK_RETURN, 0);
    EXPECT_EQ(prompt.Answer(), std::string(255, 'x'));
}

}  // namespace
