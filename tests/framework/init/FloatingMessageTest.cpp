/*
 * Follows the message window from its pop-up through its pause to its fade. LoadWindow runs a
 * start-up whose only module creates the window; after that the static ShowMessage starts the
 * animation, and the tests step small frames and read scale, alpha and active state. One test
 * leaves LoadWindow out to see what ShowMessage does without a window.
 */
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/init/FloatingMessage.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using namespace Orvane::Testing;

namespace {

class FloatingMessageTest : public InitTest {
protected:
    // The scene names the list and the list names the module, so both assets are added before the
    // scene loads. This is not part of the constructor, because one test needs a start-up without
    // the module.
    void LoadWindow() {
        Engine::Testing::AddFixtureDataAsset(
            *world, "Message Module",
            R"({"type": "FloatingMessageInitModule", "fields": {"canvas": "FloatingMessage"}})");
        Engine::Testing::AddFixtureDataAsset(
            *world, "Modules", R"({"type": "ProjectInitSettings", "fields": {"initModules": ["Message Module"]}})");
        LoadFirstScene("Modules", false);
        message = FloatingMessage::floatingMessage();
        ASSERT_TRUE(message);
    }
    Engine::GameObject& Window() { return message->windowRectTransform->gameObject(); }
    float Alpha() { return message->windowCanvasGroup->alpha(); }
    float Scale() { return Window().transform().localScale().x; }

    // Stays null in a test that does not call LoadWindow, and the helpers above go through it.
    FloatingMessage* message = nullptr;
};

TEST_F(FloatingMessageTest, WithoutItsModuleTheMessageIsOnlyLogged) {
    FloatingMessage::ShowMessage("Network error. Please try again later", 1);
    EXPECT_TRUE(log.Contains("[Floating Message]: Network error. Please try again later"));
    EXPECT_TRUE(
        log.Contains("[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add "
                     "Floating Message module to Project Init Settings."));
}

TEST_F(FloatingMessageTest, AMessagePopsUpStaysAndFadesInUnscaledTime) {
    LoadWindow();
    // From here on only unscaled time passes; an animation on game time would stand still and fail
    // the checks below.
    Engine::Time::SetTimeScale(0);
    FloatingMessage::ShowMessage("Network error. Please try again later", 1);
    EXPECT_EQ(message->floatingText->text(), "Network error. Please try again later");
    EXPECT_FALSE(Window().activeSelf());  // laid out and shown on the next frame
    Step(0.01);
    EXPECT_TRUE(Window().activeSelf());
    // The panel is the text's size plus the padding.
    const Engine::Vector2 textSize = message->floatingText->rectTransform().rect().size();
    // Makes sure the text was really measured: with an empty size, the comparison below would hold
    // for a panel made of padding alone.
    EXPECT_GT(textSize.x, 100);
    EXPECT_EQ(message->panelImage->rectTransform().sizeDelta(), textSize + message->panelPadding);

    // Up to 1.1 in 0.2 s, back to 1 in 0.05 s.
    float peak = 0;
    // 30 frames of 0.01 s cover the 0.25 s pop-up. The scale is at its top only for a moment, so
    // the highest value is gathered frame by frame.
    for (int i = 0; i < 30; ++i) {
        Step(0.01);
        peak = std::max(peak, Scale());
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The clock now reads 0.01 + 0.3 + 0.4 = 0.71 s, within the fade. Another 0.5 s makes 1.21 s,
    // past the end at about 1.15 s.
    StepSeconds(0.4, 0.01);  // the pause is over: fading
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(Window().activeSelf());
    StepSeconds(0.5, 0.01);
    EXPECT_FALSE(Window().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(FloatingMessageTest, TheMultiplierStretchesEveryStep) {
    LoadWindow();
    FloatingMessage::ShowMessage("Slow", 2);
    // With a multiplier of 1 the window would be gone after about 1.15 s, half of 2.3 s, so being
    // active at 2.0 s proves the stretch. The next 0.4 s reach 2.4 s, just past the end.
    StepSeconds(2.0, 0.01);
    EXPECT_TRUE(Window().activeSelf());  // 2.3 s in all
    StepSeconds(0.4, 0.01);
    EXPECT_FALSE(Window().activeSelf());
}

TEST_F(FloatingMessageTest, AClickOnThePanelDismissesIt) {
    LoadWindow();
    FloatingMessage::ShowMessage("Tap me", 1);
    StepSeconds(0.3, 0.01);
    // The click comes at 0.3 s, after the pop-up. The window is gone by 0.62 s, while an untouched
    // one would last until about 1.15 s.
    message->OnPanelClick();
    StepSeconds(0.32, 0.01);
    EXPECT_FALSE(Window().activeSelf());
}

TEST_F(FloatingMessageTest, ANewMessageRestartsTheAnimation) {
    LoadWindow();
    FloatingMessage::ShowMessage("First", 1);
    // After 1.0 s the first message is already fading and would end at about 1.15 s. Full alpha at
    // 1.5 s shows that the second message stopped that fade and began again.
    StepSeconds(1.0, 0.01);
    FloatingMessage::ShowMessage("Second", 1);
    StepSeconds(0.5, 0.01);
    EXPECT_TRUE(Window().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(message->floatingText->text(), "Second");
}

}  // namespace
