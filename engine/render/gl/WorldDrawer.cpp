/*
 * Gathers what one view shows and submits it to OpenGL. Draw is the way in: mesh renderers become
 * items in opaque_ or transparent_, while lines, sprites and particles are turned into quads in
 * batch_ at once. The two lists are sorted and copied into one instance buffer, opaque items
 * first, and DrawItems takes an item's place in its list as its place in that buffer, so the lists
 * must stay as they are from the upload to the last draw. The shadow pass draws the same opaque
 * instances before the lit pass samples its map. Init has to succeed before the first Draw, with
 * the GL context current.
 */
#include "engine/render/gl/WorldDrawer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Gl {
namespace {

// Every copy of a sub-mesh comes from the instance buffer: its model matrix (attributes 3..6),
// colour and waves (a sea's surface rises and falls with them). The normal matrix is the model's inverse transpose up to a positive factor, made
// from the columns' cross products (normalised per pixel anyway), so any scale lights right.
// With SHADOWS the point is also carried into the sun's shadow map, pushed a little along its
// normal so that a face does not shadow itself.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aInstanceColor;
layout(location = 8) in vec4 aWave;
uniform mat4 uViewProjection;
uniform float uTime;
out vec3 vNormal;
out vec4 vColor;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out highp vec3 vShadow;
#endif
void main() {
    mat3 m = mat3(aModel);
    vec3 c0 = cross(m[1], m[2]);
    float side = dot(m[0], c0) < 0.0 ? -1.0 : 1.0;
    vNormal = side * (mat3(c0, cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    vColor = aInstanceColor * aColor;
    vec4 world = aModel * vec4(aPosition, 1.0);
    if (aWave.x > 0.0) {
        // Two swells across each other; the surface's normal follows their slopes.
        float a = world.x * aWave.y + uTime * aWave.z;
        float b = (world.z * 0.8 - world.x * 0.3) * aWave.y * 1.4 + uTime * aWave.z * 1.3;
        world.y += aWave.x * (sin(a) + 0.5 * sin(b));
        float dx = aWave.x * aWave.y * (cos(a) - 0.5 * 0.3 * 1.4 * cos(b));
        float dz = aWave.x * aWave.y * 0.5 * 0.8 * 1.4 * cos(b);
        vNormal = vec3(-dx, 1.0, -dz);
    }
#ifdef SHADOWS
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

// The sun by the way a face turns to it, times what of it the shadow map leaves; the ambient
// light everywhere.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLight;
uniform vec3 uSun;
uniform vec3 uAmbient;
#ifdef SHADOWS
in highp vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float lambert = max(dot(n, uLight), 0.0);
#ifdef SHADOWS
    if (lambert > 0.0 && all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0))))
        lambert *= 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vShadow));
#endif
    fragColor = vec4(vColor.rgb * (uAmbient + uSun * lambert), vColor.a);
}
)";

// The sun's depth picture: only where things are.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";
// A constant colour is enough: the pass is run for its depth, which is written without the
// shader's help.
constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

BatchVertex V(const Vector3& p, Vector2 uv, const Color& c) { return {p, uv, c}; }

// Blends all four channels, alpha too: 0.2 and 0.6 at t = 0.5 give 0.4. t is not clamped, so
// callers keep it in [0, 1].
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Compares what one instanced call cannot vary: the sub-mesh and the winding, which is GL state.
// Model matrix, colour and waves are per instance and may differ. Whether an item casts matters to
// the shadow pass alone, so DrawItems checks that itself.
bool SameBatch(const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.mirrored == b.mirrored;
}

}  // namespace

// Compiles one variant and looks up its uniforms, which is possible only once the program is
// built. On failure the locations keep their former values.
bool WorldDrawer::LitProgram::Build(bool shadows, std::string& error) {
    // The define goes in front of both stages: vShadow is an output of one and an input of the
    // other, so they must agree on having it.
    const std::string define = shadows ? "#define SHADOWS\n" : "";
    if (!shader.Build(define + kLitVertex, define + kLitFragment, error)) return false;
    viewProjection = shader.Uniform("uViewProjection");
    light = shader.Uniform("uLight");
    sun = shader.Uniform("uSun");
    ambient = shader.Uniform("uAmbient");
    shadowMatrix = shader.Uniform("uShadowMatrix");
    shadowMap = shader.Uniform("uShadowMap");
    shadowStrength = shader.Uniform("uShadowStrength");
    normalOffset = shader.Uniform("uNormalOffset");
    time = shader.Uniform("uTime");
    return true;
}

