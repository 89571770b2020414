/*
 * Checks where the row, column, grid and fitter components put and size rectangles on a canvas.
 * Each test builds a small hierarchy, sets the group's options, runs a frame with Step or forces a
 * rebuild, and then compares positions taken from world corners with sums worked out by hand.
 * Layout results are read only after such a pass, since changing a setting or a text does not by
 * itself move the rectangles.
 */
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

class LayoutTest : public UiTest {
protected:
    // A child's upper-left corner measured from the group's upper-left corner, y downwards.
    static Vector2 Offset(const RectTransform& group, const RectTransform& child) {
        // Corner 1 is the upper-left one. World y grows upwards, so the y difference is taken the
        // other way round to make downward offsets positive.
        const Vector3 g = group.GetWorldCorners()[1];
        const Vector3 c = child.GetWorldCorners()[1];
        return {c.x - g.x, g.y - c.y};
    }
    // The pointers come back in sibling order, which is the order the groups lay them out in, so
    // an index in the result is also a place in the layout. They do not own the rectangles.
    std::vector<RectTransform*> Children(RectTransform& parent, std::vector<Vector2> sizes) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(&MakeRect("Child" + std::to_string(i), parent.transform(), sizes[i]));
        return out;
    }
    // Initialised after the UiTest base is constructed, so MakeCanvas can already use the fixture,
    // and each test starts with a canvas of its own.
    Canvas& canvas = MakeCanvas();
};

void ExpectAt(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace

TEST_F(LayoutTest, ARowPlacesItsChildrenByPaddingSpacingAndAlignment) {
    RectTransform& row = MakeRect("Row", canvas.transform(), {600, 100});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 5, 5});
    group->SetSpacing(10);
    // With control and expansion off, the children keep the sizes they were made with, so the
    // content width is 100 + 50 + 80 plus two gaps of 10, which is 250.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto kids = Children(row, {{100, 50}, {50, 50}, {80, 30}});

    // The tops come from each child's own height within the 90 left by the padding. Centred, a
    // height of 50 starts at 5 + 40 / 2 = 25 and a height of 30 at 5 + 60 / 2 = 35; at the bottom
    // they start at 45 and 65.
    const struct {
        TextAnchor alignment;
        float lefts[3];
        float tops[3];
    } cases[] = {
        {TextAnchor::UpperLeft, {10, 120, 180}, {5, 5, 5}},
        // 250 of content in 600 less 30 of padding: 320 spare, half of it before.
        {TextAnchor::MiddleCenter, {170, 280, 340}, {25, 25, 35}},
        {TextAnchor::LowerRight, {330, 440, 500}, {45, 45, 65}},
    };
    for (const auto& c : cases) {
        group->SetChildAlignment(c.alignment);
        Step();
        for (int i = 0; i < 3; ++i) {
            ExpectAt(Offset(row, *kids[i]), {c.lefts[i], c.tops[i]},
                     "alignment " + std::to_string(static_cast<int>(c.alignment)) + " child " + std::to_string(i));
            // The outer parentheses are needed because the preprocessor would otherwise split the
            // braced list into macro arguments at its commas.
            EXPECT_EQ(kids[i]->sizeDelta(), (std::vector<Vector2>{{100, 50}, {50, 50}, {80, 30}}[i]));  // not controlled
        }
    }
}

