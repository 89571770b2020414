#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlVertexBatch.h"

namespace Engine {
class RenderRegistry;
class MeshRenderer;
class LineRenderer;
class SpriteRenderer;
class ParticleSystem;
}

namespace Engine::Gl {

// What one camera shows, as the drawers need it.
struct View {
    Matrix4 view{1.0f};        // world to camera space (looking down -z)
    Matrix4 projection{1.0f};  // camera space to clip space (-1..1)
    Vector3 position{0.0f};    // the eye, world space
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool cull = false;  // skip renderers the last visibility pass found unseen (a real camera)
    Matrix4 viewProjection() const { return projection * view; }
};

// Draws a world's renderers for one view: meshes flat-lit in their materials' main colours,
// then lines, sprites and particles unlit in one batch (lines and particles face the camera).
class WorldDrawer {
public:
    // False, with `error` set, when a program does not build.
    bool Init(std::string& error);
    // `white` is a texture whose sampled red channel is 1 at `whiteUv`.
    void Draw(RenderRegistry& registry, const View& view, unsigned whiteTexture, Vector2 whiteUv);
    void Collect() { meshes_.Collect(); }

    int drawnMeshes() const { return drawnMeshes_; }

private:
    void DrawMesh(const MeshRenderer& r, const View& view);
    void AddLine(const LineRenderer& r, const View& view, Vector2 uv);
    void AddSprite(const SpriteRenderer& r, Vector2 uv);
    void AddParticles(const ParticleSystem& p, const View& view, Vector2 uv);

    GlShader lit_;
    int litMvp_ = -1, litModel_ = -1, litColor_ = -1, litLight_ = -1;
    GlShader unlit_;
    int unlitViewProjection_ = -1, unlitTexture_ = -1;
    GlMeshCache meshes_;
    GlVertexBatch batch_;
    int drawnMeshes_ = 0;
    bool blending_ = false;
};

}  // namespace Engine::Gl
