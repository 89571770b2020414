#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/gl/GlWindow.h"
#include "tests/characters/player/PlayerFixture.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The player under the floating joystick in a real window: a drag pushed into SDL's queue, as
// the window system would deliver it, runs the player the way the stick points.
class GlPlayerDragTest : public PurchaseTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open(*world, error)) << error;
        for (auto& u : MakePlayerUpgrades()) upgrades.push_back(u);
        StartUpgrades();
        stick = MakeJoystick(*world);
        Engine::Screen::SetResolution(window.drawableWidth(), window.drawableHeight());
        player = MakeAgentPlayer(*world, {0, 0, 0});
        player->normalPileData = std::make_shared<ResourcePileData>();
        player->Initialise();
        Frames(2);
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            Step(dt);
            window.Present(*world);
        }
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window.sdlWindow());
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(window.sdlWindow());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    Engine::Gl::GlWindow window;
    FloatingJoystick* stick = nullptr;
    PlayerBehavior* player = nullptr;
};

// Without a camera the stick's up is the world's +z and its right +x.
TEST_F(GlPlayerDragTest, ADragToTheRightOfTheWindowRunsThePlayerAlongX) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 200, 600);
    Frames(1);
    PushMouse(SDL_MOUSEMOTION, 300, 600);  // a full tilt: one stick radius
    Frames(1);
    ASSERT_NEAR(stick->Input().x, 1.0f, 0.02f);
    ASSERT_NEAR(stick->Input().y, 0.0f, 0.02f);
    Frames(120, 0.02);  // 2.4 s: past the acceleration to the top speed of 6
    EXPECT_TRUE(player->IsRunning());
    EXPECT_NEAR(player->Speed(), 6.0f, 0.05f);
    const Engine::Vector3 p = player->transform().position();
    EXPECT_GT(p.x, 6.0f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 90.0f, 2.0f) << "facing the run";

    PushMouse(SDL_MOUSEBUTTONUP, 300, 600);
    Frames(60, 0.02);
    EXPECT_FALSE(player->IsRunning());
    const float stopped = player->transform().position().x;
    Frames(10, 0.02);
    EXPECT_NEAR(player->transform().position().x, stopped, 1e-4f) << "released, the player stands";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
