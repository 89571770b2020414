#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Gl {
namespace {

constexpr long kCollectEvery = 120;  // frames between dropping the copies of freed meshes
const Color kDefaultBackground{0.19f, 0.30f, 0.47f, 1.0f};

View ViewOf(const Camera& c) {
    View v;
    v.view = c.worldToCameraMatrix();
    v.projection = c.projectionMatrix();
    v.position = c.transform().position();
    v.cullingMask = c.cullingMask();
    v.cull = true;
    return v;
}

}  // namespace

bool GlRenderer::Init(std::string& error) { return world_.Init(error) && canvases_.Init(error); }

View GlRenderer::DefaultView(float aspect) {
    const Vector3 eye{0.0f, 34.0f, -26.0f};
    const Vector3 target{0.0f, 0.0f, 12.0f};
    const Matrix4 cameraToWorld =
        Math::TRS(eye, Math::LookRotation(target - eye), Vector3{1.0f}) * glm::scale(Matrix4{1.0f}, Vector3{1, 1, -1});
    View v;
    v.view = glm::inverse(cameraToWorld);
    v.projection = glm::perspectiveRH_NO(60.0f * Math::Deg2Rad, std::max(aspect, 1e-3f), 0.3f, 1000.0f);
    v.position = eye;
    return v;
}

void GlRenderer::Draw(World& world, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    auto& registry = world.service<RenderRegistry>();
    std::vector<Camera*> cameras;
    for (Camera* c : registry.cameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

    glViewport(0, 0, width, height);
    const Color bg = cameras.empty() ? kDefaultBackground : cameras.front()->backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    View shown;
    drawnMeshes_ = 0;
    drawCalls_ = 0;
    const Vector2 whiteUv = canvases_.atlas().whiteUv();
    const unsigned white = canvases_.atlas().texture();
    if (cameras.empty()) {
        if (!toldDefaultView_) {
            Debug::Log("No camera draws the world; it is shown from a default view.");
            toldDefaultView_ = true;
        }
        shown = DefaultView(static_cast<float>(width) / static_cast<float>(height));
        shown.screenHeight = static_cast<float>(height);
        world_.Draw(registry, shown, white, whiteUv);
        drawnMeshes_ += world_.drawnMeshes();
        drawCalls_ += world_.drawCalls();
    } else {
        for (Camera* c : cameras) {
            glClear(GL_DEPTH_BUFFER_BIT);
            View v = ViewOf(*c);
            v.screenHeight = static_cast<float>(height);
            world_.Draw(registry, v, white, whiteUv);
            drawnMeshes_ += world_.drawnMeshes();
            drawCalls_ += world_.drawCalls();
        }
        // World canvases are seen through the main camera, else the last one drawn.
        Camera* main = nullptr;
        for (Camera* c : cameras)
            if (c->gameObject().tag() == "MainCamera") main = main ? main : c;
        shown = ViewOf(main ? *main : *cameras.back());
    }
    canvases_.Draw(UiSystem::Of(world), width, height, &shown);
    drawCalls_ += canvases_.drawCalls();
    if (++frames_ % kCollectEvery == 0) world_.Collect();
}

}  // namespace Engine::Gl
