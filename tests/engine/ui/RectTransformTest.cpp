/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles on screen, and
 * how those values react to canvas scaling, parent changes and direct Transform writes. Tests that
 * change the screen resolution run Step so that the canvas picks it up, while tests that edit
 * rectangles or Transforms read the result back without a frame. Expected boxes are in screen
 * pixels, which on an unscaled overlay canvas are also canvas units.
 */
#include <gmock/gmock.h>

#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

// An absolute tolerance, in pixels or canvas units depending on what is compared. It leaves room
// for float rounding and for table values cut to three decimals.
constexpr float kTol = 0.01f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, kTol) << what << " y";
}

// One row of the placement table: the layout values to set, then the boxes they must give on both
// screens. For the stretched row the width is 1080 - 40 = 1040 around a centre at 540 - 10 = 530,
// so it runs from 10 to 1050. On the wide screen the same units are multiplied by 4/3, giving
// 13.333 to 1400.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected screen boxes (lower-left, upper-right) on the reference screen and on a wider one.
    Vector2 refMin, refMax, wideMin, wideMax;
};

// Reference 1080 x 1920, matched by width. The wide screen (1440 x 1920) scales by 4/3 and so
// holds 1080 x 1440 canvas units.
const Placement kPlacements[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
     {440, 910}, {640, 1010}, {720 - 133.333f, 960 - 66.667f}, {720 + 133.333f, 960 + 66.667f}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
     {10, 20}, {1050, 1880}, {13.333f, 26.667f}, {1400, 1866.667f}},
    {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
     {970, 1860}, {1070, 1910}, {1293.333f, 1840}, {1426.667f, 1906.667f}},
    {"banner along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150},
     {0, 0}, {1080, 150}, {0, 0}, {1440, 200}},
};

}  // namespace

TEST_F(UiTest, AnchorsPlaceElementsOnScreensOfTwoSizes) {
    Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // A match of 0 follows the width alone, so the scale is the screen width over 1080 and the
    // height only changes how many units fit vertically.
    scaler->SetMatchWidthOrHeight(0);
    std::vector<RectTransform*> rects;
    for (const Placement& p : kPlacements) {
        RectTransform& rt = RectTransform::Of(*Create(p.name, &canvas.transform()));
        rt.SetAnchors(p.anchorMin, p.anchorMax);
        rt.SetPivot(p.pivot);
        rt.SetSizeDelta(p.sizeDelta);
        rt.SetAnchoredPosition(p.anchoredPosition);
        rects.push_back(&rt);
    }
    // The scaler's settings reach the canvas during a frame, so the scale factor and boxes are
    // read after it.
    Step();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto [lo, hi] = ScreenBox(*rects[i]);
        ExpectNear(lo, kPlacements[i].refMin, kPlacements[i].name);
        ExpectNear(hi, kPlacements[i].refMax, kPlacements[i].name);
    }

    Screen::SetResolution(1440, 1920);
    Step();
    EXPECT_NEAR(canvas.scaleFactor(), 4.0f / 3.0f, 1e-5f);
    // Screen pixels divided by the scale: 1440 / (4/3) = 1080 and 1920 / (4/3) = 1440.
    ExpectNear(canvas.rectTransform().rect().size(), {1080, 1440}, "canvas units");
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto [lo, hi] = ScreenBox(*rects[i]);
        ExpectNear(lo, kPlacements[i].wideMin, kPlacements[i].name);
        ExpectNear(hi, kPlacements[i].wideMax, kPlacements[i].name);
        // The layout values themselves do not change with the screen.
        ExpectNear(rects[i]->anchoredPosition(), kPlacements[i].anchoredPosition, kPlacements[i].name);
    }
}

