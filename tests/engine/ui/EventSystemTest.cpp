/*
 * Plays scripted presses, drags and releases into a UI and checks which element receives which
 * event. Tests build canvases, images and buttons with the fixture's helpers, run some frames,
 * then read click counters, an event log or the front hit of a raycast. Recorder and DragOnly
 * write to a vector owned by the test, so one list shows the order of events. Elements are placed
 * in canvas units from the centre and the pointer in screen positions; the tests use the same
 * numbers for both, as offsets from kCentre.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

// Writes every pointer event it gets as "name:event".
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Keeps a reference to the test's vector, so no event may arrive after that vector is gone.
    Recorder(std::vector<std::string>& log, bool clicks = true) : log_(log), clicks_(clicks) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Write("begin");
        // Kept so that a test can tell the point of the press from the point where the drag was
        // recognised.
        pressPosition = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        Write("drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void Write(const char* what) { log_.push_back(gameObject().name() + ":" + what); }

    std::vector<std::string>& log_;
    bool clicks_;
    Vector2 pressPosition{0};
    std::vector<Vector2> deltas;
};

// Takes drags only, like a scrolling list.
struct DragOnly : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit DragOnly(std::vector<std::string>& log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_.push_back("list:begin"); }
    void OnDrag(PointerEventData&) override { log_.push_back("list:drag"); }
    void OnEndDrag(PointerEventData&) override { log_.push_back("list:end"); }
    std::vector<std::string>& log_;
};

class PointerTest : public UiTest {
protected:
    // A button with its image at `position` (canvas units from the screen centre), counting clicks.
    Button& MakeButton(const std::string& name, Transform& parent, Vector2 position, int& clicks) {
        // The 200 by 100 image is the area that takes the pointer, and the button goes on the same
        // object. The counter is captured by reference, so it must live as long as the button can
        // be clicked.
        Image& image = MakeImage(name, parent, {200, 100}, position);
        auto* b = image.gameObject().AddComponent<Button>();
        b->onClick.Add([&clicks] { ++clicks; });
        return *b;
    }
    std::string TopmostAt(Vector2 screen) {
        // Hits come front to back, so the first is the topmost; an empty string means that nothing
        // was hit.
        auto hits = EventSystem::Of(*world).RaycastAll(screen);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
    // The middle of a screen 1080 wide and 1920 high.
    static constexpr Vector2 kCentre{540, 960};
};

}  // namespace

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedButton) {
    Canvas& canvas = MakeCanvas();
    int clicksA = 0, clicksB = 0;
    MakeButton("A", canvas.transform(), {-200, 0}, clicksA);
    MakeButton("B", canvas.transform(), {200, 0}, clicksB);
    // The buttons are 200 wide, so A spans -300 to -100 and B 100 to 300 from the centre, with a
    // gap between them. The third point lies 490 left of the centre, outside both.
    const Vector2 overA = kCentre + Vector2{-200, 0}, overB = kCentre + Vector2{200, 0}, nowhere{50, 50};
    const struct {
        const char* name;
        Vector2 press, release;
        int a, b;
    } cases[] = {
        {"press and release on A", overA, overA, 1, 0},
        {"press on A, release on B", overA, overB, 0, 0},
        {"press on B, release on A", overB, overA, 0, 0},
        {"press beside both, release on A", nowhere, overA, 0, 0},
        {"press on A, release beside it", overA, nowhere, 0, 0},
    };
    // The cases run in one world, so a press left hanging by one of them would show up in the
    // next.
    for (const auto& c : cases) {
        clicksA = clicksB = 0;
        TapAndRelease(c.press, c.release);
        EXPECT_EQ(clicksA, c.a) << c.name;
        EXPECT_EQ(clicksB, c.b) << c.name;
    }

    // Wandering off and back before the release still clicks: a button takes no drag.
    clicksA = 0;
    ScriptedInput in(*world);
    in.PressAt(overA).DragTo(overB, 3).DragTo(overA + Vector2{5, 5}, 3).Release();
    // Ten frames leave room for the press, the six moves and the release.
    StepFrames(10);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(PointerTest, ButtonsThatCannotBeUsedDoNotClick) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton("Buy", canvas.transform(), {0, 0}, clicks);
    button.SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.targetGraphic()->tintColor(), button.colors().disabledColor);

    button.SetInteractable(true);
    // The button's own switch is on again, so only the group above it can hold the click back.
    auto* group = canvas.gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.targetGraphic()->tintColor(), button.colors().disabledColor);  // refreshed by the frame

    group->SetEnabled(false);  // a disabled group has no say
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.targetGraphic()->tintColor(), button.colors().normalColor);
}

TEST_F(PointerTest, DragEventsComeInOrderOncePastTheThreshold) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    auto* pad = MakeImage("pad", canvas.transform(), {400, 400}).gameObject().AddComponent<Recorder>(log);

    ScriptedInput in(*world);
    in.PressAt(kCentre).DragTo(kCentre + Vector2{6, 0}, 1);  // inside the 10-pixel threshold
    StepFrames(3);
    // A move of 6 pixels gives neither a begin nor a drag event.
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down"}));

    in.DragTo(kCentre + Vector2{30, 0}, 1).DragTo(kCentre + Vector2{30, 40}, 1).Release();
    StepFrames(4);
    // The move that passes the threshold gives both begin and the first drag. The click still
    // comes, because the release at (30, 40) is over the same pad, which reaches 200 each way; end
    // follows last.
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:begin", "pad:drag", "pad:drag", "pad:up", "pad:click",
                                             "pad:end"}));
    EXPECT_EQ(pad->pressPosition, kCentre);
    ASSERT_EQ(pad->deltas.size(), 2u);
    // Each delta counts from the previous pointer position, not from the press: 30 - 6 = 24, then
    // 40 upward or downward alone.
    EXPECT_EQ(pad->deltas[0], (Vector2{24, 0}));
    EXPECT_EQ(pad->deltas[1], (Vector2{0, 40}));

    // A short press stays a tap.
    log.clear();
    Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down", "pad:up", "pad:click"}));
}

TEST_F(PointerTest, DraggingAListCancelsThePressOfAButtonInIt) {
    Canvas& canvas = MakeCanvas();
    std::vector<std::string> log;
    RectTransform& list = MakeRect("List", canvas.transform(), {600, 600});
    // Gives the list a surface of its own for the pointer to hit.
    list.gameObject().AddComponent<Image>();
    list.gameObject().AddComponent<DragOnly>(log);
    int clicks = 0;
    // The button lies inside the list and takes no drags, so a drag that starts on it goes to the
    // list, its parent.
    Button& button = MakeButton("Item", list.transform(), {0, 0}, clicks);

    ScriptedInput in(*world);
    in.PressAt(kCentre);
    StepFrames(2);
    EXPECT_TRUE(button.isPressed());
    // The pointer returns to the button before the release, which would click if nothing else took
    // the drag. Here the list's drag has already ended the press.
    in.DragTo(kCentre + Vector2{0, 80}, 2).DragTo(kCentre, 2).Release();
    StepFrames(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isPressed());
    // Two moves away and two back make four drag events between begin and end.
    EXPECT_EQ(log, (std::vector<std::string>{"list:begin", "list:drag", "list:drag", "list:drag", "list:drag",
                                             "list:end"}));
}

TEST_F(PointerTest, TheTopmostTargetTakesThePointer) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);  // enabled later and sorted higher
    MakeImage("first", low.transform(), {300, 300});
    Image& second = MakeImage("second", low.transform(), {300, 300});
    Image& child = MakeImage("child", second.transform(), {100, 100});
    Image& popup = MakeImage("popup", high.transform(), {100, 100}, {400, 0});
    Step();

    EXPECT_EQ(TopmostAt(kCentre), "child");           // a child draws over its parent
    // 120 from the centre is outside the child, which reaches 50, but inside both images, which
    // reach 150.
    EXPECT_EQ(TopmostAt(kCentre + Vector2{120, 0}), "second");  // later sibling over earlier
    // Moves the image behind its sibling, so the same point now finds "first".
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(TopmostAt(kCentre + Vector2{120, 0}), "first");
    child.SetRaycastTarget(false);
    EXPECT_EQ(TopmostAt(kCentre), "first");  // not a target: the pointer goes through

    // A higher sorting order wins over hierarchy, even for a canvas enabled earlier.
    Image& wide = MakeImage("wide", low.transform(), {1080, 300});
    EXPECT_EQ(TopmostAt(kCentre + Vector2{400, 0}), "popup");
    // Puts the popup's canvas below the other one, whose order is 0.
    high.SetSortingOrder(-1);
    EXPECT_EQ(TopmostAt(kCentre + Vector2{400, 0}), "wide");

    // A nested canvas that overrides the sorting lifts its branch over later siblings.
    GameObject* overlay = Create("Nested", &wide.transform());
    auto* nested = overlay->AddComponent<Canvas>();
    // The nested canvas has a raycaster of its own, which the last check turns off by itself.
    overlay->AddComponent<GraphicRaycaster>();
    MakeImage("lifted", overlay->transform(), {50, 50}, {-400, 0});
    MakeImage("after", low.transform(), {1080, 300});
    // Until it overrides the sorting, the nested canvas is ordered like any other child, so the
    // later sibling covers it.
    EXPECT_EQ(TopmostAt(kCentre + Vector2{-400, 0}), "after");
    nested->SetOverrideSorting(true);
    // Order 1 beats the 0 of the canvas around it.
    nested->SetSortingOrder(1);
    EXPECT_EQ(TopmostAt(kCentre + Vector2{-400, 0}), "lifted");

    // A canvas whose raycaster is off is deaf but still there.
    overlay->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt(kCentre + Vector2{-400, 0}), "after");
    (void)popup;
}

TEST_F(PointerTest, MasksClipThePointerToTheirRectangle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& view = MakeRect("View", canvas.transform(), {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    // The row reaches 300 to each side but its parent only 100, so 90 hits while 150 misses,
    // although the row itself extends that far.
    MakeImage("row", view.transform(), {600, 50});
    Step();
    EXPECT_EQ(TopmostAt(kCentre + Vector2{90, 0}), "row");
    EXPECT_EQ(TopmostAt(kCentre + Vector2{150, 0}), "");  // drawn outside the mask: clipped
    Rect clip;
    // The row is the view's only child, hence index 0.
    auto* row = view.transform().GetChild(0)->gameObject().GetComponent<Image>();
    ASSERT_TRUE(row->GetClipRect(clip));
    // In the canvas's units around its centre.
    EXPECT_NEAR(clip.xMin(), -100, 1e-3f);
    // The 200 by 200 view is centred, so its clip rectangle starts at -100 on both axes.
    EXPECT_NEAR(clip.yMin(), -100, 1e-3f);
    EXPECT_NEAR(clip.width, 200, 1e-3f);
    EXPECT_NEAR(clip.height, 200, 1e-3f);
}

TEST_F(PointerTest, CanvasGroupsFadeAndHideFromThePointer) {
    Canvas& canvas = MakeCanvas();
    RectTransform& window = MakeRect("Window", canvas.transform(), {500, 500});
    auto* windowGroup = window.gameObject().AddComponent<CanvasGroup>();
    RectTransform& panel = MakeRect("Panel", window.transform(), {400, 400});
    auto* panelGroup = panel.gameObject().AddComponent<CanvasGroup>();
    int behind = 0, front = 0;
    // Moved to the front of the sibling order, so it is drawn first and the window covers it.
    MakeButton("Behind", canvas.transform(), {0, 0}, behind).transform().SetAsFirstSibling();
    Button& icon = MakeButton("Icon", panel.transform(), {0, 0}, front);
    Image& image = *icon.gameObject().GetComponent<Image>();
    image.SetAlpha(0.8f);

    windowGroup->SetAlpha(0.5f);
    panelGroup->SetAlpha(0.5f);
    // The alphas of both groups multiply with the image's own: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(image.drawColor().a, 0.8f * 0.25f);
    panelGroup->SetIgnoreParentGroups(true);
    // Without the window's share, only the panel's 0.5 is left: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image.drawColor().a, 0.8f * 0.5f);
    panelGroup->SetIgnoreParentGroups(false);

    // Fully transparent still takes the pointer; not blocking raycasts lets it through.
    windowGroup->SetAlpha(0.0f);
    Tap(kCentre);
    EXPECT_EQ(front, 1);
    // Set on the outer group alone, yet it also opens the icon in the inner panel, so the next tap
    // reaches the button behind.
    windowGroup->SetBlocksRaycasts(false);
    Tap(kCentre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(behind, 1);
    // A group below that ignores its parents blocks again on its own say.
    panelGroup->SetIgnoreParentGroups(true);
    Tap(kCentre);
    // The icon counts a second click, though the window still lets the pointer through.
    EXPECT_EQ(front, 2);
}