TEST_F(LayoutTest, AColumnSizesChildrenFromTheirLayoutSizesAndFollowsChanges) {
    RectTransform& column = MakeRect("Column", canvas.transform(), {300, 100});
    auto* group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({8, 8, 4, 4});
    group->SetSpacing(6);
    group->SetChildForceExpandHeight(false);
    // The fitter sits on the same object as the group, so it takes the height the group asks for
    // and replaces the column's starting height of 100.
    auto* fitter = column.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto kids = Children(column, {{10, 10}, {10, 10}, {10, 10}});
    auto* money = kids[0]->gameObject().AddComponent<LayoutElement>();
    // This preferred height wins over the size of 10 the child was made with, because the group's
    // control of child heights is left on.
    money->SetPreferredHeight(152);
    kids[1]->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(152);
    // The text needs no LayoutElement: it reports its own preferred height to the group.
    auto* label = kids[2]->gameObject().AddComponent<Text>();
    label->SetText("Level 3");
    label->SetFontSize(30);
    Step();

    const float textHeight = label->preferredHeight();
    EXPECT_GT(textHeight, 30);
    ExpectAt(Offset(column, *kids[0]), {8, 4}, "first");
    ExpectAt(Offset(column, *kids[1]), {8, 4 + 152 + 6}, "second");
    // Two children of 152 and two gaps of 6 below the top padding of 4 give 320.
    ExpectAt(Offset(column, *kids[2]), {8, 4 + 2 * (152 + 6)}, "text");
    EXPECT_NEAR(kids[2]->rect().height, textHeight, 0.01f);
    for (auto* k : kids) EXPECT_NEAR(k->rect().width, 300 - 16, 0.01f);  // expanded to the inner width
    EXPECT_NEAR(column.rect().height, 8 + 2 * 152 + 2 * 6 + textHeight, 0.01f);  // fitted to the content

    // A panel shrinking its preferred height (a hiding currency panel) pulls the rest up next frame.
    money->SetPreferredHeight(0);
    Step();
    // A child of zero height still takes part, so its gap of 6 remains and the second child starts
    // at 10 instead of 4.
    ExpectAt(Offset(column, *kids[1]), {8, 4 + 6}, "second after the shrink");
    EXPECT_NEAR(column.rect().height, 8 + 152 + 2 * 6 + textHeight, 0.01f);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
    RectTransform& grid = MakeRect("Grid", canvas.transform(), {420, 400});
    auto* group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 80});
    group->SetSpacing({10, 20});
    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group->SetConstraintCount(3);
    // The children start at 1 by 1 so that the later size check can pass only if the grid has
    // written the cell size into them.
    auto cells = Children(grid, std::vector<Vector2>(7, Vector2{1, 1}));
    Step();
    for (int i = 0; i < 7; ++i) {
        // The pitch is cell plus spacing: 110 across and 100 down. Cell 5 is in column 2 of row 1,
        // at (220, 100), and cell 6 is alone in the third row.
        ExpectAt(Offset(grid, *cells[i]), {110.0f * (i % 3), 100.0f * (i / 3)}, "cell " + std::to_string(i));
        EXPECT_EQ(cells[i]->sizeDelta(), (Vector2{100, 80}));
    }
    // Mirrored from the upper-right corner, the block centred: 320 wide in 420.
    group->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    Step();
    // Column 0 is now the rightmost one, so cell 0 starts at 50 + 220 = 270. The lone cell 6 also
    // starts at 270, since a partly filled row begins at the start corner.
    for (int i = 0; i < 7; ++i)
        ExpectAt(Offset(grid, *cells[i]), {50 + 110.0f * (2 - i % 3), 100.0f * (i / 3)}, "mirrored cell " + std::to_string(i));
}

TEST_F(LayoutTest, OnlyActiveChildrenThatJoinTheLayoutTakeRoom) {
    RectTransform& row = MakeRect("Row", canvas.transform(), {600, 100});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    auto kids = Children(row, {{100, 10}, {100, 10}, {100, 10}});
    Step();
    ExpectAt(Offset(row, *kids[2]), {200, 0}, "third");

    kids[1]->gameObject().SetActive(false);
    Step();
    ExpectAt(Offset(row, *kids[2]), {100, 0}, "third with the second inactive");

    auto* ignored = kids[0]->gameObject().AddComponent<LayoutElement>();
    ignored->SetIgnoreLayout(true);
    Step();
    ExpectAt(Offset(row, *kids[2]), {0, 0}, "third with the first ignored");

    // Switched off once laid out, the group leaves everything where it is.
    ignored->SetIgnoreLayout(false);
    // This frame brings the first child back into the row and the third to 100, the position that
    // has to survive the group being switched off.
    Step();
    group->SetEnabled(false);
    kids[1]->gameObject().SetActive(true);
    group->SetSpacing(50);
    Step();
    // Were the group still running, three active children with a spacing of 50 would put the third
    // at 2 * (100 + 50) = 300.
    ExpectAt(Offset(row, *kids[2]), {100, 0}, "third, group off");
}

TEST_F(LayoutTest, AFitterSizesARectangleToItsTextAtOnceWhenRebuilt) {
    RectTransform& bubble = MakeRect("Bubble", canvas.transform(), {10, 10});
    auto* text = bubble.gameObject().AddComponent<Text>();
    text->SetFontSize(28);
    // Without wrapping, the preferred width does not depend on the current width of 10, so the
    // fitter has a stable size to aim for.
    text->SetWrap(false);
    auto* fitter = bubble.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    text->SetText("Not enough money!");
    LayoutRebuilder::ForceRebuildLayoutImmediate(bubble);
    EXPECT_NEAR(bubble.rect().width, text->preferredWidth(), 1e-3f);
    EXPECT_NEAR(bubble.rect().height, text->preferredHeight(), 1e-3f);
    const float width = bubble.rect().width;

    text->SetText("Not enough money! Watch a video?");
    EXPECT_EQ(bubble.rect().width, width);  // until a rebuild
    Step();
    // The text grows from 17 to 32 characters. Letter widths differ, so the check asks for a
    // factor of 1.5 and not for the exact ratio.
    EXPECT_GT(bubble.rect().width, width * 1.5f);
}