TEST_F(UiTest, ScalerBlendsWidthAndHeightInLogSpace) {
    Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // A tablet-like screen twice as wide and as high as the reference's half: 2160 x 960.
    const Vector2 screen{2160, 960};
    // The width ratio is 2160 / 1080 = 2 and the height ratio 960 / 1920 = 0.5, which are 1 and -1
    // as powers of two. A match of m gives 2 to the power 1 - 2m, so 0.5 gives 1 where a linear
    // blend would give 1.25, and 0.25 gives the square root of 2.
    const struct {
        float match, expected;
    } cases[] = {{0.0f, 2.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.25f, std::sqrt(2.0f)}};
    for (auto c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        // The screen size is passed in directly, so neither the real resolution nor a frame plays
        // a part here.
        EXPECT_NEAR(scaler->ScaleFactorFor(screen), c.expected, 1e-5f) << "match " << c.match;
    }
    // Expand takes the smaller of the two ratios and Shrink the larger, whatever match value was
    // set before.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NEAR(scaler->ScaleFactorFor(screen), 0.5f, 1e-6f);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_NEAR(scaler->ScaleFactorFor(screen), 2.0f, 1e-6f);
}

TEST_F(UiTest, ChildrenFollowTheirParentsRectangle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {400, 400});
    RectTransform& fill = MakeRect("Fill", panel.transform(), {0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size, so -20 leaves a margin
    // of 10 on each side around the centred pivot.
    fill.SetSizeDelta({-20, -20});
    RectTransform& corner = MakeRect("Corner", panel.transform(), {50, 50}, {-5, -5}, {1, 1});
    // Anchored to the lower-left corner of the stretched child, so it moves only if the panel's
    // change travels down two levels.
    RectTransform& grandchild = MakeRect("Dot", fill.transform(), {10, 10}, {0, 0}, {0, 0});

    // Resized after the children are in place, so the checks below see them follow the change and
    // not just their first placement.
    panel.SetSizeDelta({600, 200});

    // No frame has run: the change reaches the Transforms at once.
    EXPECT_EQ(fill.rect().size(), (Vector2{580, 180}));
    auto [panelLo, panelHi] = ScreenBox(panel);
    auto [fillLo, fillHi] = ScreenBox(fill);
    ExpectNear(fillLo, panelLo + Vector2{10, 10}, "stretched child");
    ExpectNear(fillHi, panelHi - Vector2{10, 10}, "stretched child");
    ExpectNear(Vector2(corner.transform().position()), panelHi - Vector2{5, 5}, "corner child's centre");
    ExpectNear(Vector2(grandchild.transform().position()), fillLo, "grandchild at the stretched child's corner");
    ExpectNear(corner.anchoredPosition(), {-5, -5}, "anchored position kept");
}

TEST_F(UiTest, DeepChainFollowsAScreenResizeWithinTheFrame) {
    // Five stretched levels, each 10 units inside its parent, and a dot at the deepest one's
    // upper-right corner: the frame's walk, not a read, has to place every level.
    Canvas& canvas = MakeCanvas();
    Transform* parent = &canvas.transform();
    constexpr int kLevels = 5;
    for (int i = 0; i < kLevels; ++i) {
        RectTransform& level = MakeRect("Level " + std::to_string(i), *parent, {-20, -20});
        level.SetAnchors({0, 0}, {1, 1});
        // Each level becomes the parent of the next, and after the loop this is the deepest one,
        // where the dot goes.
        parent = &level.transform();
    }
    Transform& dot = MakeRect("Dot", *parent, {4, 4}, {0, 0}, {1, 1}).transform();
    struct Size { int width, height; };
    // The sizes go up and then down, so a level still holding its rectangle from an earlier screen
    // would show.
    for (const Size screen : {Size{1080, 1920}, Size{1440, 1920}, Size{720, 1280}}) {
        Engine::Screen::SetResolution(screen.width, screen.height);
        Step();
        // There is no scaler, so one unit is one pixel. Five margins of 10 put the dot 50 in from
        // the corner, at (1030, 1870) on the first screen.
        const Vector2 expected{screen.width - 10.0f * kLevels, screen.height - 10.0f * kLevels};
        ExpectNear(Vector2(dot.position()), expected, ("dot on " + std::to_string(screen.width)).c_str());
    }
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {400, 400});
    RectTransform& icon = MakeRect("Icon", panel.transform(), {50, 50}, {0, 0}, {1, 1});

    // A world-position tween writes the Transform; the overlay's world is screen pixels.
    const Vector2 panelTopRight = ScreenBox(panel).second;
    // The icon is anchored to the panel's upper-right corner, so the distance from that corner is
    // exactly what the anchored position must become.
    icon.transform().SetPosition({panelTopRight.x - 30, panelTopRight.y - 40, 0});
    ExpectNear(icon.anchoredPosition(), {-30, -40}, "after a world move");

    icon.transform().SetLocalPosition({0, 0, 0});  // at the panel's pivot (its centre)
    // The panel is 400 wide and high, so its centre lies 200 left of and 200 below the anchor
    // corner.
    ExpectNear(icon.anchoredPosition(), {-200, -200}, "after a local move");

    // From then on the element keeps that anchored position when the parent changes.
    panel.SetSizeDelta({100, 100});
    ExpectNear(icon.anchoredPosition(), {-200, -200}, "after the parent shrank");
    // The upper-right corner is now only 50 from the centre on each axis, and 50 - 200 = -150.
    ExpectNear(Vector2(icon.transform().localPosition()), {-150, -150}, "placed from the new corner");
}

