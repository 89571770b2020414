/*
 * Converts points between the screen and a rectangle's local space for overlay, camera and
 * world-space canvases, and expects to get back the point it started from. Overlay canvases are
 * queried with a null camera because their world is already screen pixels; the other two need the
 * camera that views them. Step runs after a canvas is set up so that its scale and placement are
 * current before points are converted.
 */
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

class ScreenPointTest : public UiTest {
protected:
    // The tag is what lets a world canvas with no camera set find this one as its event camera.
    Camera& MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* go = Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        return *go->AddComponent<Camera>();
    }

    // Local points of `rt` to the screen and back, as a pointer handler would.
    void ExpectRoundTrips(const RectTransform& rt, const Camera* cam) {
        for (Vector2 local : {Vector2{0, 0}, Vector2{30, -20}, Vector2{-49, 49}}) {
            const Vector2 screen = RectTransformUtility::LocalPointToScreenPoint(rt, local, cam);
            // The start value is far from the tested points, so an output that was never written
            // fails the comparison.
            Vector2 back{1e9f};
            // A failed ASSERT returns from this helper only, and the calling test carries on with
            // its next statement.
            ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, cam, back));
            EXPECT_NEAR(back.x, local.x, 0.02f) << rt.gameObject().name();
            EXPECT_NEAR(back.y, local.y, 0.02f) << rt.gameObject().name();
        }
    }
};

}  // namespace

TEST_F(ScreenPointTest, OverlayPointsRoundTripThroughScaledAndTurnedElements) {
    Canvas& canvas = MakeCanvas();
    canvas.SetScaleFactor(2.0f);
    RectTransform& panel = MakeRect("Panel", canvas.transform(), {300, 200}, {40, -60});
    panel.transform().SetLocalEulerAngles({0, 0, 30});
    // A turn together with unequal scales means the way back must undo the whole transform and
    // cannot get by with an offset and a single scale.
    panel.transform().SetLocalScale({1.5f, 0.5f, 1});
    Step();
    ExpectRoundTrips(panel, nullptr);

    // The canvas centre is the screen centre; one canvas unit is two pixels.
    RectTransform& centre = MakeRect("Centre", canvas.transform(), {10, 10});
    Vector2 local;
    // The point is 20 pixels right of and 10 below the centre at (540, 960). At two pixels a unit
    // that is (10, -5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(centre, {560, 950}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, -5, 1e-3f);
    // The square reaches 5 units, or 10 pixels, from its centre. A point 5 pixels to the side is
    // inside and one 15 pixels to the side is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(centre, {545, 955}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(centre, {555, 955}, nullptr));
}

TEST_F(ScreenPointTest, CameraCanvasFillsTheCamerasView) {
    Camera& cam = MakeCamera({1, 2, -3}, {10, 20, 0});
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&cam);
    canvas.SetPlaneDistance(10);
    RectTransform& knob = MakeRect("Knob", canvas.transform(), {120, 120}, {200, 300});
    Step();

    // Projecting opposite corners back through the camera shows that the canvas fills the view
    // exactly, although the camera is both moved and turned.
    auto corners = canvas.rectTransform().GetWorldCorners();
    const Vector2 lowerLeft = RectTransformUtility::WorldToScreenPoint(&cam, corners[0]);
    const Vector2 upperRight = RectTransformUtility::WorldToScreenPoint(&cam, corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0, 0.05f);
    EXPECT_NEAR(lowerLeft.y, 0, 0.05f);
    EXPECT_NEAR(upperRight.x, 1080, 0.05f);
    EXPECT_NEAR(upperRight.y, 1920, 0.05f);
    const Vector2 knobCentre = RectTransformUtility::WorldToScreenPoint(&cam, knob.transform().position());
    // The canvas has as many units as the screen has pixels, so an offset in units can be added
    // directly to the screen centre, giving (740, 1260).
    EXPECT_NEAR(knobCentre.x, 540 + 200, 0.05f);
    EXPECT_NEAR(knobCentre.y, 960 + 300, 0.05f);
    EXPECT_EQ(canvas.eventCamera(), &cam);
    ExpectRoundTrips(knob, &cam);
}

TEST_F(ScreenPointTest, WorldCanvasPointsRoundTripAndNeedTheCanvasInFront) {
    Camera& cam = MakeCamera({0, 10, -10}, {45, 0, 0});
    GameObject* sign = Create("Sign");
    auto* canvas = sign->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    sign->transform().SetPosition({2, 1, 4});
    sign->transform().SetEulerAngles({40, 15, 0});
    // Canvas units are far larger than world units, so at this scale the bar of 100 units is one
    // world unit wide.
    sign->transform().SetLocalScale(Vector3{0.01f});
    RectTransform& bar = MakeRect("Bar", sign->transform(), {100, 100});
    Step();
    EXPECT_EQ(canvas->eventCamera(), &cam);  // the main camera when none is set
    EXPECT_EQ(sign->transform().position(), (Vector3{2, 1, 4}));  // the canvas keeps its world placement
    ExpectRoundTrips(bar, &cam);

    // Turned round, the camera looks away from the sign: no point on screen reaches it.
    cam.transform().SetEulerAngles({45, 180, 0});
    Vector2 local;
    // A plane that lies behind the camera must be reported as a miss; the result is false even
    // though the point itself is on the screen.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, {540, 960}, &cam, local));
}
