#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine::Gl::Testing {
namespace {

const Color kSky{0.1f, 0.2f, 0.6f, 1.0f};

// A world lit by a sun, on quality levels the test sets.
class GlLightingTest : public GlWindowTest {
protected:
    void SetUp() override {
        GlWindowTest::SetUp();
        QualitySettings::SetLevels({{.name = "Plain"},
                                    {.name = "Shadows", .shadows = true, .shadowResolution = 1024, .shadowDistance = 40},
                                    {.name = "Half", .renderScale = 0.5f},
                                    {.name = "Smooth", .antiAliasing = 4}});
        QualitySettings::SetQualityLevel(0);
    }
    void TearDown() override { QualitySettings::Reset(); }

    Light* AddSun(Vector3 euler, float intensity, Color ambient) {
        auto* go = Create("Sun");
        go->transform().SetEulerAngles(euler);
        auto* sun = go->AddComponent<Light>();
        sun->SetIntensity(intensity);
        sun->SetAmbientColor(ambient);
        return sun;
    }
    Pixel AtWorld(const Camera& cam, Vector3 p) const {
        const Vector3 s = cam.WorldToScreenPoint(p);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A ground slab that only receives shadows and a tall post on it; the sun shines down and
    // towards +x at 45°, so the post's shadow lies on the ground on its +x side.
    Camera* PostOnGround() {
        auto* cam = AddCamera({0, 20, -10}, kSky);
        cam->transform().LookAt({0, 0, 0});
        AddSun({45, 90, 0}, 0.6f, Color(0.3f, 0.3f, 0.3f));
        ground = AddShape("Ground", PrimitiveType::Cube, {0, -0.1f, 0}, {20, 0.2f, 20}, Color(0.8f, 0.8f, 0.8f));
        ground->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off);
        post = AddShape("Post", PrimitiveType::Cube, {0, 2, 0}, {1, 4, 1}, Color(0.8f, 0.2f, 0.2f));
        return cam;
    }
    GameObject* ground = nullptr;
    GameObject* post = nullptr;
};

// A face of colour c shows c × (ambient + sun × its turn to the sun): the top of a grey box under
// a sun straight above gets all of it, its sides only the ambient light.
TEST_F(GlLightingTest, TheSunAndTheAmbientLightGiveAFaceItsColour) {
    auto* cam = AddCamera({6, 8, -6}, kSky);
    cam->transform().LookAt({0, 0, 0});
    AddSun({90, 0, 0}, 0.6f, Color(0.3f, 0.3f, 0.3f));
    AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {4, 4, 4}, Color(0.5f, 0.5f, 0.5f));
    Frame(2);
    const int top = static_cast<int>(std::lround(255 * 0.5 * (0.3 + 0.6)));
    const int side = static_cast<int>(std::lround(255 * 0.5 * 0.3));
    EXPECT_TRUE(AtWorld(*cam, {0, 2, 0}).Near(top, top, top, 3)) << AtWorld(*cam, {0, 2, 0}).r;
    EXPECT_TRUE(AtWorld(*cam, {0.5f, 0, -2}).Near(side, side, side, 3)) << AtWorld(*cam, {0.5f, 0, -2}).r;
    EXPECT_TRUE(AtWorld(*cam, {2, 0, -0.5f}).Near(side, side, side, 3)) << "the face turned to the camera";
}

// The sun's shadow darkens the ground beside the post only on a level with shadows, from the
// first frame after the level changes; the post's own lit top stays as bright.
TEST_F(GlLightingTest, OnALevelWithShadowsThePostsShadowDarkensTheGroundFromTheNextFrame) {
    Camera* cam = PostOnGround();
    const Vector3 shaded{2.0f, 0, 0}, open{-2.0f, 0, 0};
    Frame(2);
    EXPECT_FALSE(window.renderer().drewShadows());
    const Pixel plainShaded = AtWorld(*cam, shaded), plainOpen = AtWorld(*cam, open);
    EXPECT_TRUE(plainShaded.Near(plainOpen.r, plainOpen.g, plainOpen.b, 2)) << "no shadow on a level without them";

    QualitySettings::SetQualityLevel(1);
    Frame(1);
    EXPECT_TRUE(window.renderer().drewShadows());
    const Pixel shadow = AtWorld(*cam, shaded), sunlit = AtWorld(*cam, open);
    EXPECT_TRUE(sunlit.Near(plainOpen.r, plainOpen.g, plainOpen.b, 2)) << "the open ground keeps its light";
    // Ground 0.8 under ambient 0.3 and a sun of 0.6 at 45°, half of which the shadow takes.
    const double sun = 0.6 * std::sqrt(0.5);
    EXPECT_NEAR(shadow.r, 255 * 0.8 * (0.3 + 0.5 * sun), 4);
    EXPECT_NEAR(sunlit.r, 255 * 0.8 * (0.3 + sun), 4);
    EXPECT_NEAR(AtWorld(*cam, {0, 4, 0}).r, 255 * 0.8 * (0.3 + sun), 4) << "the post's top is in the sun";
    EXPECT_TRUE(AtWorld(*cam, {6.0f, 0, 0}).Near(sunlit.r, sunlit.g, sunlit.b, 2)) << "beyond the shadow's end";
}

