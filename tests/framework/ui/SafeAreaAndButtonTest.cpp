/*
 * Tests three interface widgets on a headless canvas: panels fitted to the safe area, a button
 * with a press animation, and a zone that closes on a click. The panel tests set the screen values
 * and call Refresh directly. The button and zone tests queue scripted input, which then plays out
 * over the frames they step.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "framework/ui/ClickZone.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UXButton.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class WidgetsTest : public Engine::Testing::WorldTest {
protected:
    WidgetsTest() {
        // Resolution and safe area belong to the screen, not to the world, so each test sets them
        // again instead of inheriting the values of the test before.
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Screen::ResetSafeArea();
        Tween::CreateHost();
        canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
    }
    RectTransform& MakePanel() {
        RectTransform& rt = RectTransform::Of(*Create("Panel", &canvas->transform()));
        // Stretched over the whole canvas, so an upper anchor reads directly as a fraction of the
        // screen.
        rt.SetAnchors({0, 0}, {1, 1});
        return rt;
    }
    UXButton& MakeButton(const char* name, Vector2 position, int& clicks) {
        auto* go = Create(name, &canvas->transform());
        RectTransform& rt = RectTransform::Of(*go);
        rt.SetSizeDelta({200, 100});
        rt.SetAnchoredPosition(position);
        go->AddComponent<Engine::Image>();
        auto* b = go->AddComponent<UXButton>();
        // Keeps a reference to the caller's counter, which must live as long as clicks can arrive.
        b->onClick.Add([&clicks] { ++clicks; });
        return *b;
    }
    Engine::GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, TheSafeAreaTakesTheNotchFromTheUpperAnchors) {
    RectTransform& panel = MakePanel();
    NotchSaveArea area;
    area.safePanels = {&panel};
    Engine::Screen::SetSafeArea(Rect(0, 60, 1080, 1740));
    area.Refresh();
    EXPECT_EQ(panel.anchorMin(), Vector2(0, 0)) << "lower anchors stay as designed";
    EXPECT_NEAR(panel.anchorMax().x, 1.0f, 1e-6f);
    // The upper edge of the area is at 60 + 1740 = 1800 of 1920, so the anchor drops to 0.9375.
    EXPECT_NEAR(panel.anchorMax().y, 1800.0f / 1920.0f, 1e-6f);

    // Nothing changed on the screen: the panel is left as it is now.
    panel.SetAnchorMax({1, 1});
    area.Refresh();
    EXPECT_EQ(panel.anchorMax(), Vector2(1, 1));

    // Without conforming on y the full height is used.
    area.ConformY = false;
    // A changed area makes Refresh apply the anchors again; the width counts, the height of 1700
    // is ignored.
    Engine::Screen::SetSafeArea(Rect(0, 0, 1000, 1700));
    area.Refresh();
    EXPECT_NEAR(panel.anchorMax().x, 1000.0f / 1080.0f, 1e-6f);
    EXPECT_NEAR(panel.anchorMax().y, 1.0f, 1e-6f);
}

TEST_F(WidgetsTest, ASafeAreaReachingLeftOfTheScreenLeavesThePanelsAlone) {
    RectTransform& panel = MakePanel();
    NotchSaveArea area;
    area.safePanels = {&panel};
    Engine::Screen::SetSafeArea(Rect(-20, 0, 1060, 1800));
    area.Refresh();
    // The left edge at -20 rules the area out as a whole, so its lower height isn't applied
    // either.
    EXPECT_EQ(panel.anchorMax(), Vector2(1, 1));
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedOverItselfAndAfterSpringingBack) {
    int a = 0, b = 0;
    UXButton& buttonA = MakeButton("A", {-250, 0}, a);
    MakeButton("B", {250, 0}, b);
    // The centre of the 1080 x 1920 screen is (540, 960); the button offsets of -250 and 250 give
    // 290 and 790.
    const Vector2 overA{290, 960}, overB{790, 960};

    Engine::ScriptedInput in(*world);
    in.PressAt(overA).Wait(3);
    StepFrames(4);
    EXPECT_NEAR(buttonA.transform().localScale().x, 0.9f, 1e-4f) << "pressed, it shrinks";
    in.DragTo(overB, 2).Release();
    StepFrames(10);
    EXPECT_EQ(a + b, 0) << "released over another button: no click";
    EXPECT_NEAR(buttonA.transform().localScale().x, 1.0f, 1e-4f) << "it springs back anyway";

    in.PressAt(overA).Release();
    // These two frames cover the press and the release but not the whole spring back.
    Step();
    Step();
    EXPECT_EQ(a, 0) << "the click waits for the spring back";
    StepFrames(6);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(WidgetsTest, TheClickZoneClosesOnAClickAndCallsBackOnce) {
    auto* go = Create("Zone", &canvas->transform());
    RectTransform::Of(*go).SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(*go).SetSizeDelta({0, 0});
    go->AddComponent<Engine::Image>();
    go->AddComponent<ClickZone>();
    // Starts inactive, so that its becoming active below can be put down to Open.
    go->SetActive(false);
    int calls = 0;
    ClickZone::Open([&] { ++calls; });
    EXPECT_TRUE(go->activeSelf());
    Engine::ScriptedInput in(*world);
    // The second click comes after the zone has reacted to the first, so a callback that was kept
    // would run again and raise calls to 2.
    in.PressAt({100, 100}).Release().Wait(1).PressAt({100, 100}).Release();
    StepFrames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Orvane::Testing