TEST_F(UiTest, ReparentingKeepsLayoutOrWorldPlacementAsAsked) {
    Canvas& canvas = MakeCanvas();
    RectTransform& small = MakeRect("Small", canvas.transform(), {200, 200}, {-300, 0});
    RectTransform& wide = MakeRect("Wide", canvas.transform(), {400, 100}, {300, 0});
    RectTransform& badge = MakeRect("Badge", small.transform(), {20, 20}, {-10, -10}, {1, 1});

    // Keeping local values: the badge keeps its place at its anchors in the new parent.
    badge.transform().SetParent(&wide.transform(), false);
    // Only the parent changes, so the badge jumps on screen. The corner of the wide panel is at
    // (1040, 1010), which puts the badge at (1030, 1000).
    ExpectNear(badge.anchoredPosition(), {-10, -10}, "anchored position");
    ExpectNear(Vector2(badge.transform().position()), ScreenBox(wide).second - Vector2{10, 10}, "at the new corner");

    // Keeping the world placement: same screen point, new anchored position.
    const Vector3 before = badge.transform().position();
    badge.transform().SetParent(&small.transform(), true);
    ExpectNear(Vector2(badge.transform().position()), Vector2(before), "world position");
    // The anchored position is worked out again from the new parent's corner. That corner is at
    // (340, 1060), so the badge at (1030, 1000) gets (690, -60).
    ExpectNear(badge.anchoredPosition(), Vector2(before) - ScreenBox(small).second, "anchored position");
}

TEST_F(UiTest, OffsetsAndSizeAgreeForAnyPivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("Box", canvas.transform(), {100, 100});
    rt.SetAnchors({0.2f, 0.1f}, {0.6f, 0.5f});
    // An off-centre pivot shows up any mix-up between offsets, which are measured from the anchors
    // to the edges, and the anchored position, which is measured to the pivot.
    rt.SetPivot({0.25f, 0.75f});
    rt.SetOffsetMin({15, -5});
    // Setting one offset must leave the opposite corner alone, so both are read back only after
    // the second has been written.
    rt.SetOffsetMax({-25, 35});
    ExpectNear(rt.offsetMin(), {15, -5}, "offset min");
    ExpectNear(rt.offsetMax(), {-25, 35}, "offset max");
    // Anchors span 0.4 x 1080 by 0.4 x 1920 canvas units.
    ExpectNear(rt.rect().size(), {432 - 40, 768 + 40}, "size");
    auto [lo, hi] = ScreenBox(rt);
    // The lower-left anchor is at (216, 192), giving (231, 187). The upper-right one is at (648,
    // 960), giving (623, 995), and the difference is the 392 by 808 checked above.
    ExpectNear(lo, {0.2f * 1080 + 15, 0.1f * 1920 - 5}, "lower-left");
    ExpectNear(hi, {0.6f * 1080 - 25, 0.5f * 1920 + 35}, "upper-right");

    // The anchors still span 432 units, so the width of 100 has to come from the size delta, which
    // becomes 100 - 432 = -332.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.rect().width, 100, kTol);
    EXPECT_EQ(rt.anchorMin(), (Vector2{0.2f, 0.1f}));
}
