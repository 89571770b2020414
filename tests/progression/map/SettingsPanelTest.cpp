// The settings panel lays its column out from the top, leaving out inactive buttons, and one
// animation at a time folds it out or in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/audio/AudioController.h"
#include "engine/publisher/UrlLauncher.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "progression/map/SettingsButtonBase.h"
#include "progression/map/SettingsLinkButton.h"
#include "progression/map/SettingsPanel.h"
#include "progression/map/SettingsPositionAnimation.h"
#include "progression/map/SettingsScaleAnimation.h"
#include "progression/map/SettingsSoundToggleButton.h"
#include "progression/map/SettingsVibrationToggleButton.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The panel tests use this plain button, whose active flag decides whether the panel gives it
// room. Their fixture wires three of them to a panel with a position animation and leaves
// everything asleep, so that a test can change buttons, entries or animation before Start wakes
// the tree. Presses then go to the panel, and the tests step the world until the animation has
// finished before checking positions and visibility. The link and toggle tests work on single
// buttons without a panel.
class TestSettingsButton final : public SettingsButtonBase {
public:
    bool IsActive() override { return active; }
    void OnClick() override { ++clicks; }
    bool active = true;
    int clicks = 0;
};

class SettingsPanelTest : public Engine::Testing::WorldTest {
protected:
    SettingsPanelTest() {
        // The fold animations run on tweens, so their host has to exist before the panel is used.
        Tween::CreateHost();
        world->SuspendActivation();
        root = Create("Settings");
        Engine::RectTransform::Of(*root);
        animation = root->AddComponent<SettingsPositionAnimation>();
        // One button follows another after 0.1 s and moves for 0.2 s; the waiting times in the
        // tests are chosen around these values.
        animation->elementDelay = 0.1f;
        animation->elementMovementDuration = 0.2f;
        panel = root->AddComponent<SettingsPanel>();
        panel->settingsAnimation = animation;
        panel->xPanelPosition = -40;
        panel->yPanelPosition = -150;
        // Shown buttons are 120 apart going down from y = -150, so three of them sit at -150, -270
        // and -390.
        panel->elementSpace = 120;
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* go = Create("Button " + std::to_string(i), &root->transform());
            Engine::RectTransform::Of(*go);
            buttons.push_back(go->AddComponent<TestSettingsButton>());
            panel->settingsButtonsInfo.push_back({buttons.back()});
        }
    }
    // Everything the panel reads on waking must be set before this call; the extra step lets the
    // start hooks run.
    void Start() {
        world->ResumeActivation();
        world->ActivateBuilt({root});
        Step();
    }
    static Engine::Vector2 At(const SettingsButtonBase* b) {
        return Engine::RectTransform::Of(b->gameObject()).anchoredPosition();
    }

    Engine::GameObject* root = nullptr;
    SettingsPositionAnimation* animation = nullptr;
    SettingsPanel* panel = nullptr;
    std::vector<TestSettingsButton*> buttons;
};

TEST_F(SettingsPanelTest, AnInactiveButtonTakesNoRoomInTheColumn) {
    buttons[1]->active = false;
    Start();
    EXPECT_EQ(SettingsPanel::instance(), panel);
    // Positions are kept by entry, not by visible place: the inactive button keeps its slot with a
    // zero position, and button 2 moves up to -150 - 120 = -270 while its index stays 2.
    ASSERT_EQ(panel->buttonPositions.size(), 3u);
    EXPECT_EQ(panel->buttonPositions[0], Engine::Vector2(-40, -150));
    EXPECT_EQ(panel->buttonPositions[1], Engine::Vector2(0, 0));
    EXPECT_EQ(panel->buttonPositions[2], Engine::Vector2(-40, -270));
    EXPECT_EQ(At(buttons[2]), Engine::Vector2(-40, -270));
    // The column starts folded in, so even the placed buttons are hidden.
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(buttons[2]->Index(), 2);
    EXPECT_EQ(buttons[2]->Panel(), panel);
}

TEST_F(SettingsPanelTest, TheToggleFoldsTheColumnOutAndInAndIgnoresPressesWhileItMoves) {
    buttons[1]->active = false;
    Start();
    panel->SettingsButton();
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    EXPECT_TRUE(panel->IsAnimationActive());
    // The flag stays true here; had the second press counted, it would have flipped back to false.
    panel->SettingsButton();  // during the animation: nothing
    EXPECT_TRUE(panel->IsActiveSettingsButton());

    ASSERT_TRUE(StepUntil([&] { return !panel->IsAnimationActive(); }, 2.0));
    // The extra 0.3 s exceeds the 0.2 s movement, so a button still on its way when the panel
    // reports the end has landed before its position is compared.
    StepSeconds(0.3);
    EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[1]->gameObject().activeSelf());  // left out
    EXPECT_TRUE(buttons[2]->gameObject().activeSelf());
    EXPECT_EQ(At(buttons[0]), Engine::Vector2(-40, -150));
    EXPECT_EQ(At(buttons[2]), Engine::Vector2(-40, -270));

    panel->SettingsButton();
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    ASSERT_TRUE(StepUntil([&] { return !panel->IsAnimationActive(); }, 2.0));
    StepSeconds(0.3);
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(SettingsPanelTest, AnImmediateHideTakesEveryButtonAwayAtOnce) {
    Start();
    panel->SettingsButton();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsAnimationActive(); }, 2.0));
    // No step follows: the immediate form must hide the buttons within the call itself, without
    // running the fold-in.
    panel->Hide(true);
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(SettingsPanelTest, AMissingButtonIsReportedAndSkipped) {
    // The entries are now button 0, an empty one, button 1 and button 2.
    panel->settingsButtonsInfo.insert(panel->settingsButtonsInfo.begin() + 1, SettingsPanel::SettingsButtonInfo{});
    Start();
    EXPECT_TRUE(log.Contains("[Settings Panel]: Button reference is missing!"));
    // Slot 2 now belongs to button 1. The empty entry takes no room, so it lands at -270, directly
    // below the first.
    EXPECT_EQ(panel->buttonPositions[2], Engine::Vector2(-40, -270));
    panel->SettingsButton();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsAnimationActive(); }, 2.0));
    // Button 2 sits after the gap, so seeing it shows that the animation went past the empty entry
    // instead of stopping there.
    EXPECT_TRUE(buttons[2]->gameObject().activeSelf());
}