// Stops at the first program that does not build, with that program's message in `error`; the
// buffers and coarse shapes are then not set up.
bool WorldDrawer::Init(std::string& error) {
    if (!lit_.Build(false, error) || !litShadowed_.Build(true, error)) return false;
    if (!depth_.Build(kDepthVertex, kDepthFragment, error)) return false;
    depthViewProjection_ = depth_.Uniform("uViewProjection");
    if (!unlit_.Build(GlVertexBatch::VertexSource(), GlVertexBatch::FragmentSource(), error)) return false;
    unlitViewProjection_ = unlit_.Uniform("uViewProjection");
    unlitTexture_ = unlit_.Uniform("uTexture");
    // A repeated Init keeps the buffer it has instead of leaking it. The mesh cache is given the
    // name below, so the buffer must exist first.
    if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
    meshes_.SetInstanceBuffer(instanceBuffer_);
    // Emptied first, so that a repeated Init does not list each shape twice.
    coarse_.clear();
    for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule})
        coarse_.push_back({PrimitiveMeshes::Get(t), PrimitiveMeshes::BuildCoarse(t)});
    batch_.Init();
    return true;
}

// Needs the GL context to be current, unless Init never got as far as making the buffer: then GL
// is not called here.
WorldDrawer::~WorldDrawer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Estimates how many pixels the shape covers and picks the mesh by that. Shapes are matched by
// pointer, so an equal copy of a sphere keeps its full detail. The result refers either to the
// argument or to an entry of coarse_, so it must not outlive them.
const std::shared_ptr<Mesh>& WorldDrawer::Detail(const std::shared_ptr<Mesh>& mesh, const Matrix4& model, float depth,
                                                  const View& view) const {
    if (view.screenHeight <= 0) return mesh;
    for (const Coarse& c : coarse_) {
        if (c.full != mesh) continue;
        // The last element is 0 in a perspective matrix and 1 in an orthographic one, where size
        // on screen does not depend on depth.
        const bool perspective = view.projection[3][3] == 0.0f;
        // At or behind the eye the division below would blow up or turn negative, and a negative
        // size would pass for a small one.
        if (perspective && depth <= 1e-3f) return mesh;
        // The longest column is the greatest stretch along an axis, so a long thin cylinder is
        // judged by its length.
        const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        // The diagonal of the bounding box, which is more than the shape's real width, so the
        // switch errs towards full detail. Extents of 0.5 on each axis at scale 1 give 2 × 0.866 =
        // 1.73.
        const float across = 2.0f * glm::length(mesh->bounds().extents) * scale;
        // projection[1][1] takes a height at depth 1 to clip units, and half the screen height
        // takes those to pixels. With 1.73 across, projection[1][1] = 1.73 and 1080 pixels, depth
        // 50 gives about 32 pixels (full mesh) and depth 100 about 16 (coarse).
        const float pixels = across * view.projection[1][1] * 0.5f * view.screenHeight / (perspective ? depth : 1.0f);
        return pixels < kCoarseBelowPixels ? c.coarse : mesh;
    }
    return mesh;
}

