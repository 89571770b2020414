/*
 * Maps the material's main colour, main texture and tiling onto entries of one property sheet, and
 * keeps keywords as a list without duplicates.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
int MainTexId() {
    // The static makes the name lookup happen once, on first use.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
int MainTexStId() {
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}
}  // namespace

Material::Material(std::string name) { SetName(std::move(name)); }

void Material::SetMainColorName(std::string_view name) {
    ShaderProperty next(name);
    // This must run before mainColor_ changes, because color() reads through the old id. A colour
    // already stored under the new name wins, and if neither is set nothing is copied and the
    // colour still reads white.
    if (!props_.HasColor(next.id) && props_.HasColor(mainColor_.id)) props_.SetColor(next.id, color());
    mainColor_ = std::move(next);
}

std::shared_ptr<Texture> Material::mainTexture() const { return props_.GetTexture(MainTexId()); }
void Material::SetMainTexture(std::shared_ptr<Texture> t) { props_.SetTexture(MainTexId(), std::move(t)); }

Vector2 Material::mainTextureScale() const {
    if (!props_.HasVector(MainTexStId())) return {1, 1};
    Vector4 st = props_.GetVector(MainTexStId());
    return {st.x, st.y};
}

void Material::SetMainTextureScale(const Vector2& s) {
    // Scale and offset share one vector, so the other half is read back first: setting scale (2,
    // 3) on a fresh material stores (2, 3, 0, 0).
    Vector2 o = mainTextureOffset();
    props_.SetVector(MainTexStId(), {s.x, s.y, o.x, o.y});
}

Vector2 Material::mainTextureOffset() const {
    if (!props_.HasVector(MainTexStId())) return {0, 0};
    Vector4 st = props_.GetVector(MainTexStId());
    return {st.z, st.w};
}

void Material::SetMainTextureOffset(const Vector2& o) {
    Vector2 s = mainTextureScale();
    props_.SetVector(MainTexStId(), {s.x, s.y, o.x, o.y});
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace Engine
