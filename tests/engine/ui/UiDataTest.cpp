/*
 * Loads an interface from scene JSON and checks that component fields, references between objects
 * and anchored placement come out as written. A copy is then made under a different parent to show
 * that placement follows the new parent's rectangle. The corners are read without running a frame,
 * straight after loading or copying.
 */
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;

namespace {

class UiDataTest : public Engine::Testing::SceneTest {
protected:
    // The component types have to be registered before Load can create them by name. The
    // resolution is fixed because the expected corners are in pixels of a 1080 by 1920 screen.
    UiDataTest() {
        RegisterUiComponents(ComponentRegistry::Instance());
        Screen::SetResolution(1080, 1920);
    }
};

}  // namespace

// Interface objects from a scene file are placed by their anchors, whatever their Transform
// says, and copies under another parent take that parent's anchors.
TEST_F(UiDataTest, ScenesBuildInterfacesPlacedByTheirAnchors) {
    // An ASSERT, because the Find calls below are dereferenced without a check and need the
    // objects to exist.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "HUD", "components": [
         {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 2}},
         {"type": "GraphicRaycaster"}],
       "children": [
         {"id": 1, "name": "Money", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                 "anchoredPosition": [-20, -30], "sizeDelta": [300, 80]}},
            {"type": "Image", "fields": {"color": "#FFCC00", "type": "Filled", "fillMethod": "Horizontal",
                                         "fillAmount": 0.25}},
            {"type": "Button", "fields": {"transition": "None", "targetGraphic": 1}}],
          "children": [
            {"name": "Amount", "components": [
               {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               {"type": "Text", "fields": {"text": "1.5K", "fontSize": 40, "alignment": "MiddleRight"}}]}]},
         {"name": "Wide", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [800, 200]}}]}]}]})"));
    auto* money = Find("Money")->GetComponent<RectTransform>();
    EXPECT_EQ(Find("HUD")->GetComponent<Canvas>()->sortingOrder(), 2);
    auto corners = money->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[2]), (Vector2{1060, 1890}));  // upper-right, 20 and 30 in from the corner
    // The pivot is the upper-right corner, so the 300 by 80 size extends left and down from it:
    // 1060 - 300 and 1890 - 80.
    EXPECT_EQ(Vector2(corners[0]), (Vector2{760, 1810}));
    auto* image = Find("Money")->GetComponent<Image>();
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // The scene file names the target by the object's id, 1, and the button must end up holding
    // the Image component on that object.
    EXPECT_EQ(Find("Money")->GetComponent<Button>()->targetGraphic(), image);
    auto* amount = Find("Amount")->GetComponent<Text>();
    EXPECT_EQ(amount->alignment(), TextAnchor::MiddleRight);
    // Anchors spread over the whole parent with a zero size delta give exactly the parent's size.
    EXPECT_EQ(amount->rectTransform().rect().size(), (Vector2{300, 80}));
    EXPECT_GT(amount->preferredWidth(), 40);

    // The copy keeps its anchors at the upper-right corner and its offset of (-20, -30), but both
    // now apply to the rectangle of "Wide", hence (940 - 20, 1060 - 30).
    GameObject* copy = Instantiate(Find("Money"), &Find("Wide")->transform());
    ASSERT_TRUE(copy);
    auto copyCorners = copy->GetComponent<RectTransform>()->GetWorldCorners();
    // "Wide" is centred: its upper-right corner is at (540 + 400, 960 + 100).
    EXPECT_EQ(Vector2(copyCorners[2]), (Vector2{920, 1030}));
}
