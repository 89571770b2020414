// The real game drawn in a window (under Xvfb), from the two-piers save: what the world shows is
// found where the game's camera puts it: the price over a purchase zone, the experience bar at
// the top of the in-game page, and a fish flying from the ship into the player's pile. With
// KELP_WRITE_LEVEL_PICTURES naming a folder both frames are saved there (docs/world-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/ui/UIGame.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

struct Box {
    int left = 0, bottom = 0, right = 0, top = 0;  // screen pixels from the bottom-left corner
};

class LevelPictureTest : public LevelGameTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open(*world, error)) << error;
        Engine::Screen::SetResolution(window.drawableWidth(), window.drawableHeight());
    }
    void Draw(const char* name) {
        window.Present(*world);
        pixels = window.ReadPixels(width, height);
        if (const char* folder = std::getenv("KELP_WRITE_LEVEL_PICTURES"); folder && *folder) {
            std::string error;
            EXPECT_TRUE(window.SaveScreenshot((std::filesystem::path(folder) / name).string(), error)) << error;
        }
    }
    // Pixels of the box whose colour passes `test`.
    int Count(const Box& box, const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (int y = std::max(box.bottom, 0); y < std::min(box.top, height); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, width); ++x) {
                const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
                if (test(pixels[i], pixels[i + 1], pixels[i + 2])) ++n;
            }
        return n;
    }
    // Where the game's camera shows a world point, with `radius` pixels round it.
    static Box Around(const Engine::Vector3& world, int radius) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        return {x - radius, y - radius, x + radius + 1, y + radius + 1};
    }
    // The screen box of an element of a world canvas, through the game's camera.
    static Box WorldElement(const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (const Engine::Vector3& c : corners) {
            const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(c);
            box.left = std::min(box.left, static_cast<int>(std::floor(p.x)));
            box.right = std::max(box.right, static_cast<int>(std::ceil(p.x)));
            box.bottom = std::min(box.bottom, static_cast<int>(std::floor(p.y)));
            box.top = std::max(box.top, static_cast<int>(std::ceil(p.y)));
        }
        return box;
    }
    // The screen box of an element of an overlay canvas: its world corners are screen pixels.
    static Box OverlayElement(const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
                static_cast<int>(corners[2].y)};
    }
    static bool Near(int r, int g, int b, int R, int G, int B, int slack) {
        return std::abs(r - R) <= slack && std::abs(g - G) <= slack && std::abs(b - B) <= slack;
    }
    // A face shows its colour times 0.55 to 1.05, by how it turns to the light.
    static bool Lit(int r, int g, int b, int R, int G, int B, int slack) {
        for (int i = 0; i <= 10; ++i) {
            const double k = 0.55 + 0.05 * i;
            if (std::abs(r - R * k) < slack && std::abs(g - G * k) < slack && std::abs(b - B * k) < slack) return true;
        }
        return false;
    }

    Engine::Gl::GlWindow window;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

TEST_F(LevelPictureTest, TheCameraShowsAZonesPriceTheExperienceBarAndAFishInFlight) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    StepSeconds(2, kDt);  // the opening fade clears
    // The level's preview of its next zone has the camera while it shows it.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10, kDt));
    ShipBehavior* ship = LevelController::Seaport()->GetPier(0)->Ship();
    ASSERT_TRUE(StepUntil([ship] { return ship->IsAvailable() && ship->GetNonEmptyPileComplex(); }, 120, kDt));
    Teleport(ship->GetNonEmptyPileComplex()->Extractor()->transform().position());

    // The moment a fish is half-way from the ship to the player's pile.
    SimpleEntityStorageBehavior* pile = PlayerBehavior::Storage();
    ResourcePileFlightBehavior* flights = ResourcePileFlightBehavior::Instance();
    ASSERT_TRUE(pile && flights);
    const ResourceBehavior* flying = nullptr;
    for (double t = 0; t < 10 && !flying; t += kDt) {
        Step(kDt);
        for (const auto& c : flights->FlightCases())
            if (c.storage.get() == pile && c.duration > 0.15f && c.elapsed > 0.35f * c.duration && c.elapsed < 0.65f * c.duration)
                flying = c.item.get();
    }
    ASSERT_NE(flying, nullptr) << "no fish flew into the player's pile";
    Draw("world-1-fish-flying.png");

    const Engine::Vector3 fish = flying->transform().position();
    EXPECT_GT(Count(Around(fish, 10), [](int r, int g, int b) { return Lit(r, g, b, 0x3A, 0x7B, 0xD5, 10); }), 3)
        << "the blue fish in the air";

    // The player walks over to a zone on offer and stops beside it: its price shows.
    const UpgradePurchaseZoneBehavior* zone = nullptr;
    for (const UpgradePurchaseZoneBehavior* z : world->FindObjectsOfType<UpgradePurchaseZoneBehavior>())
        if (!zone && z->IsBuyingPointActivated() && z->amountText && !z->amountText->text().empty()) zone = z;
    ASSERT_NE(zone, nullptr) << "a zone on offer";
    Teleport(zone->transform().position() + Engine::Vector3(0, 0, -3.5f));
    StepSeconds(3, kDt);
    Draw("world-2-zone-price.png");
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(zone->transform().position());
    ASSERT_TRUE(at.z > 0 && at.x > 0 && at.x < width && at.y > 0 && at.y < height) << "the zone is in view";
    const Box price = WorldElement(Engine::RectTransform::Of(zone->amountText->gameObject()));
    EXPECT_GT(Count(price, [](int r, int g, int b) { return Near(r, g, b, 0x1B, 0x2A, 0x3A, 24); }), 12)
        << "the dark price \"" << zone->amountText->text() << "\" over " << zone->gameObject().name();

    // The experience bar: its gold star icon and the bar's track, at the top of the page.
    ExperienceUIController* bar = UIGame::Instance()->GetExperienceUIController();
    ASSERT_NE(bar, nullptr);
    const Box barBox = OverlayElement(Engine::RectTransform::Of(bar->gameObject()));
    EXPECT_GT(barBox.bottom, height / 2) << "at the top";
    EXPECT_GT(Count(barBox, [](int r, int g, int b) { return Near(r, g, b, 0xFF, 0xC8, 0x3D, 12); }), 100) << "the star icon";
    EXPECT_GT(Count(barBox, [](int r, int g, int b) { return Near(r, g, b, 0x0E, 0x16, 0x20, 12) ||
                                                            Near(r, g, b, 0x4F, 0xC3, 0xF7, 12); }), 100)
        << "the bar";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
