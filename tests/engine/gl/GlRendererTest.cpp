/*
 * Draws small scenes in a real window and reads pixels back to check what the renderer put there.
 * A test builds its world with the fixture's helpers, runs `Frame` so that the scene is drawn, and
 * only then samples it with `At`, whose rows count from the bottom of the window. World points are
 * turned into pixels by the camera's own projection, so most tests hold for whatever window size
 * they get. Interface tests place their graphics through `Overlay` and `Element`, in pixels from
 * the lower-left corner. Where light may change a shade, the checks are loose bounds or
 * comparisons; unlit colours are compared closely.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine::Gl::Testing {
namespace {

// In bytes this is 26, 51, 153 (0.1 × 255 = 25.5, rounded up). Tests below compare with those
// numbers directly, so a change here must be made there too.
const Color kSky{0.1f, 0.2f, 0.6f, 1.0f};

class GlRendererTest : public GlWindowTest {
protected:
    // An overlay canvas in screen pixels (no scaler).
    Transform& Overlay() {
        // Made on first use, so tests of the world alone have no canvas, and elements added
        // without a parent share one and are ordered as siblings.
        if (!overlay) {
            auto* go = Create("Canvas");
            go->AddComponent<Canvas>();
            overlay = &go->transform();
        }
        return *overlay;
    }
    // A graphic's object in the overlay's lower-left corner at `position` (its own lower-left)
    // of `size` pixels.
    GameObject* Element(const char* name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        // With a parent given, `Overlay()` isn't called and `position` counts from the parent's
        // lower-left corner instead of the screen's.
        auto* go = Create(name, parent ? parent : &Overlay());
        RectTransform& rt = RectTransform::Of(*go);
        // Both anchors in one point make the size delta the size itself; the zero pivot below
        // makes the anchored position that of the lower-left corner.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return go;
    }
    // Null until `Overlay()` first runs; gtest builds a new fixture for each test, so no canvas is
    // carried over.
    Transform* overlay = nullptr;
};

TEST_F(GlRendererTest, MeshesShowInTheirMaterialColourThroughTheCameraOverItsBackground) {
    AddCamera({0, 0, -10}, kSky);
    AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 3}, Color(0.9f, 0.1f, 0.1f));
    Frame(2);
    // Unlit, the box would be 230, 26, 26; the bounds leave room for shading but not for the blue
    // background.
    const Pixel centre = At(width() / 2, height() / 2);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    EXPECT_TRUE(At(5, 5).Near(26, 51, 153)) << "the corner shows the camera's background";
}

// The face turned to the light is brighter than one turned away, in the same hue.
TEST_F(GlRendererTest, FacesAreLitByTheirDirection) {
    // From above, right and in front, the camera sees both the top and the z = -2 face.
    auto* cam = AddCamera({6, 8, -6}, kSky);
    cam->transform().LookAt({0, 0, 0});
    AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {4, 4, 4}, Color(0.2f, 0.8f, 0.2f));
    Frame(2);
    const Vector3 top = cam->WorldToScreenPoint({0, 2, 0});
    const Vector3 front = cam->WorldToScreenPoint({1, 0, -2});
    const Pixel a = At(static_cast<int>(top.x), static_cast<int>(top.y));
    const Pixel b = At(static_cast<int>(front.x), static_cast<int>(front.y));
    // The material's green is four times its red. Light scales both, so a factor of two holds for
    // a bright and a dim face alike.
    EXPECT_GT(a.g, a.r * 2);
    EXPECT_GT(b.g, b.r * 2);
    EXPECT_NE(a.g, b.g);
}

// Copies of one shape are drawn together in one call, each in its own material's colour, and
// small round shapes still show where they are.
TEST_F(GlRendererTest, CopiesOfAShapeAreDrawnInOneCallEachInItsColour) {
    auto* cam = AddCamera({0, 0, -20}, kSky);
    const Color red(0.9f, 0.1f, 0.1f), green(0.1f, 0.9f, 0.1f);
    std::vector<Vector3> centres;
    // Five by five boxes, 1.2 wide and 2 apart, so the sky shows between them. The sums x + y are
    // even and alternate between multiples of 4 and not: -4 - 4 = -8 is red, -4 - 2 = -6 is green.
    for (int x = -4; x <= 4; x += 2)
        for (int y = -4; y <= 4; y += 2) {
            centres.push_back({static_cast<float>(x), static_cast<float>(y), 0});
            AddShape("Box", PrimitiveType::Cube, centres.back(), {1.2f, 1.2f, 1.2f}, (x + y) % 4 == 0 ? red : green);
        }
    // The line of sight to the ball crosses z = 0 at y = -20 × 20 / 80 = -5, just under the lowest
    // boxes, which end at -4.6, so none hides it.
    AddShape("Far Ball", PrimitiveType::Sphere, {0, -20, 60}, {1, 1, 1}, Color(0.1f, 0.1f, 0.9f));
    Frame(2);
    // 25 boxes and the ball. Two calls for them mean that differing colours don't split a batch,
    // while differing shapes do.
    EXPECT_EQ(window.renderer().drawnMeshes(), 26);
    EXPECT_EQ(window.renderer().drawCalls(), 2) << "the boxes, and the ball";
    for (const Vector3& c : centres) {
        const Vector3 s = cam->WorldToScreenPoint(c);
        const Pixel p = At(static_cast<int>(s.x), static_cast<int>(s.y));
        const bool wantRed = static_cast<int>(c.x + c.y) % 4 == 0;
        EXPECT_EQ(p.r > p.g, wantRed) << c.x << ", " << c.y;
    }
    const Vector3 ball = cam->WorldToScreenPoint({0, -20, 60});
    const Pixel b = At(static_cast<int>(ball.x), static_cast<int>(ball.y));
    EXPECT_GT(b.b, b.r + 60) << "the small far ball";
}

// Only the front of a face is drawn: of two boxes round the camera (one mirrored by a negative
// scale) nothing shows; boxes in front, plain, mirrored once or twice, are all seen.
TEST_F(GlRendererTest, BackFacesAreNotDrawnWhateverTheScale) {
    auto* cam = AddCamera({0, 0, -15}, kSky);
    AddShape("Room", PrimitiveType::Cube, {0, 0, 0}, {100, 100, 100}, Color(0.9f, 0.9f, 0.1f));
    // One negative axis reverses the winding of every triangle, so the renderer has to swap which
    // side counts as the front. At 90 against 100 the walls of the two rooms don't coincide.
    AddShape("Mirrored Room", PrimitiveType::Cube, {0, 0, 0}, {-90, 90, 90}, Color(0.9f, 0.9f, 0.1f));
    struct Case {
        const char* name;
        float x;
        Vector3 scale;
    };
    // Two negative axes reverse the winding twice, which must come out like the plain box.
    const std::vector<Case> cases{{"plain", -3, {2, 2, 2}}, {"mirrored", 0, {-2, 2, 2}}, {"mirrored twice", 3, {-2, -2, 2}}};
    for (const Case& c : cases) AddShape(c.name, PrimitiveType::Cube, {c.x, 0, 0}, c.scale, Color(0.9f, 0.1f, 0.1f));
    Frame(2);
    for (const Case& c : cases) {
        // The boxes are 2 deep, so z = -1 is the face towards the camera.
        const Vector3 s = cam->WorldToScreenPoint({c.x, 0, -1});
        const Pixel p = At(static_cast<int>(s.x), static_cast<int>(s.y));
        // Low green tells the red box from the yellow rooms, which would show here if their inner
        // sides were drawn.
        EXPECT_TRUE(p.r > 120 && p.g < 60) << c.name;
    }
    // Above the boxes, whose tops are at y = 1, only the rooms' walls lie in this direction.
    const Vector3 empty = cam->WorldToScreenPoint({0, 3, 0});
    EXPECT_TRUE(At(static_cast<int>(empty.x), static_cast<int>(empty.y)).Near(26, 51, 153)) << "the rooms' insides";
}

// See-through shapes are drawn after the opaque ones, farthest first, so a near one shows the
// far one behind it whatever order they were made in.
TEST_F(GlRendererTest, SeeThroughShapesBlendFarthestFirst) {
    // The near plate is made first, so drawing in order of creation would blend the two the wrong
    // way round.
    AddCamera({0, 0, -10}, Color(0, 0, 0));
    AddShape("Near", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 0.2f}, Color(1, 0, 0, 0.5f));
    AddShape("Far", PrimitiveType::Cube, {0, 0, 3}, {3, 3, 0.2f}, Color(0, 0, 1, 0.5f));
    AddShape("Wall", PrimitiveType::Cube, {0, 0, 6}, {30, 30, 0.2f}, Color(0, 1, 0));
    Frame(2);
    // At full light the near plate gives half, about 128 red; the far one half of the rest, 64
    // blue; the wall the remaining 64 green. The bounds are lower to allow for shading.
    const Pixel p = At(width() / 2, height() / 2);
    EXPECT_GT(p.r, 60) << "the near one";
    EXPECT_GT(p.b, 20) << "the far one through it";
    EXPECT_GT(p.g, 10) << "the opaque wall through both";
}

// The block's colour swaps the material's red and blue, so both checks fail if the material's own
// colour gets through.
TEST_F(GlRendererTest, APropertyBlockColourOverridesTheSharedMaterial) {
    AddCamera({0, 0, -10}, kSky);
    auto* box = AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 3}, Color(0.9f, 0.1f, 0.1f));
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0.1f, 0.1f, 0.9f));
    box->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    Frame(2);
    const Pixel centre = At(width() / 2, height() / 2);
    EXPECT_GT(centre.b, 120);
    EXPECT_LT(centre.r, 40);
}

TEST_F(GlRendererTest, ACameraThatDoesNotDrawTheLayerLeavesTheObjectOut) {
    auto* cam = AddCamera({0, 0, -10}, kSky);
    auto* box = AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 3}, Color(0.9f, 0.1f, 0.1f));
    box->SetLayer(5);
    // The mask has one bit per layer; this one keeps every layer but 5, the box's.
    cam->SetCullingMask(~(1u << 5));
    Frame(2);
    EXPECT_TRUE(At(width() / 2, height() / 2).Near(26, 51, 153));
}

TEST_F(GlRendererTest, WithoutACameraTheLevelIsSeenFromTheDefaultView) {
    AddShape("Quay", PrimitiveType::Cube, {0, 0, 10}, {40, 1, 30}, Color(0.8f, 0.7f, 0.5f));
    Frame(2);
    const View v = GlRenderer::DefaultView(static_cast<float>(width()) / static_cast<float>(height()));
    // The centre of the quay's top: the slab is 1 thick around y = 0, so its surface is at 0.5.
    const Vector4 clip = v.viewProjection() * Vector4(0, 0.5f, 10, 1);
    // After the division by w the view runs from -1 to 1, mapped here to pixels: 0 becomes half
    // the width.
    const int x = static_cast<int>((clip.x / clip.w + 1) * 0.5f * width());
    const int y = static_cast<int>((clip.y / clip.w + 1) * 0.5f * height());
    const Pixel p = At(x, y);
    EXPECT_GT(p.r, 150);
    EXPECT_GT(p.r, p.b);
    EXPECT_TRUE(log.Contains("No camera draws the world; it is shown from a default view."));
}

TEST_F(GlRendererTest, LinesSpritesAndParticlesAreDrawnInTheirColours) {
    auto* cam = AddCamera({0, 0, -10}, kSky);
    auto* line = Create("Line")->AddComponent<LineRenderer>();
    // The line runs past both sides of the view. At a width of 0.6 it covers y from 1.7 to 2.3, so
    // the last check, at y = 3, is clear of it.
    line->SetPositions(std::vector<Vector3>{{-20, 2, 0}, {20, 2, 0}});
    line->SetWidth(0.6f);
    line->SetStartColor(Color(1, 1, 0));
    line->SetEndColor(Color(1, 1, 0));

    auto* spriteObject = Create("Sprite");
    spriteObject->transform().SetPosition({0, -2, 0});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create("Dot", std::make_shared<Texture>("Dot", 100, 100)));
    sprite->SetColor(Color(0, 1, 1));

    auto* fx = Create("Sparks");
    fx->transform().SetPosition({3, -2, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    // Without speed the particles stay at the emitter, where the checks look for them; the zero
    // rate leaves the burst as their only source.
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = 1.0f;
    ps->main().startColor = Color(1, 0, 1);
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {ParticleSystem::Burst{0.0f, 5, 1, 0.01f}};
    Frame(3);
    // Without a living particle the colour checks below would say nothing about drawing, so the
    // test stops here.
    ASSERT_GT(ps->particleCount(), 0);

    auto at = [&](Vector3 w) {
        const Vector3 s = cam->WorldToScreenPoint(w);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(at({0, 2, 0}).Near(255, 255, 0)) << "line";
    EXPECT_TRUE(at({0, -2, 0}).Near(0, 255, 255)) << "sprite";
    EXPECT_TRUE(at({3, -2, 0}).Near(255, 0, 255)) << "particles";
    EXPECT_TRUE(at({2.55f, -2, 0}).Near(255, 0, 255)) << "a particle reaches out to its size";
    // The radius is 0.5. The point before, 0.45 to the side, is inside; this one, 0.45 off both
    // ways, is 0.64 from the centre: outside the dot but inside a square tile.
    EXPECT_TRUE(at({2.55f, -1.55f, 0}).Near(26, 51, 153)) << "a particle is a dot, without a tile's corners";
    EXPECT_TRUE(at({0, 3, 0}).Near(26, 51, 153)) << "beside the line";
}

TEST_F(GlRendererTest, OverlayImagesDrawOverTheWorldInDrawOrder) {
    AddCamera({0, 0, -10}, kSky);
    AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {30, 30, 1}, Color(0.9f, 0.1f, 0.1f));
    Element("Under", {20, 20}, {100, 100})->AddComponent<Image>()->SetColor(Color(0, 1, 0));
    // Overlaps the first image from 70 to 120 both ways, so the sample at (100, 100) lies in both.
    Element("Over", {70, 70}, {100, 100})->AddComponent<Image>()->SetColor(Color(1, 1, 1));
    auto* faded = Element("Faded", {200, 20}, {50, 50})->AddComponent<Image>();
    faded->SetColor(Color(0, 0, 1, 0.5f));
    Frame(2);
    EXPECT_TRUE(At(40, 40).Near(0, 255, 0));
    EXPECT_TRUE(At(100, 100).Near(255, 255, 255)) << "the later sibling is on top";
    // The same flat face without an element over it, which gives the blend's expected value
    // whatever the light: a blue of 26 would become (26 + 255) / 2 = 140.
    const Pixel box = At(300, 300);
    const Pixel blend = At(225, 45);
    EXPECT_NEAR(blend.b, (box.b + 255) / 2, 12) << "half alpha blends over the world";
    EXPECT_NEAR(blend.r, box.r / 2, 12);
}

// A scaled canvas whose background stretches over the whole screen, as a loading screen has it.
TEST_F(GlRendererTest, AStretchedImageOnAScaledCanvasCoversTheScreen) {
    AddCamera({0, 0, -10}, Color(0, 0, 0));
    auto* root = Create("Loading Screen");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1);
    auto* bg = Create("Background", &root->transform());
    RectTransform& rt = RectTransform::Of(*bg);
    // Anchors in opposite corners with a zero size delta make the rectangle exactly the parent's,
    // whatever scale the scaler picks.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetColor(Color(0, 1, 0));
    Frame(2);
    EXPECT_TRUE(At(2, 2).Near(0, 255, 0));
    EXPECT_TRUE(At(width() / 2, height() / 2).Near(0, 255, 0));
    EXPECT_TRUE(At(width() - 2, height() - 2).Near(0, 255, 0));
}

TEST_F(GlRendererTest, FilledImagesShowOnlyTheirFill) {
    AddCamera({0, 0, -10}, Color(0, 0, 0));
    auto* bar = Element("Bar", {0, 0}, {200, 40})->AddComponent<Image>();
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    auto* pie = Element("Pie", {0, 100}, {100, 100})->AddComponent<Image>();
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillOrigin(2);  // from the top, clockwise: the right half first
    pie->SetFillAmount(0.5f);
    Frame(2);
    // The bar is 200 wide, so half of it ends at x = 100, between the two samples. The pie's
    // centre is (50, 150), with a sample on either side.
    EXPECT_TRUE(At(50, 20).Near(255, 255, 255));
    EXPECT_TRUE(At(150, 20).Near(0, 0, 0));
    EXPECT_TRUE(At(75, 150).Near(255, 255, 255));
    EXPECT_TRUE(At(25, 150).Near(0, 0, 0));
}

TEST_F(GlRendererTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
    AddCamera({0, 0, -10}, Color(0, 0, 0));
    auto* window = Element("Window", {100, 100}, {100, 100});
    window->AddComponent<Image>()->SetColor(Color(0, 0, 1));
    // The hidden graphic still sets the area its children are clipped to.
    window->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Relative to the mask, this covers x from 50 to 350 and y from 125 to 175. The samples at x =
    // 75 and 225 are thus on the child but outside the mask, and y = 110 is in the mask but below
    // the child.
    Element("Wide", {-50, 25}, {300, 50}, &window->transform())->AddComponent<Image>()->SetColor(Color(1, 1, 0));
    Frame(2);
    EXPECT_TRUE(At(150, 150).Near(255, 255, 0));
    EXPECT_TRUE(At(75, 150).Near(0, 0, 0)) << "clipped left of the mask";
    EXPECT_TRUE(At(225, 150).Near(0, 0, 0)) << "clipped right of the mask";
    EXPECT_TRUE(At(150, 110).Near(0, 0, 0)) << "the mask's own graphic is hidden";
}

// Glyph ink covers part of the text's rectangle, in the text's colour, and nothing outside.
TEST_F(GlRendererTest, TextsAreDrawnFromTheFontsGlyphs) {
    AddCamera({0, 0, -10}, Color(0, 0, 0));
    auto* text = Element("Label", {50, 300}, {400, 100})->AddComponent<Text>();
    text->SetText("Kelporia 123");
    text->SetFontSize(48);
    text->SetColor(Color(1, 1, 1));
    Frame(2);
    // The scan goes 20 pixels beyond the text's rectangle on every side, to catch glyphs that
    // spill over.
    int inked = 0, outside = 0, total = 0;
    for (int y = 280; y < 420; ++y)
        for (int x = 30; x < 470; ++x) {
            const Pixel p = At(x, y);
            const bool ink = p.r > 128;
            const bool inRect = x >= 50 && x < 450 && y >= 300 && y < 400;
            if (inRect) ++total;
            if (ink && inRect) ++inked;
            if (ink && !inRect) ++outside;
        }
    // Of 40000 pixels, more than 800 must be inked, so the text is there, and fewer than 20000, so
    // glyphs and not filled blocks were drawn.
    EXPECT_GT(inked, total / 50);
    EXPECT_LT(inked, total / 2);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(window.renderer().canvases().atlas().glyphCount(), 5);
}

TEST_F(GlRendererTest, TheScreenshotIsTheLastFrame) {
    AddCamera({0, 0, -10}, kSky);
    // A frame without the box comes first, so a screenshot of an older frame would fail the colour
    // check.
    Frame(1);
    // The process id keeps test runs at the same time from writing each other's file.
    const auto path = std::filesystem::path(::testing::TempDir()) / ("kelporia-gl-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    AddShape("Box", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 3}, Color(0.9f, 0.1f, 0.1f));
    Frame(1);  // the box is in the last frame only
    ASSERT_TRUE(window.SaveScreenshot(path.string(), error)) << error;
    int w = 0, h = 0, n = 0;
    // The last argument asks for three channels whatever the file holds, which the offsets into
    // `png` rely on.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, width());
    EXPECT_EQ(h, height());
    // The picture's rows run top-down.
    const std::size_t centre = (static_cast<std::size_t>(h / 2) * w + w / 2) * 3;
    // `At` counts rows from the bottom: with 600 rows, the picture's row 300 is row 299 here.
    const Pixel shown = At(w / 2, h - 1 - h / 2);
    EXPECT_EQ(png[centre], shown.r);
    EXPECT_EQ(png[centre + 1], shown.g);
    EXPECT_GT(png[centre], 120);
    EXPECT_EQ(png[0], 26);  // top-left: the background
    stbi_image_free(png);
    std::filesystem::remove(path);
    EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png", error));
    EXPECT_EQ(error, "the file cannot be written");
}

}  // namespace
}  // namespace Engine::Gl::Testing
