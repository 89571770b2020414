/*
 * Checks the conversions between world, viewport, screen and ray space, then the rules for aspect,
 * camera selection, ordering and setter limits. The fixture puts one untagged camera in a test
 * world at an 800 by 600 screen, and the expected values are worked out from its transform and
 * that size. Screen and Camera are reached through static calls, so a test that changes the
 * resolution affects the camera without touching it.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

// Removes the part of the offset that runs along the ray and measures the rest. With d = (3, 4, 0)
// and direction (1, 0, 0) the dot is 3, which leaves (0, 4, 0) and a distance of 4. The direction
// must have unit length, and a point behind the origin counts as near too, since the line is taken
// both ways.
float DistanceToRay(const Ray& r, const Vector3& p) {
    Vector3 d = p - r.origin;
    return glm::length(d - r.direction * glm::dot(d, r.direction));
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public Testing::WorldTest {
protected:
    CameraTest() {
        Screen::SetResolution(800, 600);
        GameObject* go = Create("Camera");
        go->transform().SetPosition({3, 10, -12});
        // An offset, tilted pose lets mixed-up axes or signs show, which a camera at the origin
        // looking straight ahead could hide.
        go->transform().SetRotation(Math::Euler(35, 20, 0));
        cam = go->AddComponent<Camera>();
    }
    Camera* cam;
};

TEST_F(CameraTest, WorldToScreenToRayPassesThroughThePoint) {
    const Vector3 points[] = {{0, 0, 0}, {5, 1, 3}, {-4, 2, 8}, {3, 10, 20}};
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        for (const Vector3& p : points) {
            SCOPED_TRACE(testing::Message() << "ortho " << ortho << " point " << p.x << "," << p.y << "," << p.z);
            Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.z, 0) << "the point lies in front of the camera";
            EXPECT_LT(DistanceToRay(cam->ScreenPointToRay(s), p), 1e-3f);
            // The depth in s.z is what makes this inverse possible: x and y alone give just a ray.
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
        }
    }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndDepthIsAlongForward) {
    const Transform& t = cam->transform();
    const Vector3 ahead = t.position() + t.forward() * 10.0f;
    // The view axis meets the screen at its centre, half of 800 by 600, and z is the plain
    // distance of 10 in world units rather than a normalised depth.
    ExpectNear(cam->WorldToScreenPoint(ahead), {400, 300, 10});
    // Up and right of the view axis land up and right on the screen.
    Vector3 s = cam->WorldToScreenPoint(ahead + t.up() + t.right());
    EXPECT_GT(s.x, 400);
    EXPECT_GT(s.y, 300);
    EXPECT_NEAR(s.z, 10, 1e-3f);
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint(t.position() - t.forward() * 5.0f).z, 0);
}

TEST_F(CameraTest, PerspectiveEdgesFollowTheFieldOfView) {
    cam->SetFieldOfView(90);
    const Transform& t = cam->transform();
    // At 90 degrees the top edge at distance d is d above the axis.
    Vector3 top = t.position() + t.forward() * 4.0f + t.up() * 4.0f;
    Vector3 v = cam->WorldToViewportPoint(top);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, 1.0f, 1e-4f);
    // The right edge is wider by the aspect ratio (800 / 600).
    Vector3 right = t.position() + t.forward() * 3.0f + t.right() * 4.0f;
    // At depth 3 the half height is 3, so the half width is 3 * 800 / 600 = 4 and this point lies
    // exactly on the edge.
    EXPECT_NEAR(cam->WorldToViewportPoint(right).x, 1.0f, 1e-4f);
}

TEST_F(CameraTest, OrthographicIgnoresDepthAndRaysRunAlongForward) {
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    const Transform& t = cam->transform();
    for (float depth : {1.0f, 50.0f, 400.0f}) {
        // The orthographic size is half the view's height: 5 up reaches the top, and 5 * 800 /
        // 600, about 6.67, to the right reaches the side. The same offset must hit the corner at
        // each depth.
        Vector3 corner = t.position() + t.forward() * depth + t.up() * 5.0f + t.right() * (5.0f * 800.0f / 600.0f);
        ExpectNear(cam->WorldToScreenPoint(corner), {800, 600, depth});
    }
    for (Vector3 s : {Vector3{0, 0, 0}, Vector3{800, 600, 0}, Vector3{123, 456, 0}}) {
        Ray r = cam->ScreenPointToRay(s);
        ExpectNear(r.direction, t.forward(), 1e-5f);
        // The dot product keeps just the distance along forward, so the check holds for rays that
        // start away from the centre.
        EXPECT_NEAR(glm::dot(r.origin - t.position(), t.forward()), cam->nearClipPlane(), 1e-4f);
    }
}

TEST_F(CameraTest, PerspectiveRaysStartOnTheNearPlaneAndLeaveTheEye) {
    const Transform& t = cam->transform();
    for (Vector3 s : {Vector3{0, 0, 0}, Vector3{800, 600, 0}, Vector3{400, 300, 0}}) {
        Ray r = cam->ScreenPointToRay(s);
        EXPECT_NEAR(glm::dot(r.origin - t.position(), t.forward()), cam->nearClipPlane(), 1e-4f);
        // The origin is on the near plane, not at the eye, but the line back from it must still
        // meet the eye.
        ExpectNear(r.direction, glm::normalize(r.origin - t.position()), 1e-5f);
    }
}

TEST_F(CameraTest, ClipRangeIsMinusOneToOne) {
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        const Transform& t = cam->transform();
        Matrix4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
        // Projects a point d ahead of the camera and divides by w. Under orthographic projection w
        // is 1 and the division changes nothing; under perspective it is what brings z into the -1
        // to 1 range.
        auto ndcZ = [&](float d) {
            Vector4 c = vp * Vector4(t.position() + t.forward() * d, 1.0f);
            return c.z / c.w;
        };
        EXPECT_NEAR(ndcZ(cam->nearClipPlane()), -1.0f, 1e-4f);
        EXPECT_NEAR(ndcZ(cam->farClipPlane()), 1.0f, 1e-3f);
        // Camera space looks down -z.
        Vector4 eye = cam->worldToCameraMatrix() * Vector4(t.position() + t.forward() * 7.0f, 1.0f);
        EXPECT_NEAR(eye.z, -7.0f, 1e-4f);
        // Unprojecting a clip point at the near plane lands on the near plane.
        Vector4 nearPoint = glm::inverse(vp) * Vector4(0, 0, -1, 1);
        // The inverse of a perspective matrix gives a w other than 1, so the point must be divided
        // by it before it is a world position.
        ExpectNear(Vector3(nearPoint) / nearPoint.w, t.position() + t.forward() * cam->nearClipPlane());
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    Screen::SetResolution(1080, 1920);
    // The camera was not called in between: without an override, the aspect comes from the current
    // screen, here 0.5625.
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(cam->pixelWidth(), 1080);
    cam->SetAspect(2.0f);
    Screen::SetResolution(800, 600);
    // A set aspect outlives a resolution change, and lasts until ResetAspect.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->SetAspect(0.0f);  // refused
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr) << "untagged";
    GameObject* a = Create("Main A");
    a->SetTag("MainCamera");
    Camera* ca = a->AddComponent<Camera>();
    GameObject* b = Create("Main B");
    b->SetTag("MainCamera");
    Camera* cb = b->AddComponent<Camera>();
    // Both cameras qualify, and the one created first wins.
    EXPECT_EQ(Camera::main(), ca);
    ca->SetEnabled(false);
    EXPECT_EQ(Camera::main(), cb);
    // The camera itself stays enabled here; an inactive object is enough to rule it out.
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    ca->SetEnabled(true);
    EXPECT_EQ(Camera::main(), ca);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    GameObject* go = Create("Overlay");
    Camera* overlay = go->AddComponent<Camera>();
    // The overlay is created second, so it can come first in the list by its lower depth alone.
    overlay->SetDepth(-1);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], overlay);
    EXPECT_EQ(all[1], cam);
}

TEST_F(CameraTest, SettersKeepTheViewUsable) {
    // The setters pull bad values into range instead of storing them. The far plane is set after
    // the near one and must end up beyond it, even when 0 is asked for. The field of view stops at
    // 179 because the tangent of its half angle has no bound towards 180.
    cam->SetNearClipPlane(-1);
    EXPECT_GT(cam->nearClipPlane(), 0);
    cam->SetFarClipPlane(0);
    EXPECT_GT(cam->farClipPlane(), cam->nearClipPlane());
    cam->SetFieldOfView(500);
    EXPECT_LE(cam->fieldOfView(), 179.0f);
    cam->SetOrthographicSize(-3);
    EXPECT_GT(cam->orthographicSize(), 0);
    // The eye has a camera depth of 0, where a plain perspective division would divide by zero.
    Vector3 s = cam->WorldToScreenPoint(cam->transform().position());
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << "a point in the camera's own plane stays finite";
}

}  // namespace
}  // namespace Engine
