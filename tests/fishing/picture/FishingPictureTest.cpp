// The fishing mode as the game draws it, in a real window under Xvfb: the player fishes at the
// marked spot from the kept fishing save with the float over a fish. What the picture must show
// is looked for where the camera in use puts it (world points projected through it) and where
// the page lays its rows out, so it holds when the camera or the models change. With
// KELP_WRITE_FISHING_PICTURE naming a file the frame is saved there (docs/fishing.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishingRequirementsUIBehavior.h"
#include "fishing/FishingZoneBehavior.h"
#include "fishing/UIFishing.h"
#include "framework/ui/UIController.h"
#include "tests/fishing/game/FishingGameFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class FishingPictureTest : public FishingGameTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open(*world, error)) << error;
        Engine::Screen::SetResolution(window.drawableWidth(), window.drawableHeight());
    }
    // A few frames drawn, the last one read back.
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(kDt);
            window.Present(*world);
        }
        pixels = window.ReadPixels(width, height);
    }
    // The pixel at a screen point (pixels from the bottom-left, as the engine's screen counts).
    Rgb At(const Engine::Vector2& p) const {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static Engine::Vector2 OnScreen(const Engine::Vector3& world) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A point of an interface element, at a share of its width and height from its bottom-left.
    static Engine::Vector2 InElement(Engine::GameObject& element, float u, float v) {
        Engine::Canvas::ForceUpdateCanvases();
        const auto c = Engine::RectTransform::Of(element).GetWorldCorners();
        return {c[0].x + (c[2].x - c[0].x) * u, c[0].y + (c[2].y - c[0].y) * v};
    }
    // The left part of a world-space element (a catch bar's fill), where the camera shows it.
    static Engine::Vector2 InElementOfWorld(Engine::GameObject& element) {
        Engine::Canvas::ForceUpdateCanvases();
        const auto c = Engine::RectTransform::Of(element).GetWorldCorners();
        return OnScreen(c[0] + (c[3] - c[0]) * 0.15f + (c[1] - c[0]) * 0.5f);
    }
    bool Inside(const Engine::Vector2& p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
    static int Difference(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

    Engine::Gl::GlWindow window;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

TEST_F(FishingPictureTest, TheWaterTheFloatTheFishAndThePagesRowsAreOnThePicture) {
    UseSave("fishing");
    ASSERT_TRUE(StartGame()) << Errors();
    FishingController* fishing = Fishing();
    ASSERT_NE(fishing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fishing->IsActive(); }, fishing->RequestSpawner().maxSpawnDelay + 5, 0.05)) << Errors();
    ASSERT_TRUE(WalkTo(fishing->FishingZone()->transform().position(), 20, [&] { return fishing->IsFishing(); })) << Errors();
    FishingFloatBehavior* fishingFloat = FishingController::FishingFloat();
    ASSERT_TRUE(StepUntil([&] { return fishingFloat->IsActive(); }, 5, kDt));

    // The float goes over the nearest fish and stays on it until its catch bar has half filled.
    FishBehavior* fish = nullptr;
    for (double t = 0; t < 30 && !(fish && fish->IsInsideFloat() && fish->Fill() > 0.5f); t += kDt) {
        fish = nullptr;
        for (const auto& f : fishing->SwimmingFish())
            if (f->IsMoving() && (!fish || glm::distance(f->Position(), fishingFloat->transform().position()) <
                                               glm::distance(fish->Position(), fishingFloat->transform().position())))
                fish = f.get();
        ASSERT_NE(fish, nullptr);
        SteerFloatTowards(fish->Position());
    }
    ASSERT_TRUE(fish && fish->IsInsideFloat()) << Errors();
    Release();
    Draw(3);
    ASSERT_GT(width, 0);
    if (const char* out = std::getenv("KELP_WRITE_FISHING_PICTURE"); out && *out) {
        std::string error;
        EXPECT_TRUE(window.SaveScreenshot(out, error)) << error;
    }

    // The float's red top.
    Engine::GameObject* top = nullptr;
    if (Engine::Transform* model = fishingFloat->VisualsTransform(); model && model->childCount() > 0)
        top = &model->GetChild(0)->gameObject();
    ASSERT_NE(top, nullptr);
    const Engine::Vector2 floatAt = OnScreen(top->transform().position());
    ASSERT_TRUE(Inside(floatAt));
    const Rgb floatPixel = At(floatAt);
    EXPECT_GT(floatPixel.r, 120);
    EXPECT_GT(floatPixel.r, floatPixel.g + 50) << "the float is red";
    EXPECT_GT(floatPixel.r, floatPixel.b + 50);

    // The water over the seabed: a point of the fishing area away from every fish and the float.
    FishingAreaBehavior* area = fishing->fishingArea.get();
    Engine::Vector3 clear = area->transform().position();
    float best = -1.0f;
    for (float dx : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
        for (float dz : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) {
            const Engine::Vector3 p = area->transform().position() + Engine::Vector3{dx, 0, dz};
            float nearest = glm::distance(p, fishingFloat->transform().position());
            for (const auto& f : fishing->SwimmingFish()) nearest = std::min(nearest, glm::distance(Engine::Vector3{p.x, f->Position().y, p.z}, f->Position()));
            if (nearest > best) {
                best = nearest;
                clear = p;
            }
        }
    ASSERT_GT(best, 1.5f);
    const Engine::Vector2 waterAt = OnScreen(clear);
    ASSERT_TRUE(Inside(waterAt));
    const Rgb water = At(waterAt);
    EXPECT_GT(water.b, water.r) << "the see-through water over the sand is bluish";

    // The fish under the water, and its catch bar above it.
    const Engine::Vector2 fishAt = OnScreen(fish->Position());
    ASSERT_TRUE(Inside(fishAt));
    EXPECT_GT(Difference(At(fishAt), water), 40) << "the fish shows through the water";
    ASSERT_NE(fish->progressBar.get(), nullptr);
    const Engine::Vector2 barAt = InElementOfWorld(fish->progressBar->gameObject());
    ASSERT_TRUE(Inside(barAt));
    const Rgb bar = At(barAt);
    EXPECT_GT(bar.r, 180);
    EXPECT_GT(bar.g, 140);
    EXPECT_LT(bar.b, 120) << "the filled part of the catch bar is yellow";

    // The page's rows: a dark panel with the kind's icon, where the page lays them out.
    UIFishing* page = UIController::GetPage<UIFishing>();
    ASSERT_TRUE(page && page->IsPageDisplayed());
    ASSERT_FALSE(page->Info().empty());
    for (const auto& row : page->Info()) {
        const Rgb panel = At(InElement(row->gameObject(), 0.04f, 0.1f));
        EXPECT_LT(panel.r + panel.g + panel.b, 240) << "a row's panel is dark";
        const Rgb icon = At(InElement(row->fishImage->gameObject(), 0.5f, 0.5f));
        EXPECT_GT(Difference(icon, panel), 60) << "a row shows its icon";
        ASSERT_NE(row->fishImage->sprite(), nullptr);
        const Engine::Color kind = row->fishImage->sprite()->color();
        const Rgb expected{static_cast<int>(kind.r * 255.0f + 0.5f), static_cast<int>(kind.g * 255.0f + 0.5f),
                           static_cast<int>(kind.b * 255.0f + 0.5f)};
        EXPECT_LT(Difference(icon, expected), 45) << "the icon wears its kind's colour";
    }
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
