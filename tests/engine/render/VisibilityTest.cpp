/*
 * Checks whether renderers count as visible to some camera, and the bounds on which that answer
 * rests. The fixture puts a camera at the origin and a cube 10 units ahead; a test moves or
 * changes one of them, calls Step and reads isVisible. The step matters, because visibility is
 * worked out in a pass over the frame. Disabling a renderer or its object shows at once, and
 * bounds can also be read without a step.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

// A camera at the origin looking along +z, and a cube renderer to move around.
class VisibilityTest : public Testing::WorldTest {
protected:
    VisibilityTest() {
        // A square screen gives the view the same angle sideways as upwards, 30 degrees to each
        // side at a field of view of 60. The positions in the tests are chosen for this.
        Screen::SetResolution(1000, 1000);
        camObject = Create("Camera");
        cam = camObject->AddComponent<Camera>();
        cam->SetFieldOfView(60);
        cam->SetFarClipPlane(100);
        cube = MakeCube("Cube", {0, 0, 10});
    }
    MeshRenderer* MakeCube(const char* name, const Vector3& at) {
        GameObject* go = Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
        return go->AddComponent<MeshRenderer>();
    }
    GameObject* camObject;
    Camera* cam;
    MeshRenderer* cube;
};

TEST_F(VisibilityTest, InsideAndOutsideTheFrustum) {
    struct Case {
        const char* what;
        Vector3 position;
        bool visible;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"behind the camera", {0, 0, -10}, false},
        {"far to the left", {-30, 0, 10}, false},
        {"above the view", {0, 30, 10}, false},
        {"past the far plane", {0, 0, 150}, false},
        {"around the camera, reaching past the near plane", {0, 0, 0}, true},
        {"just over the right edge but its box reaches in", {6.2f, 0, 10}, true},
    };
    // At z = 10 the view reaches 10 * tan(30) = 5.77 to each side. The last cube's centre at 6.2
    // is outside, but with a width of 1 its left face is at 5.7, so its box still overlaps.
    for (const Case& c : cases) {
        cube->transform().SetPosition(c.position);
        Step();
        EXPECT_EQ(cube->isVisible(), c.visible) << c.what;
    }
}

TEST_F(VisibilityTest, OrthographicViewIsABox) {
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);  // 10 x 10 metres on a square screen
    struct Case {
        Vector3 position;
        bool visible;
    };
    // In perspective (30 degrees to each side) x = 20 at z = 60 is in view; here it is not.
    const Case cases[] = {{{0, 0, 60}, true}, {{5.4f, 0, 60}, true}, {{20, 0, 60}, false}, {{0, -6, 10}, false},
                          {{0, 0, -10}, false}};
    // The size 5 is half the height, so the box spans -5 to 5 at every depth. A cube of width 1 at
    // x = 5.4 reaches in to 4.9, while one at y = -6 ends at -5.5.
    for (const Case& c : cases) {
        cube->transform().SetPosition(c.position);
        Step();
        EXPECT_EQ(cube->isVisible(), c.visible) << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

TEST_F(VisibilityTest, DisabledRendererOrInactiveObjectIsNotVisible) {
    Step();
    // Fatal: unless the cube is seen first, the checks for false below prove nothing.
    ASSERT_TRUE(cube->isVisible());
    cube->SetEnabled(false);
    EXPECT_FALSE(cube->isVisible()) << "at once, not only after the next pass";
    Step();
    EXPECT_FALSE(cube->isVisible());
    cube->SetEnabled(true);
    Step();
    EXPECT_TRUE(cube->isVisible());
    cube->gameObject().SetActive(false);
    EXPECT_FALSE(cube->isVisible());
    Step();
    EXPECT_FALSE(cube->isVisible());
}

TEST_F(VisibilityTest, NeedsAnEnabledCameraThatDrawsTheLayer) {
    cam->SetEnabled(false);
    Step();
    EXPECT_FALSE(cube->isVisible()) << "no enabled camera";
    cam->SetEnabled(true);
    cube->gameObject().SetLayer(5);
    cam->SetCullingMask(~(1u << 5));
    Step();
    EXPECT_FALSE(cube->isVisible()) << "layer culled";
    // Any other enabled camera that draws the layer is enough.
    GameObject* second = Create("Second");
    // The first camera still skips layer 5; the second, at the default place and facing, draws
    // nothing else.
    second->AddComponent<Camera>()->SetCullingMask(1u << 5);
    Step();
    EXPECT_TRUE(cube->isVisible());
}

TEST_F(VisibilityTest, FollowsTheCameraAndTheObjectsScale) {
    cube->transform().SetPosition({0, 0, -10});
    Step();
    EXPECT_FALSE(cube->isVisible());
    camObject->transform().SetRotation(Math::Euler(0, 180, 0));
    Step();
    EXPECT_TRUE(cube->isVisible());
    // A huge cube off to the side reaches into the view.
    camObject->transform().SetRotation(Quaternion(1, 0, 0, 0));
    cube->transform().SetPosition({-30, 0, 10});
    // Now 50 units wide, the cube spans x from -55 to -5, and the view's left edge at z = 10 is at
    // -5.77.
    cube->transform().SetLocalScale(Vector3{50.0f});
    Step();
    EXPECT_TRUE(cube->isVisible());
}

TEST_F(VisibilityTest, FollowsAMovingParentAndAMeshChangedInPlace) {
    // The renderer's own transform is never written: only its parent moves, or its mesh's
    // vertices are replaced, and each change shows in the next frame's visibility.
    GameObject* boat = Create("Boat");
    cube->transform().SetParent(&boat->transform(), false);
    cube->transform().SetLocalPosition({0, 0, 10});
    // The return to the origin in the third place shows that visibility comes back as well as
    // goes, which bounds kept from an earlier frame would not allow.
    const Vector3 parentPlaces[] = {{0, 0, 0}, {-40, 0, 0}, {0, 0, 0}, {0, 50, 0}};
    const bool seen[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        boat->transform().SetPosition(parentPlaces[i]);
        Step();
        EXPECT_EQ(cube->isVisible(), seen[i]) << "parent at step " << i;
    }
    // Back in view, so that from here the mesh alone decides.
    boat->transform().SetPosition({0, 0, 0});
    auto mesh = std::make_shared<Mesh>("Drifting");
    cube->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    const float offsets[] = {-40.0f, 0.0f, 40.0f};
    const bool meshSeen[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        const Vector3 v[] = {{offsets[i] - 1, -1, -1}, {offsets[i] + 1, 1, 1}, {offsets[i], 1, -1}};
        // Vertices go in before the triangles, whose indices refer to them. The filter keeps the
        // same mesh object throughout, so the change must be noticed without a new SetSharedMesh.
        mesh->SetVertices(v);
        const int tri[] = {0, 1, 2};
        mesh->SetTriangles(tri);
        Step();
        EXPECT_EQ(cube->isVisible(), meshSeen[i]) << "mesh shifted by " << offsets[i];
    }
}

TEST_F(VisibilityTest, RenderersWithNothingToDrawAreNeverVisible) {
    GameObject* go = Create("Empty");
    go->transform().SetPosition({0, 0, 10});
    auto* noMesh = go->AddComponent<MeshRenderer>();
    auto* noSprite = Create("Sprite")->AddComponent<SpriteRenderer>();
    auto* noPoints = Create("Line")->AddComponent<LineRenderer>();
    Step();
    EXPECT_FALSE(noMesh->isVisible());
    EXPECT_FALSE(noSprite->isVisible());
    EXPECT_FALSE(noPoints->isVisible());
    EXPECT_EQ(noMesh->bounds().center, Vector3(0, 0, 10)) << "an empty box at the object";
    // A filter added later, or replaced, is picked up.
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
    Step();
    EXPECT_TRUE(noMesh->isVisible());
    world->Destroy(filter);
    Step();
    go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
    // No step has run since the filter was added, so the bounds must already follow the new mesh:
    // a flat plane, 10 by 10, with no height.
    EXPECT_EQ(noMesh->bounds().size(), Vector3(10, 0, 10));
}

TEST_F(VisibilityTest, SpriteAndLineBounds) {
    auto tex = std::make_shared<Texture>("Atlas", 256, 256);
    GameObject* sgo = Create("Sprite");
    sgo->transform().SetPosition({0, 0, 20});
    auto* sprite = sgo->AddComponent<SpriteRenderer>();
    // 200 x 100 pixels at 100 per unit give 2 x 1 units, growing right and up from the object
    // because the pivot is (0, 0).
    sprite->SetSprite(Sprite::Create("Icon", tex, Rect(0, 0, 200, 100), {0, 0}, 100));
    Bounds b = sprite->bounds();
    EXPECT_EQ(b.min(), Vector3(0, 0, 20));
    EXPECT_EQ(b.max(), Vector3(2, 1, 20));
    sprite->SetFlipX(true);
    EXPECT_EQ(sprite->bounds().min(), Vector3(-2, 0, 20)) << "mirrored about the pivot";
    sprite->SetFlipX(false);
    // In this mode the size set on the renderer replaces the size that follows from the pixels.
    sprite->SetDrawMode(SpriteDrawMode::Sliced);
    sprite->SetSize({4, 3});
    EXPECT_EQ(sprite->bounds().max(), Vector3(4, 3, 20));

    GameObject* lgo = Create("Line");
    lgo->transform().SetPosition({100, 0, 0});
    auto* line = lgo->AddComponent<LineRenderer>();
    const Vector3 pts[] = {{0, 0, 10}, {2, 1, 12}};
    line->SetPositions(pts);
    line->SetWidth(0.5f);
    // Half the width, 0.25, is added around the points: 0 - 0.25 = -0.25 and 10 - 0.25 = 9.75.
    EXPECT_EQ(line->bounds().min(), Vector3(-0.25f, -0.25f, 9.75f)) << "world points ignore the object";
    line->SetUseWorldSpace(false);
    // The object's x of 100 now counts: 100 + 0 - 0.25 = 99.75.
    EXPECT_EQ(line->bounds().min(), Vector3(99.75f, -0.25f, 9.75f));
    Step();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(line->isVisible()) << "local points moved out of view with the object";
}

TEST_F(VisibilityTest, RegistryListsOnlyEnabledRenderersOnActiveObjects) {
    auto& reg = world->service<RenderRegistry>();
    MeshRenderer* second = MakeCube("Second", {1, 0, 10});
    EXPECT_EQ(reg.renderers().size(), 2u);
    cube->SetEnabled(false);
    // Fatal, as the next line reads the first entry. Disabling takes the cube off the list with no
    // step in between.
    ASSERT_EQ(reg.renderers().size(), 1u);
    EXPECT_EQ(reg.renderers()[0], second);
    world->Destroy(&second->gameObject());
    Step();
    EXPECT_TRUE(reg.renderers().empty());
    EXPECT_EQ(reg.cameras().size(), 1u);
}

}  // namespace
}  // namespace Engine
