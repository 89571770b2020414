#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/gl/GlWindow.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Gl::Testing {

// One pixel of a frame.
struct Pixel {
    int r = 0, g = 0, b = 0;
    bool Near(int r_, int g_, int b_, int tolerance = 12) const {
        return std::abs(r - r_) <= tolerance && std::abs(g - g_) <= tolerance && std::abs(b - b_) <= tolerance;
    }
};

// A headless world shown in a real window (run under Xvfb): frames are stepped on the test clock
// and drawn, and pixels are read back with the bottom-left origin the engine's screen uses.
class GlWindowTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        std::string error;
        opened = window.Open(*world, error);
        ASSERT_TRUE(opened) << error;
    }
    // One frame of the world, then drawn.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Step();
            window.Present(*world);
        }
        pixels = window.ReadPixels(frameWidth, frameHeight);
    }
    // A pixel of the last frame.
    Pixel At(int x, int y) const {
        const int w = frameWidth, h = frameHeight;
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    int width() const { return window.drawableWidth(); }
    int height() const { return window.drawableHeight(); }

    // A camera at `position` looking along +z, with a plain background.
    Camera* AddCamera(Vector3 position, Color background) {
        auto* go = Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(position);
        auto* c = go->AddComponent<Camera>();
        c->SetBackgroundColor(background);
        return c;
    }
    GameObject* AddShape(const char* name, PrimitiveType type, Vector3 position, Vector3 scale, Color color) {
        auto* go = Create(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(type));
        auto m = std::make_shared<Material>(std::string(name) + " Material");
        m->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return go;
    }

    GlWindow window;
    bool opened = false;
    std::vector<unsigned char> pixels;  // the last frame, top row first
    int frameWidth = 0, frameHeight = 0;
};

}  // namespace Engine::Gl::Testing
