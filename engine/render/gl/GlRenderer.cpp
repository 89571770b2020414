/*
 * Draws a frame in two layers: the world, then the canvases over it. Draw picks the world's
 * resolution and sample count from the quality level, lets DrawWorld paint into an offscreen
 * target or straight into the caller's framebuffer, brings an offscreen picture back, and then
 * draws the interface at full size. DrawWorld also leaves in shown_ the view that the canvases are
 * given, so it has to run before them. Init must have succeeded first, since it prepares the
 * drawers and reads the sample limit.
 */
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Gl {
namespace {

constexpr long kCollectEvery = 120;  // frames between dropping the copies of freed meshes
const Color kDefaultBackground{0.19f, 0.30f, 0.47f, 1.0f};

// The screen height and the time are filled in later by DrawWorld, as they are the same for every
// camera of a frame.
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

bool GlRenderer::Init(std::string& error) {
    if (!world_.Init(error) || !canvases_.Init(error) || !copy_.Init(error)) return false;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    return true;
}

View GlRenderer::DefaultView(float aspect) {
    const Vector3 eye{0.0f, 34.0f, -26.0f};
    const Vector3 target{0.0f, 0.0f, 12.0f};
    // The projection looks down -z, so the z axis is flipped after the rotation has turned +z
    // towards the target.
    const Matrix4 cameraToWorld =
        Math::TRS(eye, Math::LookRotation(target - eye), Vector3{1.0f}) * glm::scale(Matrix4{1.0f}, Vector3{1, 1, -1});
    View v;
    v.view = glm::inverse(cameraToWorld);
    v.projection = glm::perspectiveRH_NO(60.0f * Math::Deg2Rad, std::max(aspect, 1e-3f), 0.3f, 1000.0f);
    v.position = eye;
    return v;
}

void GlRenderer::DrawWorld(World& world, int width, int height) {
    auto& registry = world.service<RenderRegistry>();
    std::vector<Camera*> cameras;
    for (Camera* c : registry.cameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Lower depths are drawn first; cameras of equal depth keep their registry order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

    const QualityLevel& quality = QualitySettings::current();
    Lighting lighting;
    if (!registry.lights().empty()) {
        // Only the first light counts; without one, Lighting keeps its defaults.
        const Light& sun = *registry.lights().front();
        const Color c = sun.color();
        const float i = std::max(sun.intensity(), 0.0f);
        lighting.towardsLight = sun.towardsLight();
        lighting.sun = Vector3{c.r, c.g, c.b} * i;
        lighting.ambient = Vector3{sun.ambientColor().r, sun.ambientColor().g, sun.ambientColor().b};
        lighting.shadows = quality.shadows && sun.shadows();
        lighting.shadowResolution = quality.shadowResolution;
        lighting.shadowDistance = quality.shadowDistance;
        lighting.shadowStrength = sun.shadowStrength();
    }

    glViewport(0, 0, width, height);
    const Color bg = cameras.empty() ? kDefaultBackground : cameras.front()->backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are masked off, so they are
    // switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Vector2 whiteUv = canvases_.atlas().whiteUv();
    const unsigned white = canvases_.atlas().texture();
    // The view is taken by value, so shown_ does not get the height and time set here. The counts
    // add up over the cameras.
    auto draw = [&](View v) {
        v.screenHeight = static_cast<float>(height);
        v.time = static_cast<float>(world.time().time);
        world_.Draw(registry, v, white, whiteUv, lighting);
        drawnMeshes_ += world_.drawnMeshes();
        drawCalls_ += world_.drawCalls();
        drewShadows_ = drewShadows_ || world_.drewShadows();
    };
    if (cameras.empty()) {
        if (!toldDefaultView_) {
            Debug::Log("No camera draws the world; it is shown from a default view.");
            toldDefaultView_ = true;
        }
        shown_ = DefaultView(static_cast<float>(width) / static_cast<float>(height));
        draw(shown_);
    } else {
        for (Camera* c : cameras) {
            // Only depth is cleared, so a later camera paints over the earlier ones without being
            // hidden by their geometry.
            glClear(GL_DEPTH_BUFFER_BIT);
            draw(ViewOf(*c));
        }
        // World canvases are seen through the main camera, else the last one drawn.
        Camera* main = nullptr;
        // The first tagged camera in drawing order wins.
        for (Camera* c : cameras)
            if (c->gameObject().tag() == "MainCamera") main = main ? main : c;
        shown_ = ViewOf(main ? *main : *cameras.back());
    }
}

void GlRenderer::Draw(World& world, int width, int height) {
    // A frame of no height would give a zero divisor for the aspect ratio.
    width = std::max(1, width);
    height = std::max(1, height);
    drawnMeshes_ = 0;
    drawCalls_ = 0;
    drewShadows_ = false;

    const QualityLevel& quality = QualitySettings::current();
    int samples = std::min(quality.antiAliasing, maxSamples_);
    if (samples != quality.antiAliasing && !toldSamples_) {
        Debug::LogWarning("This display draws at most {} samples a pixel, not {}", maxSamples_, quality.antiAliasing);
        toldSamples_ = true;
    }
    // One sample is the same as none, and 0 makes the scene a texture that can be copied without a
    // resolve.
    if (samples < 2) samples = 0;
    const float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    // Rounded to the nearest pixel: 1281 at a scale of 0.5 is 640.5 and becomes 641.
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));

    GLint out = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &out);
    // Ensure runs only when the scene differs from the frame in size or samples. If it fails, the
    // world is drawn straight into the frame at full size and sceneSamples_ becomes 0.
    const bool offscreen = (sw != width || sh != height || samples > 0) && scene_.Ensure(sw, sh, samples);
    if (offscreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer());
        DrawWorld(world, sw, sh);
        // Several samples at the frame's size are resolved straight into it where the context can
        // resolve between formats (desktop GL); otherwise into a plain target of the same size and
        // format. A one-sample picture is drawn over the frame by a shader pass, which software GL
        // runs much faster than a stretching blit between formats.
        unsigned picture = scene_.texture();
        if (samples > 0 && sw == width && sh == height && !GlShader::ContextIsEs()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(out));
            // A multisample blit cannot scale, hence the equal rectangles and the size test above.
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            // 0 means that the frame already has the picture, so the copy below is skipped.
            picture = 0;
        } else if (samples > 0 && resolved_.Ensure(sw, sh, 0, false)) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer());
            glBlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            picture = resolved_.texture();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(out));
        glViewport(0, 0, width, height);
        if (picture) copy_.Draw(picture);
        sceneWidth_ = sw;
        sceneHeight_ = sh;
        sceneSamples_ = samples;
    } else {
        DrawWorld(world, width, height);
        sceneWidth_ = width;
        sceneHeight_ = height;
        sceneSamples_ = 0;
    }
    glViewport(0, 0, width, height);
    canvases_.Draw(UiSystem::Of(world), width, height, &shown_);
    drawCalls_ += canvases_.drawCalls();
    // Counted up before the test, so the first clean-up comes on frame 120 and not on the first.
    if (++frames_ % kCollectEvery == 0) world_.Collect();
}

}  // namespace Engine::Gl