// Adds one item for each sub-mesh. A renderer without a filter, a mesh or a prepared GPU entry
// adds nothing and is not counted.
void WorldDrawer::AddMesh(const MeshRenderer& r, const View& view) {
    const auto* filter = r.gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Matrix4& model = r.transform().localToWorldMatrix();
    // model[3] is the object's origin, so depth is measured to that point and not to the nearest
    // face. The camera looks down -z, hence the sign: things in front get a positive depth.
    const float depth = -(view.view * model[3]).z;
    const GlMeshCache::Entry* gpu = meshes_.Prepare(Detail(filter->sharedMesh(), model, depth, view));
    if (!gpu) return;
    const auto& materials = r.sharedMaterials();
    // An odd number of negative scales reverses the winding: (-1, 1, 1) has determinant -1 and is
    // mirrored, (-1, -1, 1) has +1 and is not.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const auto& block = r.propertyBlock();
    const bool casts = r.shadowCastingMode() != ShadowCastingMode::Off;
    const int subMeshes = static_cast<int>(gpu->ranges.size());
    // Looked up once for the whole run, on the first call.
    static const int waveHeight = Shader::PropertyToID("_WaveHeight"), waveLength = Shader::PropertyToID("_WaveLength"),
                     waveSpeed = Shader::PropertyToID("_WaveSpeed");
    for (int s = 0; s < subMeshes; ++s) {
        // A sub-mesh without a material, or with a null one, stays white and still.
        Color c = Color::White();
        Vector4 wave{0.0f};
        if (!materials.empty()) {
            // When materials run short the last one serves the rest: three sub-meshes with two
            // materials use 0, 1, 1.
            const auto& m = materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)];
            if (m) {
                c = m->color();
                // The renderer's own block replaces the material's main colour, and with it the
                // choice between opaque and see-through below. The waves come from the material
                // alone.
                if (block.HasProperty(m->mainColorId())) c = block.GetColor(m->mainColorId());
                if (const float h = m->GetFloat(waveHeight); h > 0) {
                    const float length = m->GetFloat(waveLength);
                    // The shader wants radians per metre, 2π / length: 10 metres give about 0.63.
                    // Lengths up to 0.1 give 0 instead of dividing by almost nothing, and the
                    // surface then rises and falls as one flat piece.
                    wave = {h, length > 0.1f ? 360.0f * Math::Deg2Rad / length : 0.0f, m->GetFloat(waveSpeed), 0.0f};
                }
            }
        }
        // Blending reads the framebuffer back: software GL pays for it on every pixel, so
        // opaque colours draw without it.
        (c.a < 1.0f ? transparent_ : opaque_).push_back(Item{gpu, s, mirrored, casts, depth, MeshInstance{model, c, wave}, &r});
    }
    // Counts renderers, not sub-meshes.
    ++drawnMeshes_;
}

// Draws the list in runs, where items[0] is instance `firstInstance` of the uploaded buffer.
// Grouping merges neighbours only, so a grouped list must already be sorted with equal batches
// side by side.
void WorldDrawer::DrawItems(const std::vector<Item>& items, std::size_t firstInstance, bool grouped, bool castersOnly) {
    bool mirrored = false;
    // Front faces wind clockwise here, the opposite of GL's default. The state is tracked in
    // `mirrored`, so it is switched only where the winding changes.
    glFrontFace(GL_CW);
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        // For casters a run also ends where `casts` changes, as it is drawn or skipped whole. Four
        // copies of which the last two cast are one run in the lit pass, but in the shadow pass
        // two are skipped and two drawn. Ungrouped, each item is a run of its own.
        if (grouped)
            while (end < items.size() && SameBatch(items[end], items[i]) && (!castersOnly || items[end].casts == items[i].casts))
                ++end;
        if (castersOnly && !items[i].casts) {
            i = end;
            continue;
        }
        if (items[i].mirrored != mirrored) {
            mirrored = items[i].mirrored;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        // With 10 opaque items ahead of it, the third see-through item is instance 10 + 2 = 12.
        drawCalls_ += meshes_.Draw(*items[i].mesh, items[i].subMesh, firstInstance + i, static_cast<int>(end - i));
        i = end;
    }
    glFrontFace(GL_CW);
}

