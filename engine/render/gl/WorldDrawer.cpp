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
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Gl {
namespace {

// Every copy of a sub-mesh comes from the instance buffer: its model matrix (attributes 3..6)
// and colour. The normal matrix is the model's inverse transpose up to a positive factor, made
// from the columns' cross products (normalised per pixel anyway), so any scale lights right.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aInstanceColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat3 m = mat3(aModel);
    vec3 c0 = cross(m[1], m[2]);
    float side = dot(m[0], c0) < 0.0 ? -1.0 : 1.0;
    vNormal = side * (mat3(c0, cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    vColor = aInstanceColor * aColor;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// One light from above and a little in front, and a strong ambient term: shapes read by their
// faces, colours stay close to the material's.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float lambert = max(dot(n, uLight), 0.0);
    fragColor = vec4(vColor.rgb * (0.55 + 0.5 * lambert), vColor.a);
}
)";

BatchVertex V(const Vector3& p, Vector2 uv, const Color& c) { return {p, uv, c}; }

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool SameBatch(const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.mirrored == b.mirrored;
}

}  // namespace

bool WorldDrawer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error)) return false;
    if (!unlit_.Build(GlVertexBatch::VertexSource(), GlVertexBatch::FragmentSource(), error)) return false;
    litViewProjection_ = lit_.Uniform("uViewProjection");
    litLight_ = lit_.Uniform("uLight");
    unlitViewProjection_ = unlit_.Uniform("uViewProjection");
    unlitTexture_ = unlit_.Uniform("uTexture");
    if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
    meshes_.SetInstanceBuffer(instanceBuffer_);
    coarse_.clear();
    for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule})
        coarse_.push_back({PrimitiveMeshes::Get(t), PrimitiveMeshes::BuildCoarse(t)});
    batch_.Init();
    return true;
}

WorldDrawer::~WorldDrawer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

const std::shared_ptr<Mesh>& WorldDrawer::Detail(const std::shared_ptr<Mesh>& mesh, const Matrix4& model, float depth,
                                                  const View& view) const {
    if (view.screenHeight <= 0) return mesh;
    for (const Coarse& c : coarse_) {
        if (c.full != mesh) continue;
        const bool perspective = view.projection[3][3] == 0.0f;
        if (perspective && depth <= 1e-3f) return mesh;
        const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        const float across = 2.0f * glm::length(mesh->bounds().extents) * scale;
        const float pixels = across * view.projection[1][1] * 0.5f * view.screenHeight / (perspective ? depth : 1.0f);
        return pixels < kCoarseBelowPixels ? c.coarse : mesh;
    }
    return mesh;
}

void WorldDrawer::AddMesh(const MeshRenderer& r, const View& view) {
    const auto* filter = r.gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Matrix4& model = r.transform().localToWorldMatrix();
    const float depth = -(view.view * model[3]).z;
    const GlMeshCache::Entry* gpu = meshes_.Prepare(Detail(filter->sharedMesh(), model, depth, view));
    if (!gpu) return;
    const auto& materials = r.sharedMaterials();
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    const auto& block = r.propertyBlock();
    const int subMeshes = static_cast<int>(gpu->ranges.size());
    for (int s = 0; s < subMeshes; ++s) {
        Color c = Color::White();
        if (!materials.empty()) {
            const auto& m = materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)];
            if (m) {
                c = m->color();
                if (block.HasProperty(m->mainColorId())) c = block.GetColor(m->mainColorId());
            }
        }
        // Blending reads the framebuffer back: software GL pays for it on every pixel, so
        // opaque colours draw without it.
        (c.a < 1.0f ? transparent_ : opaque_).push_back(Item{gpu, s, mirrored, depth, MeshInstance{model, c}});
    }
    ++drawnMeshes_;
}

void WorldDrawer::DrawItems(const std::vector<Item>& items, std::size_t firstInstance, bool grouped) {
    bool mirrored = false;
    glFrontFace(GL_CW);
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        if (grouped)
            while (end < items.size() && SameBatch(items[end], items[i])) ++end;
        if (items[i].mirrored != mirrored) {
            mirrored = items[i].mirrored;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        drawCalls_ += meshes_.Draw(*items[i].mesh, items[i].subMesh, firstInstance + i, static_cast<int>(end - i));
        i = end;
    }
    glFrontFace(GL_CW);
}

void WorldDrawer::AddLine(const LineRenderer& r, const View& view, Vector2 uv) {
    std::vector<Vector3>& points = linePoints_;
    points.assign(r.positions().begin(), r.positions().end());
    if (points.size() < 2) return;
    if (!r.useWorldSpace())
        for (auto& p : points) p = r.transform().TransformPoint(p);
    if (r.loop()) points.push_back(points.front());
    const std::size_t n = points.size();
    lineLeft_.resize(n);
    lineRight_.resize(n);
    lineColors_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = 0.5f * (r.startWidth() + (r.endWidth() - r.startWidth()) * t);
        const Vector3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(tangent, view.position - points[i]);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : Vector3{1, 0, 0};
        lineLeft_[i] = points[i] - side * half;
        lineRight_[i] = points[i] + side * half;
        lineColors_[i] = Mix(r.startColor(), r.endColor(), t);
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        batch_.AddQuad(V(lineLeft_[i], uv, lineColors_[i]), V(lineRight_[i], uv, lineColors_[i]),
                       V(lineRight_[i + 1], uv, lineColors_[i + 1]), V(lineLeft_[i + 1], uv, lineColors_[i + 1]));
}

