#include <gtest/gtest.h>

#include <string>

#include "tests/support/SdlTestSession.h"
#include "toolkit/TextPrompt.h"

namespace {

// Drives the prompt through SDL's event queue: the events are queued first, then Ask
// handles them in its own loop, as it would a player's keys and clicks.
class PromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt.Window().Load();
        ASSERT_TRUE(prompt.Window().IsLoaded());
    }
    uint32_t Id() { return SDL_GetWindowID(prompt.Window().Handle()); }
    void Queue(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    void Press(SDL_Keycode key) { Queue(KeyEvent(Id(), key)); }
    // What SDL delivers for one typed key: the key press, then its text.
    void Type(const char* utf8, SDL_Keycode key = SDLK_UNKNOWN) {
        Press(key);
        Queue(TextEvent(Id(), utf8));
    }
    // Asks, after whatever was queued; a prompt still open after that takes this text and
    // Enter, so that a way of closing that fails shows in the answer, not as a hang.
    std::string AskAfterQueued() {
        Type("LEFTOVER");
        Press(SDLK_RETURN);
        std::string answer = prompt.Ask();
        EXPECT_FALSE(prompt.Window().IsLoaded());
        // What is left belongs to the window just closed and goes nowhere.
        EventPump::DispatchEvents(0);
        return answer;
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
    Press(SDLK_BACKSPACE);
    Type(" ", SDLK_SPACE);
    Press(SDLK_RETURN);
    EXPECT_EQ(AskAfterQueued(), " Zo\xC3\xAB ");
}

TEST_F(PromptTest, EveryWayOfCancellingGivesEmptyText) {
    enum class Way { Escape, CancelButton, CloseBox, EnterOnFocusedCancel };
    for (Way way : {Way::Escape, Way::CancelButton, Way::CloseBox, Way::EnterOnFocusedCancel}) {
        SCOPED_TRACE(static_cast<int>(way));
        prompt.Window().Load();
        Type("ACE");
        switch (way) {
            case Way::Escape:
                Press(SDLK_ESCAPE);
                break;
            case Way::CancelButton: {
                PixelRect r = prompt.CancelButton().Bounds();
                Queue(MouseButtonEvent(Id(), true, r.X + 2, r.Y + 2));
                Queue(MouseButtonEvent(Id(), false, r.X + 2, r.Y + 2));
                break;
            }
            case Way::CloseBox:
                Queue(CloseEvent(Id()));
                break;
            case Way::EnterOnFocusedCancel:
                Press(SDLK_TAB);
                Press(SDLK_RETURN);
                break;
        }
        EXPECT_EQ(AskAfterQueued(), "");
    }
}

TEST_F(PromptTest, AskingAgainStartsWithAnEmptyField) {
    Type("OLD");
    Press(SDLK_RETURN);
    EXPECT_EQ(AskAfterQueued(), "OLD");
    prompt.Window().Load();
    Type("NEW");
    Press(SDLK_RETURN);
    EXPECT_EQ(AskAfterQueued(), "NEW");
}

TEST_F(PromptTest, TakesNoMoreThan255Characters) {
    for (int i = 0; i < 300; ++i) {
        Type("x");
    }
    Press(SDLK_RETURN);
    EXPECT_EQ(AskAfterQueued(), std::string(255, 'x'));
}

}  // namespace