// Turns the line into a ribbon facing the eye: a left and a right point for each position, then
// one quad per segment.
void WorldDrawer::AddLine(const LineRenderer& r, const View& view, Vector2 uv) {
    std::vector<Vector3>& points = linePoints_;
    // Worked on in a copy, since the points are moved to world space in place and a loop adds one
    // more.
    points.assign(r.positions().begin(), r.positions().end());
    if (points.size() < 2) return;
    if (!r.useWorldSpace())
        for (auto& p : points) p = r.transform().TransformPoint(p);
    // Added after the transform, so that it meets the first point exactly. Width and colour still
    // run from start to end around the loop: three points become four, at t = 0, 1/3, 2/3 and 1.
    if (r.loop()) points.push_back(points.front());
    const std::size_t n = points.size();
    lineLeft_.resize(n);
    lineRight_.resize(n);
    lineColors_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // There are at least two points here, so the divisor is not zero.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = 0.5f * (r.startWidth() + (r.endWidth() - r.startWidth()) * t);
        // Inner points take the direction from the neighbour before to the neighbour after, which
        // smooths the bends; the two ends clamp to their only segment.
        const Vector3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        // Square to both the line and the sight line, so the ribbon turns its flat side to the
        // eye.
        Vector3 side = glm::cross(tangent, view.position - points[i]);
        const float len = glm::length(side);
        // The cross product vanishes where the line points straight at the eye or neighbouring
        // points coincide; the x axis stands in so that no NaN reaches the vertices.
        side = len > 1e-6f ? side / len : Vector3{1, 0, 0};
        lineLeft_[i] = points[i] - side * half;
        lineRight_[i] = points[i] + side * half;
        lineColors_[i] = Mix(r.startColor(), r.endColor(), t);
    }
    // Neighbouring quads share both edge points, so no gap opens at a bend.
    for (std::size_t i = 0; i + 1 < n; ++i)
        batch_.AddQuad(V(lineLeft_[i], uv, lineColors_[i]), V(lineRight_[i], uv, lineColors_[i]),
                       V(lineRight_[i + 1], uv, lineColors_[i + 1]), V(lineLeft_[i + 1], uv, lineColors_[i + 1]));
}

// Lays out the rectangle in the sprite's own plane, z = 0, and moves its corners to world space;
// unlike lines and particles it does not turn to the camera.
void WorldDrawer::AddSprite(const SpriteRenderer& r, Vector2 uv) {
    if (!r.sprite()) return;
    Vector3 min = r.sprite()->bounds().min(), max = r.sprite()->bounds().max();
    // In the other modes the renderer's size replaces the sprite's bounds, laid out about the
    // pivot: size (4, 2) with pivot (0.5, 0) spans x from -2 to 2 and y from 0 to 2.
    if (r.drawMode() != SpriteDrawMode::Simple) {
        const Vector2 size = r.size();
        const Vector2 pivot = r.sprite()->normalizedPivot();
        min = Vector3{-size.x * pivot.x, -size.y * pivot.y, 0};
        max = Vector3{size.x * (1 - pivot.x), size.y * (1 - pivot.y), 0};
    }
    // Swapping the ends keeps the same rectangle but walks its corners the other way round.
    if (r.flipX()) std::swap(min.x, max.x);
    if (r.flipY()) std::swap(min.y, max.y);
    const Transform& t = r.transform();
    const Color c = r.color() * r.sprite()->color();
    batch_.AddQuad(V(t.TransformPoint({min.x, min.y, 0}), uv, c), V(t.TransformPoint({min.x, max.y, 0}), uv, c),
                   V(t.TransformPoint({max.x, max.y, 0}), uv, c), V(t.TransformPoint({max.x, min.y, 0}), uv, c));
}

