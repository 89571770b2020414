#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlVertexBatch.h"

namespace Engine {
class Mesh;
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
    float screenHeight = 0;  // pixels; 0: unknown (shapes are then always drawn in full detail)
    Matrix4 viewProjection() const { return projection * view; }
};

// Draws a world's renderers for one view: meshes flat-lit in their materials' main colours,
// then lines, sprites and particles unlit in one batch (lines and particles face the camera).
//
// Meshes are gathered first: opaque ones are drawn instanced, one draw call for every copy of
// the same sub-mesh (whatever their colours), nearest first within it; see-through ones after
// them, farthest first. Back faces are not drawn. Spheres, cylinders and capsules less than
// kCoarseBelowPixels across on screen are drawn with far fewer faces.
class WorldDrawer {
public:
    static constexpr float kCoarseBelowPixels = 24.0f;

    // False, with `error` set, when a program does not build.
    bool Init(std::string& error);
    ~WorldDrawer();
    // `white` is a texture whose sampled red channel is 1 at `whiteUv`.
    void Draw(RenderRegistry& registry, const View& view, unsigned whiteTexture, Vector2 whiteUv);
    void Collect() { meshes_.Collect(); }

    // Of the last Draw.
    int drawnMeshes() const { return drawnMeshes_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct Item {
        const GlMeshCache::Entry* mesh = nullptr;
        int subMesh = 0;
        bool mirrored = false;  // the model matrix turns the winding round
        float depth = 0;        // in front of the eye
        MeshInstance instance;
    };
    void AddMesh(const MeshRenderer& r, const View& view);
    // The coarse form of a round built-in shape when it is small in this view, else `mesh`.
    const std::shared_ptr<Mesh>& Detail(const std::shared_ptr<Mesh>& mesh, const Matrix4& model, float depth,
                                        const View& view) const;
    void DrawItems(const std::vector<Item>& items, std::size_t firstInstance, bool grouped);
    void AddLine(const LineRenderer& r, const View& view, Vector2 uv);
    void AddSprite(const SpriteRenderer& r, Vector2 uv);
    void AddParticles(const ParticleSystem& p, const View& view, Vector2 uv);

    GlShader lit_;
    int litViewProjection_ = -1, litLight_ = -1;
    GlShader unlit_;
    int unlitViewProjection_ = -1, unlitTexture_ = -1;
    GlMeshCache meshes_;
    struct Coarse {
        std::shared_ptr<Mesh> full, coarse;
    };
    std::vector<Coarse> coarse_;
    unsigned instanceBuffer_ = 0;
    GlVertexBatch batch_;
    // Kept between frames so that drawing allocates nothing once they have grown.
    std::vector<Item> opaque_, transparent_;
    std::vector<MeshInstance> instances_;
    std::vector<Vector3> linePoints_, lineLeft_, lineRight_;
    std::vector<Color> lineColors_;
    int drawnMeshes_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Engine::Gl