TEST_F(SettingsPanelTest, APanelSwitchedOffMidwayCanStillBeToggled) {
    Start();
    panel->SettingsButton();
    // Switching the root off interrupts the fold-out. The panel must drop its animation flag then,
    // or it would ignore presses from here on.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(panel->IsAnimationActive());
    panel->SettingsButton();
    // The interrupted fold-out still counts as open, so the next press folds in.
    EXPECT_FALSE(panel->IsActiveSettingsButton());
}

TEST_F(SettingsPanelTest, ALinkButtonOpensItsAddressOnlyAsAWebAddress) {
    std::vector<std::vector<std::string>> launched;
    // The runner records the launch arguments instead of starting a program; returning true
    // reports success.
    Engine::UrlLauncher::SetRunner([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    SettingsLinkButton& button = *Create("Link")->AddComponent<SettingsLinkButton>();
    button.url = "https://example.com/privacy";
    EXPECT_TRUE(button.IsActive());
    button.OnClick();
    button.url = "file:///etc/passwd";
    button.OnClick();
    EXPECT_TRUE(log.Contains("is not an http or https address"));
    // The runner holds a reference to the local list, so it has to be removed before the test
    // ends.
    Engine::UrlLauncher::SetRunner(nullptr);
    // Two presses but one launch: the file address was refused before it reached the runner.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "https://example.com/privacy");
}

// The scale animation grows each shown button from nothing where the panel placed it, first to
// last, and shrinks them away last to first.
TEST_F(SettingsPanelTest, TheScaleAnimationGrowsEachButtonInPlace) {
    // The fixture's position animation stays on the root, but the panel uses whichever animation
    // it is pointed at, and that has to be swapped before Start.
    auto* scale = root->AddComponent<SettingsScaleAnimation>();
    scale->elementDelay = 0.1f;
    scale->elementMovementDuration = 0.2f;
    panel->settingsAnimation = scale;
    Start();
    panel->SettingsButton();
    // At 0.05 s the first button is partway through its 0.2 s growth, and the 0.1 s delay has not
    // yet let the later ones begin.
    Step(0.05);
    EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject().activeSelf()) << "one after another";
    EXPECT_LT(buttons[0]->transform().localScale().x, 1.0f);
    StepSeconds(1);
    for (auto* b : buttons) {
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-4f);
    }
    // All three buttons are active here, so the last one sits two spaces down: -150 - 2 * 120 =
    // -390.
    EXPECT_EQ(At(buttons[2]), Engine::Vector2(-40, -390));
    panel->SettingsButton();
    StepSeconds(1);
    for (auto* b : buttons) EXPECT_FALSE(b->gameObject().activeSelf());
}

// The sound switch starts from the stored volume (any sound counts as on) and stores full volume
// or silence; the vibration switch stores the switch.
class SettingsToggleTest : public Engine::Testing::WorldTest {
protected:
    // Volume and vibration are static state that outlives the test world, so they are reset to
    // keep them out of later tests.
    ~SettingsToggleTest() override { AudioController::ResetStatics(); }
};

TEST_F(SettingsToggleTest, TheSwitchesStartFromTheStoredSettingsAndStoreEachPress) {
    // The stored values are set before the buttons exist, because the switches read them when they
    // start.
    AudioController::SetVolume(0.3f);
    AudioController::SetVibrationState(false);
    Engine::GameObject* go = Create("Sound");
    auto* sound = go->AddComponent<SettingsSoundToggleButton>();
    sound->disabledMark = Create("Off", &go->transform());
    auto* vibration = Create("Vibration")->AddComponent<SettingsVibrationToggleButton>();
    Step();
    EXPECT_TRUE(sound->IsOn()) << "a volume of 0.3 is sound";
    EXPECT_FALSE(sound->disabledMark->activeSelf());
    EXPECT_FALSE(vibration->IsOn());
    sound->OnClick();
    // The press turns 0.3 into silence; the old volume is not remembered, which is why the next
    // press gives 1 and not 0.3.
    EXPECT_EQ(AudioController::GetVolume(), 0.0f);
    EXPECT_TRUE(sound->disabledMark->activeSelf());
    sound->OnClick();
    EXPECT_EQ(AudioController::GetVolume(), 1.0f) << "on again is full volume, whatever it was";
    vibration->OnClick();
    EXPECT_TRUE(AudioController::IsVibrationEnabled());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