void WorldDrawer::AddParticles(const ParticleSystem& p, const View& view, Vector2 uv) {
    // The rows of the view matrix's rotation are the camera's axes in world space, so no inverse
    // is needed.
    const Vector3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
    const Vector3 up{view.view[0][1], view.view[1][1], view.view[2][1]};
    // Local positions follow the system's transform, but size does not: it is laid along the
    // camera's axes, so scaling the object spreads its particles without enlarging them.
    const bool local = p.main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& t = p.transform();
    // Each particle is an octagon facing the camera, so sparks and dust read as dots, not tiles:
    // a middle band and the two sloping sides, three quads.
    constexpr float k = 0.41421356f;  // tan(22.5 degrees): half an octagon's side over its half width
    for (const Particle& q : p.particles()) {
        const Vector3 centre = local ? t.TransformPoint(q.position) : q.position;
        const Vector3 r = right * (0.5f * q.size), u = up * (0.5f * q.size);
        const Color c = q.color;
        // The middle band. For size 2 it is 0.83 wide and 2 high; the side quads go on from its
        // edges out to ±1, narrowing from ±1 to ±0.41 in height.
        batch_.AddQuad(V(centre - r * k - u, uv, c), V(centre - r * k + u, uv, c), V(centre + r * k + u, uv, c),
                       V(centre + r * k - u, uv, c));
        batch_.AddQuad(V(centre - r - u * k, uv, c), V(centre - r + u * k, uv, c), V(centre - r * k + u, uv, c),
                       V(centre - r * k - u, uv, c));
        batch_.AddQuad(V(centre + r * k - u, uv, c), V(centre + r * k + u, uv, c), V(centre + r + u * k, uv, c),
                       V(centre + r - u * k, uv, c));
    }
}

// Fills the sun's map from the opaque items, whose instances must already be uploaded. If the map
// cannot be had, drewShadows_ stays false and Draw goes on with the unshadowed program.
void WorldDrawer::DrawShadowMap(const View& view, const Lighting& lighting) {
    if (!shadow_.Ensure(lighting.shadowResolution)) return;
    shadow_.Fit(view, lighting.towardsLight, lighting.shadowDistance);
    GLint framebuffer = 0, viewport[4] = {};
    // The view may be drawn into a target other than the default one, so the binding and viewport
    // are read here and put back below; otherwise the lit pass would land in the map.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_.framebuffer());
    glViewport(0, 0, shadow_.resolution(), shadow_.resolution());
    // Clearing depth obeys the depth mask, which Draw has switched on before this.
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depth_.id());
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(shadow_.lightViewProjection()));
    // Pushed back by their slope, so that a lit face never finds itself behind its own depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // Opaque items start the instance buffer, hence 0. See-through items cast no shadow.
    DrawItems(opaque_, 0, true, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Set only once the map is filled, as Draw picks the lit program by it.
    drewShadows_ = true;
}