void WorldDrawer::AddSprite(const SpriteRenderer& r, Vector2 uv) {
    if (!r.sprite()) return;
    Vector3 min = r.sprite()->bounds().min(), max = r.sprite()->bounds().max();
    if (r.drawMode() != SpriteDrawMode::Simple) {
        const Vector2 size = r.size();
        const Vector2 pivot = r.sprite()->normalizedPivot();
        min = Vector3{-size.x * pivot.x, -size.y * pivot.y, 0};
        max = Vector3{size.x * (1 - pivot.x), size.y * (1 - pivot.y), 0};
    }
    if (r.flipX()) std::swap(min.x, max.x);
    if (r.flipY()) std::swap(min.y, max.y);
    const Transform& t = r.transform();
    const Color c = r.color() * r.sprite()->color();
    batch_.AddQuad(V(t.TransformPoint({min.x, min.y, 0}), uv, c), V(t.TransformPoint({min.x, max.y, 0}), uv, c),
                   V(t.TransformPoint({max.x, max.y, 0}), uv, c), V(t.TransformPoint({max.x, min.y, 0}), uv, c));
}

void WorldDrawer::AddParticles(const ParticleSystem& p, const View& view, Vector2 uv) {
    const Vector3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
    const Vector3 up{view.view[0][1], view.view[1][1], view.view[2][1]};
    const bool local = p.main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& t = p.transform();
    for (const Particle& q : p.particles()) {
        const Vector3 centre = local ? t.TransformPoint(q.position) : q.position;
        const Vector3 r = right * (0.5f * q.size), u = up * (0.5f * q.size);
        batch_.AddQuad(V(centre - r - u, uv, q.color), V(centre - r + u, uv, q.color), V(centre + r + u, uv, q.color),
                       V(centre + r - u, uv, q.color));
    }
}

void WorldDrawer::Draw(RenderRegistry& registry, const View& view, unsigned whiteTexture, Vector2 whiteUv) {
    drawnMeshes_ = 0;
    drawCalls_ = 0;
    auto drawn = [&](const GameObject& go) {
        const int layer = go.layer();
        return layer >= 0 && layer < 32 && ((view.cullingMask >> layer) & 1u);
    };
    opaque_.clear();
    transparent_.clear();
    for (Renderer* r : registry.renderers()) {
        if ((view.cull && !r->isVisible()) || !drawn(r->gameObject())) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(r)) AddMesh(*m, view);
        else if (auto* l = dynamic_cast<LineRenderer*>(r)) AddLine(*l, view, whiteUv);
        else if (auto* s = dynamic_cast<SpriteRenderer*>(r)) AddSprite(*s, whiteUv);
    }
    for (ParticleSystem* p : registry.particleSystems())
        if (drawn(p->gameObject())) AddParticles(*p, view, whiteUv);

    // Opaque copies of one sub-mesh side by side, nearest first (what is hidden behind them is
    // then rejected before it is shaded); see-through ones farthest first.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        if (a.mesh != b.mesh) return std::less<>{}(a.mesh, b.mesh);
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        return a.depth < b.depth;
    });
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    instances_.clear();
    for (const Item& i : opaque_) instances_.push_back(i.instance);
    for (const Item& i : transparent_) instances_.push_back(i.instance);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    if (!instances_.empty()) {
        glUseProgram(lit_.id());
        const Vector3 light = glm::normalize(Vector3{0.35f, 1.0f, -0.45f});  // towards the light
        glUniform3f(litLight_, light.x, light.y, light.z);
        const Matrix4 vp = view.viewProjection();
        glUniformMatrix4fv(litViewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        DrawItems(opaque_, 0, true);
        if (!transparent_.empty()) {
            glEnable(GL_BLEND);
            DrawItems(transparent_, opaque_.size(), false);
            glDisable(GL_BLEND);
        }
        glDisable(GL_CULL_FACE);
    }
    if (!batch_.empty()) {
        glEnable(GL_BLEND);
        glUseProgram(unlit_.id());
        const Matrix4 vp = view.viewProjection();
        glUniformMatrix4fv(unlitViewProjection_, 1, GL_FALSE, glm::value_ptr(vp));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glUniform1i(unlitTexture_, 0);
        glDepthMask(GL_FALSE);  // see-through effects never hide what is drawn after them
        batch_.Flush();
        ++drawCalls_;
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

}  // namespace Engine::Gl
