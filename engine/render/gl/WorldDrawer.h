#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlShadowMap.h"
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
    float time = 0;          // seconds of game time: where the sea's waves are
    Matrix4 viewProjection() const { return projection * view; }
};

// How meshes are lit: a face of colour c shows c × (ambient + sun × max(n·towardsLight, 0) × lit),
// lit being 1 − shadowStrength where the sun's shadow map says it is hidden, else 1. The
// defaults are the renderer's own light for a world without one.
struct Lighting {
    Vector3 towardsLight = glm::normalize(Vector3{0.35f, 1.0f, -0.45f});
    Vector3 sun{0.5f};
    Vector3 ambient{0.55f};
    bool shadows = false;
    int shadowResolution = 1024;  // texels a side
    float shadowDistance = 60;    // metres in front of the camera
    float shadowStrength = 0.5f;  // [0, 1]
};

// Draws a world's renderers for one view: meshes lit by the sun and the ambient light in their
// materials' main colours (with the sun's shadows when asked), then lines, sprites and particles
// unlit in one batch (lines and particles face the camera).
//
// A material with "_WaveHeight" (metres) above 0 moves its vertices up and down in two swells of
// "_WaveLength" metres at "_WaveSpeed" radians a second, lit by their slopes (a sea).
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
    void Draw(RenderRegistry& registry, const View& view, unsigned whiteTexture, Vector2 whiteUv,
              const Lighting& lighting = {});
    void Collect() { meshes_.Collect(); }

    // Of the last Draw.
    int drawnMeshes() const { return drawnMeshes_; }
    int drawCalls() const { return drawCalls_; }
    // Whether the last Draw drew the sun's shadows, and the map it drew them with.
    bool drewShadows() const { return drewShadows_; }
    const GlShadowMap& shadowMap() const { return shadow_; }

private:
    struct Item {
        const GlMeshCache::Entry* mesh = nullptr;
        int subMesh = 0;
        bool mirrored = false;  // the model matrix turns the winding round
        bool casts = true;      // into the sun's shadow map
        float depth = 0;        // in front of the eye
        MeshInstance instance;
        const void* owner = nullptr;  // its renderer: ties keep one order whatever the registry's
    };
    void AddMesh(const MeshRenderer& r, const View& view);
    // The coarse form of a round built-in shape when it is small in this view, else `mesh`.
    const std::shared_ptr<Mesh>& Detail(const std::shared_ptr<Mesh>& mesh, const Matrix4& model, float depth,
                                        const View& view) const;
    void DrawItems(const std::vector<Item>& items, std::size_t firstInstance, bool grouped, bool castersOnly = false);
    void DrawShadowMap(const View& view, const Lighting& lighting);
    void AddLine(const LineRenderer& r, const View& view, Vector2 uv);
    void AddSprite(const SpriteRenderer& r, Vector2 uv);
    void AddParticles(const ParticleSystem& p, const View& view, Vector2 uv);

    // The lit program without and with shadows.
    struct LitProgram {
        GlShader shader;
        int viewProjection = -1, light = -1, sun = -1, ambient = -1;
        int shadowMatrix = -1, shadowMap = -1, shadowStrength = -1, normalOffset = -1, time = -1;
        bool Build(bool shadows, std::string& error);
    };
    LitProgram lit_, litShadowed_;
    GlShader depth_;
    int depthViewProjection_ = -1;
    GlShadowMap shadow_;
    bool drewShadows_ = false;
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