// Leaves the clearing of the target to the caller. The counters start again here, so the getters
// speak of this call alone.
void WorldDrawer::Draw(RenderRegistry& registry, const View& view, unsigned whiteTexture, Vector2 whiteUv,
                       const Lighting& lighting) {
    drawnMeshes_ = 0;
    drawCalls_ = 0;
    drewShadows_ = false;
    auto drawn = [&](const GameObject& go) {
        const int layer = go.layer();
        // The range is tested first because shifting a 32-bit mask by 32 or more is undefined;
        // objects on such layers are not drawn. Layer 5 shows when bit 5, 0x20, is set.
        return layer >= 0 && layer < 32 && ((view.cullingMask >> layer) & 1u);
    };
    opaque_.clear();
    transparent_.clear();
    for (Renderer* r : registry.renderers()) {
        if ((view.cull && !r->isVisible()) || !drawn(r->gameObject())) continue;
        // Meshes are put aside for sorting, while the other kinds go straight into the batch in
        // the registry's order.
        if (auto* m = dynamic_cast<MeshRenderer*>(r)) AddMesh(*m, view);
        else if (auto* l = dynamic_cast<LineRenderer*>(r)) AddLine(*l, view, whiteUv);
        else if (auto* s = dynamic_cast<SpriteRenderer*>(r)) AddSprite(*s, whiteUv);
    }
    for (ParticleSystem* p : registry.particleSystems())
        if (drawn(p->gameObject())) AddParticles(*p, view, whiteUv);

    // Opaque copies of one sub-mesh side by side, nearest first (what is hidden behind them is
    // then rejected before it is shaded); see-through ones farthest first.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // The fields SameBatch compares come first, so that its copies end up adjacent for
        // DrawItems; `casts` comes next, so the shadow pass splits a batch at most once. std::less
        // gives unrelated pointers a proper order, which a plain < does not promise.
        if (a.mesh != b.mesh) return std::less<>{}(a.mesh, b.mesh);
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        if (a.casts != b.casts) return a.casts < b.casts;
        // Faces that lie in one plane (bills on a stack) are settled by which is drawn last, so
        // equal depths fall back on the renderer: a renderer switched off and on again does not
        // change how the others look.
        if (a.depth != b.depth) return a.depth < b.depth;
        return std::less<>{}(a.owner, b.owner);
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        // Depth outranks the mesh here because blending mixes with what is already in the
        // framebuffer.
        if (a.depth != b.depth) return a.depth > b.depth;
        return std::less<>{}(a.owner, b.owner);
    });
    // Must follow the order of the lists, opaque then see-through, since DrawItems works out
    // instance numbers from list positions.
    instances_.clear();
    for (const Item& i : opaque_) instances_.push_back(i.instance);
    for (const Item& i : transparent_) instances_.push_back(i.instance);

    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so the later of two faces in one plane wins; the sort's tie-break relies
    // on that.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    if (!instances_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // New storage each time, so the driver need not wait for earlier draws that still read the
        // old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Comes after the upload, whose instances it draws, and before glUseProgram, since it
        // binds a program of its own.
        if (lighting.shadows && !opaque_.empty()) DrawShadowMap(view, lighting);
        const LitProgram& lit = drewShadows_ ? litShadowed_ : lit_;
        glUseProgram(lit.shader.id());
        // The shader takes the dot product as a cosine, so the direction must have length 1. A
        // zero vector cannot be normalised and must not be passed in.
        const Vector3 towards = glm::normalize(lighting.towardsLight);
        glUniform3f(lit.light, towards.x, towards.y, towards.z);
        glUniform3f(lit.sun, lighting.sun.x, lighting.sun.y, lighting.sun.z);
        glUniform3f(lit.ambient, lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
        const Matrix4 vp = view.viewProjection();
        glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
        glUniform1f(lit.time, view.time);
        if (drewShadows_) {
            const Matrix4 toMap = shadow_.textureMatrix();
            glUniformMatrix4fv(lit.shadowMatrix, 1, GL_FALSE, glm::value_ptr(toMap));
            glUniform1f(lit.shadowStrength, std::clamp(lighting.shadowStrength, 0.0f, 1.0f));
            // A texel and a half: past the map's own steps on a face turned from the sun.
            glUniform1f(lit.normalOffset, 1.5f * shadow_.texelSize());
            // The map gets unit 1. Unit 0 is made active again afterwards, so that later binds
            // land where they are expected.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadow_.texture());
            glUniform1i(lit.shadowMap, 1);
            glActiveTexture(GL_TEXTURE0);
        }
        DrawItems(opaque_, 0, true);
        if (!transparent_.empty()) {
            glEnable(GL_BLEND);
            // These instances follow the opaque ones in the buffer. Depth is still written here,
            // so farthest first also keeps a near pane from rejecting one behind it.
            DrawItems(transparent_, opaque_.size(), false);
            glDisable(GL_BLEND);
        }
        glDisable(GL_CULL_FACE);
        if (drewShadows_) {
            // Unbound so that the map is not still set for sampling when the next shadow pass
            // renders into it.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, 0);
            glActiveTexture(GL_TEXTURE0);
        }
    }
    // Comes after the meshes, so that their depth hides what lies behind them and blending finds
    // their colours in place.
    if (!batch_.empty()) {
        glEnable(GL_BLEND);
        glUseProgram(unlit_.id());
        const Matrix4 vp = view.viewProjection();
        glUniformMatrix4fv(unlitViewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
        glActiveTexture(GL_TEXTURE0);
        // All vertices in the batch carry whiteUv, so the whole batch samples a single point of
        // this texture.
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glUniform1i(unlitTexture_, 0);
        glDepthMask(GL_FALSE);  // see-through effects never hide what is drawn after them
        batch_.Flush();
        ++drawCalls_;
        // Put back because a depth clear has no effect while the mask is off.
        glDepthMask(GL_TRUE);
    }
    // Leaves no vertex array bound that later buffer calls elsewhere could change.
    glBindVertexArray(0);
}

}  // namespace Engine::Gl
