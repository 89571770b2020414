#pragma once
#include <gtest/gtest.h>

#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KelpPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/GlWindow.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Testing {

// A rectangle of the picture in pixels from its top-left corner (right and bottom exclusive).
struct PictureBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

// The real game in this process, from its main scene on a data folder of its own, shown in a real
// window (run under Xvfb). Frames are stepped on the test clock without drawing, as fast as the
// game runs headless; `Draw` draws the world as it stands and reads the frame back. Pictures are
// also written to the folder in KELP_PICTURES when it is set.
class GlGameTest : public Engine::Testing::SceneTest {
protected:
    static constexpr double kDt = 0.05;

    GlGameTest() {
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    ~GlGameTest() override {
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open(*world, error)) << error;
    }

    // Copies a repository save folder (tests/fixtures/...) into the data folder.
    void UseSave(const std::string& fixture) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KELP_FIXTURES_DIR) / fixture, error))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), temp.path() / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing, error);
        if (error) ADD_FAILURE() << "cannot copy " << fixture << ": " << error.message();
    }
    // Loads the main scene and steps until its level is loaded.
    bool StartGame(bool skipTutorials) {
        if (!Load(std::string(KELP_SOURCE_DIR) + "/assets/scenes/Game.json")) return false;
        if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = skipTutorials;
        return StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt);
    }
    void Run(double seconds) { StepSeconds(seconds, kDt); }

    // Draws the frame as the world stands and reads it back; `name` is the picture's file name
    // in KELP_PICTURES.
    void Draw(const std::string& name = {}) {
        window.Present(*world);
        pixels = window.ReadPixels(w, h);
        ASSERT_FALSE(pixels.empty());
        if (const char* dir = std::getenv("KELP_PICTURES"); dir && !name.empty()) {
            std::string error;
            std::filesystem::create_directories(dir);
            if (!window.SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string(), error)) ADD_FAILURE() << error;
        }
    }
    // A pixel of the last frame from its top-left corner, red, green and blue.
    const unsigned char* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * w + x) * 4]; }

    // Where a world point shows, in picture pixels from the top left.
    static Engine::Vector2 Project(const Engine::Vector3& p) {
        const Engine::Camera* camera = Engine::Camera::main();
        const Engine::Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, static_cast<float>(camera->pixelHeight()) - s.y};
    }
    // The picture's rectangle round a world box, clipped to the picture.
    PictureBox Project(const Engine::Bounds& b) const {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        const Engine::Vector3 lo = b.min(), hi = b.max();
        for (int i = 0; i < 8; ++i) {
            const Engine::Vector2 p = Project({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        auto clip = [](float v, int hi) { return std::clamp(static_cast<int>(v), 0, hi); };
        return {clip(left, w), clip(top, h), clip(right + 1, w), clip(bottom + 1, h)};
    }
    // An object counts as in view when its middle is on the screen below the money counter's
    // band: a box that only reaches in at an edge may show nothing but its part under the water.
    bool InView(const Engine::Bounds& b) const {
        const Engine::Vector2 p = Project(b.center);
        return p.x >= 0 && p.x < w && p.y >= h / 8.0f && p.y < h;
    }
    // The mesh renderers of an object and everything below it that draw now.
    static std::vector<Engine::MeshRenderer*> Renderers(Engine::GameObject& root) {
        std::vector<Engine::MeshRenderer*> out;
        std::function<void(Engine::Transform&)> walk = [&](Engine::Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            for (auto* r : t.gameObject().GetComponents<Engine::MeshRenderer>())
                if (r->isActiveAndEnabled()) out.push_back(r);
            for (Engine::Transform* c : t.children()) walk(*c);
        };
        walk(root.transform());
        return out;
    }
    static Engine::Bounds BoundsOf(const std::vector<Engine::MeshRenderer*>& renderers) {
        if (renderers.empty()) return {};
        Engine::Vector3 lo = renderers.front()->bounds().min(), hi = renderers.front()->bounds().max();
        for (auto* r : renderers) {
            lo = glm::min(lo, r->bounds().min());
            hi = glm::max(hi, r->bounds().max());
        }
        return Engine::Bounds::FromMinMax(lo, hi);
    }
    // The rectangle of the pixels that change when `renderers` are not drawn (the world as it
    // stands, drawn again without them); empty when none change.
    PictureBox DrawnArea(const std::vector<Engine::MeshRenderer*>& renderers, int* changed = nullptr) {
        Draw();
        const std::vector<unsigned char> with = pixels;
        for (auto* r : renderers) r->SetEnabled(false);
        Draw();
        for (auto* r : renderers) r->SetEnabled(true);
        // Enabled again, they are culled until the frame's visibility pass: run it now, so the
        // next picture has them.
        world->service<Engine::RenderRegistry>().UpdateVisibility();
        PictureBox box{w, h, 0, 0};
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                if (std::abs(with[i] - pixels[i]) + std::abs(with[i + 1] - pixels[i + 1]) + std::abs(with[i + 2] - pixels[i + 2]) < 24)
                    continue;
                ++n;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
            }
        pixels = with;
        if (changed) *changed = n;
        return n ? box : PictureBox{};
    }

    Engine::Testing::TempFolder temp;
    Engine::Gl::GlWindow window;
    std::vector<unsigned char> pixels;  // the last frame, top row first, 4 bytes a pixel
    int w = 0, h = 0;
};

}  // namespace Orvane::Kelporia::Testing
