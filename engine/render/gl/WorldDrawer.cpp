#include "engine/render/gl/WorldDrawer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Gl {
namespace {

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = uNormal * aNormal;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// One light from above and a little in front, and a strong ambient term: shapes read by their
// faces, colours stay close to the material's.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float lambert = max(dot(n, uLight), 0.0);
    vec4 c = uColor * vColor;
    fragColor = vec4(c.rgb * (0.55 + 0.5 * lambert), c.a);
}
)";

BatchVertex V(const Vector3& p, Vector2 uv, const Color& c) { return {p, uv, c}; }

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool WorldDrawer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error)) return false;
    if (!unlit_.Build(GlVertexBatch::VertexSource(), GlVertexBatch::FragmentSource(), error)) return false;
    litMvp_ = lit_.Uniform("uMvp");
    litModel_ = lit_.Uniform("uNormal");
    litColor_ = lit_.Uniform("uColor");
    litLight_ = lit_.Uniform("uLight");
    unlitViewProjection_ = unlit_.Uniform("uViewProjection");
    unlitTexture_ = unlit_.Uniform("uTexture");
    batch_.Init();
    return true;
}

void WorldDrawer::DrawMesh(const MeshRenderer& r, const View& view) {
    const auto* filter = r.gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const auto& mesh = filter->sharedMesh();
    const auto& materials = r.sharedMaterials();
    const Matrix4& model = r.transform().localToWorldMatrix();
    const Matrix4 mvp = view.viewProjection() * model;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(litMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(litModel_, 1, GL_FALSE, glm::value_ptr(normal));
    const auto& block = r.propertyBlock();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        Color c = Color::White();
        if (!materials.empty()) {
            const auto& m = materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)];
            if (m) {
                c = m->color();
                const int id = Shader::PropertyToID(m->mainColorName());
                if (block.HasProperty(id)) c = block.GetColor(id);
            }
        }
        // Blending reads the framebuffer back: software GL pays for it on every pixel, so
        // opaque colours draw without it.
        const bool blend = c.a < 1.0f;
        if (blend != blending_) {
            if (blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blending_ = blend;
        }
        glUniform4f(litColor_, c.r, c.g, c.b, c.a);
        meshes_.Draw(mesh, s);
    }
    ++drawnMeshes_;
}

void WorldDrawer::AddLine(const LineRenderer& r, const View& view, Vector2 uv) {
    std::vector<Vector3> points = r.positions();
    if (points.size() < 2) return;
    if (!r.useWorldSpace())
        for (auto& p : points) p = r.transform().TransformPoint(p);
    if (r.loop()) points.push_back(points.front());
    const std::size_t n = points.size();
    std::vector<Vector3> left(n), right(n);
    std::vector<Color> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = 0.5f * (r.startWidth() + (r.endWidth() - r.startWidth()) * t);
        const Vector3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(tangent, view.position - points[i]);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : Vector3{1, 0, 0};
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
        colors[i] = Mix(r.startColor(), r.endColor(), t);
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        batch_.AddQuad(V(left[i], uv, colors[i]), V(right[i], uv, colors[i]), V(right[i + 1], uv, colors[i + 1]),
                       V(left[i + 1], uv, colors[i + 1]));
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
    const Color& c = r.color();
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
    auto drawn = [&](const GameObject& go) {
        const int layer = go.layer();
        return layer >= 0 && layer < 32 && ((view.cullingMask >> layer) & 1u);
    };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    blending_ = false;
    glUseProgram(lit_.id());
    const Vector3 light = glm::normalize(Vector3{0.35f, 1.0f, -0.45f});  // towards the light
    glUniform3f(litLight_, light.x, light.y, light.z);
    glVertexAttrib4f(2, 1, 1, 1, 1);
    for (Renderer* r : registry.renderers()) {
        if (view.cull && !r->isVisible()) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(r); m && drawn(m->gameObject())) DrawMesh(*m, view);
    }
    for (Renderer* r : registry.renderers()) {
        if ((view.cull && !r->isVisible()) || !drawn(r->gameObject())) continue;
        if (auto* l = dynamic_cast<LineRenderer*>(r)) AddLine(*l, view, whiteUv);
        else if (auto* s = dynamic_cast<SpriteRenderer*>(r)) AddSprite(*s, whiteUv);
    }
    for (ParticleSystem* p : registry.particleSystems())
        if (drawn(p->gameObject())) AddParticles(*p, view, whiteUv);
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
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

}  // namespace Engine::Gl
