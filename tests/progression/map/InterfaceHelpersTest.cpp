// The small interface helpers: re-anchoring without a change of size, tabs brought to the
// front and the level-number label.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/RectTransformPresetApplyUtils.h"
#include "progression/map/TabController.h"
#include "progression/map/UILevelNumberText.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Each test builds a small object tree in a fresh test world, calls one helper and reads the
// result back from the objects. The rectangle and tab tests work on the objects directly, right
// after creating them. The label test instead needs a controlled start: components are attached
// while activation is held back, then woken together, because it checks what happens on start and
// on switching off.
class InterfaceHelpersTest : public Engine::Testing::WorldTest {};

TEST_F(InterfaceHelpersTest, ReanchoringKeepsAPointAnchoredRectanglesSize) {
    Engine::RectTransform& parent = Engine::RectTransform::Of(*Create("Parent"));
    parent.SetSizeDelta({1000, 800});
    Engine::RectTransform& child = Engine::RectTransform::Of(*Create("Child", &parent.transform()));
    child.SetAnchors({0, 0}, {1, 1});
    // Stretched anchors add the parent's size to the size delta: 1000 - 600 = 400 and 800 - 500 =
    // 300.
    child.SetSizeDelta({-600, -500});  // 400 x 300 inside the stretch
    Zentrop::UI::RectTransformPresetApplyUtils::SetAnchors(child, {0, 1}, {0, 1});
    EXPECT_EQ(child.anchorMin(), Engine::Vector2(0, 1));
    EXPECT_EQ(child.anchorMax(), Engine::Vector2(0, 1));
    // With both anchors on one point the parent's size no longer counts, so the old delta of
    // (-600, -500) would give a negative size; SetAnchors has to rewrite it.
    EXPECT_EQ(child.rect().size(), Engine::Vector2(400, 300));
}

TEST_F(InterfaceHelpersTest, ATabIsBroughtInFrontOfItsSiblings) {
    Engine::GameObject* tabs = Create("Tabs");
    Engine::GameObject* first = Create("First", &tabs->transform());
    Create("Second", &tabs->transform());
    Create("Third", &tabs->transform());
    TabController* controller = tabs->AddComponent<TabController>();
    controller->tabCount = 3;
    controller->SetTabFront(first);
    // Three siblings have indices 0 to 2, and the last one is drawn on top.
    EXPECT_EQ(first->transform().GetSiblingIndex(), 2);
    controller->SetTabFront(nullptr);  // a press without a tab does nothing
}

TEST_F(InterfaceHelpersTest, TheLevelLabelShowsItsPlaceholderAndLogsItsHooks) {
    // Activation waits until both the text and the label component are attached, so the label's
    // start hooks find the text.
    world->SuspendActivation();
    Engine::GameObject* label = Create("Level Label");
    Engine::Text* text = label->AddComponent<Engine::Text>();
    label->AddComponent<UILevelNumberText>();
    world->ResumeActivation();
    world->ActivateBuilt({label});
    Step();
    EXPECT_EQ(UILevelNumberText::levelNumberText(), text);
    EXPECT_NE(UILevelNumberText::instance(), nullptr);
    EXPECT_EQ(text->text(), "LEVEL X");
    EXPECT_TRUE(log.Contains("[UI Module] Add level initialization here"));
    EXPECT_TRUE(log.Contains("[UI Module] Subscribe to level changed event here  Level Label"));
    label->SetActive(false);
    EXPECT_TRUE(log.Contains("[UI Module] Unsubscribe to level changed event here"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