// What casts no shadow leaves the ground lit: a light that casts none, or a renderer turned off
// for the shadow map.
TEST_F(GlLightingTest, NoShadowFromALightOrARendererThatCastsNone) {
    Camera* cam = PostOnGround();
    QualitySettings::SetQualityLevel(1);
    struct Case {
        const char* name;
        bool lightShadows;
        ShadowCastingMode post;
    };
    for (const Case& c : {Case{"the light casts none", false, ShadowCastingMode::On},
                          Case{"the post casts none", true, ShadowCastingMode::Off}}) {
        Light::sun()->SetShadows(c.lightShadows);
        post->GetComponent<MeshRenderer>()->SetShadowCastingMode(c.post);
        Frame(1);
        const Pixel shaded = AtWorld(*cam, {2.0f, 0, 0}), open = AtWorld(*cam, {-2.0f, 0, 0});
        EXPECT_TRUE(shaded.Near(open.r, open.g, open.b, 2)) << c.name;
    }
}

// At half the render scale the world is drawn at half the frame's size and stretched over it, so
// a shape's sharp edge blurs over several pixels; the interface on top keeps its own sharp edge.
TEST_F(GlLightingTest, AReducedRenderScaleDrawsTheWorldSmallerButNotTheInterface) {
    auto* cam = AddCamera({0, 0, -10}, Color(0, 0, 0));
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    AddSun({0, 0, 0}, 0.0f, Color(1, 1, 1));  // every face its own colour
    AddShape("Wall", PrimitiveType::Cube, {-5.03f, 0, 0}, {10, 20, 1}, Color(1, 1, 1));
    auto* canvas = Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* bar = Create("Bar", &canvas->transform());
    RectTransform& rt = RectTransform::Of(*bar);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({101, 40});
    // The bar ends a hundred pixels short of the window's right edge, whatever its width.
    const int barLeft = width() - 201;
    rt.SetAnchoredPosition({static_cast<float>(barLeft), 0});
    bar->AddComponent<Image>()->SetColor(Color(0, 1, 0));

    // Pixels of row y from x0 on that are neither `inside` nor the background.
    auto blended = [&](int y, auto inside, int x0 = 0) {
        int n = 0;
        for (int x = x0; x < width(); ++x) {
            const Pixel p = At(x, y);
            if (!inside(p) && !p.Near(0, 0, 0, 2)) ++n;
        }
        return n;
    };
    auto white = [](const Pixel& p) { return p.Near(255, 255, 255, 2); };
    auto green = [](const Pixel& p) { return p.Near(0, 255, 0, 2); };
    const int worldRow = height() / 2, interfaceRow = 20;

    Frame(2);
    EXPECT_EQ(window.renderer().sceneWidth(), width());
    EXPECT_LE(blended(worldRow, white), 1) << "a sharp edge at full scale";
    QualitySettings::SetQualityLevel(2);
    Frame(1);
    EXPECT_EQ(window.renderer().sceneWidth(), width() / 2);
    EXPECT_EQ(window.renderer().sceneHeight(), height() / 2);
    EXPECT_GE(blended(worldRow, white), 2) << "the world's edge is stretched";
    EXPECT_EQ(blended(interfaceRow, green, barLeft - 50), 0) << "the interface's edges are sharp";
    // Where the full-resolution bar ends (its left + 101), not half-way there.
    EXPECT_TRUE(At(barLeft + 98, interfaceRow).Near(0, 255, 0, 2));
    EXPECT_TRUE(At(barLeft + 103, interfaceRow).Near(0, 0, 0, 2));
}

// With several samples a pixel a slanted edge blends into the background; without, each pixel is
// the face's colour or the background's.
TEST_F(GlLightingTest, MultisamplingSmoothsASlantedEdge) {
    auto* cam = AddCamera({0, 0, -10}, Color(0, 0, 0));
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    AddSun({0, 0, 0}, 0.0f, Color(1, 1, 1));  // every face its own colour
    auto* plate = AddShape("Plate", PrimitiveType::Cube, {0, 0, 0}, {4, 4, 0.1f}, Color(1, 1, 1));
    plate->transform().SetEulerAngles({0, 0, 20});
    auto between = [&] {
        int n = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                const Pixel p = At(x, y);
                if (!p.Near(0, 0, 0, 1) && !p.Near(255, 255, 255, 1)) ++n;
            }
        return n;
    };
    Frame(2);
    EXPECT_EQ(between(), 0);
    QualitySettings::SetQualityLevel(3);
    Frame(1);
    EXPECT_EQ(window.renderer().sceneSamples(), 4);
    EXPECT_GT(between(), 100) << "the plate's edges are smoothed";
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(At(static_cast<int>(centre.x), static_cast<int>(centre.y)).Near(255, 255, 255, 1));
}

}  // namespace
}  // namespace Engine::Gl::Testing
