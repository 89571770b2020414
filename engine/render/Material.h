#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Texture;
template <class T>
class TypeBuilder;

// Shared drawing settings: named colour, float, vector and texture properties and keywords.
// Renderers hold materials by shared pointer; a copy (Material(const Material&)) is a new
// material with the same values, changed independently. Materials are data assets
// (assets/data/<name>.json), named by data files that use them.
class Material : public DataAsset {
public:
    explicit Material(std::string name = "New Material");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // The colour the flat-lit backend draws, stored under the main colour property
    // ("_Color" unless the material names another, such as "_BaseColor"). It reads white
    // until it is set.
    Color color() const { return GetColor(mainColor_.id); }
    void SetColor(const Color& c) { props_.SetColor(mainColor_.id, c); }
    const std::string& mainColorName() const { return mainColor_.name; }
    int mainColorId() const { return mainColor_.id; }
    // Renames the main colour property; an unset new property takes the current colour.
    void SetMainColorName(std::string_view name);

    // "_MainTex" and its scale and offset ("_MainTex_ST": scale in x, y, offset in z, w).
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> t);
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(const Vector2& s);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(const Vector2& o);

    Color GetColor(int id) const {
        return id == mainColor_.id && !props_.HasColor(id) ? Color::White() : props_.GetColor(id);
    }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& c) { props_.SetColor(id, c); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }

    float GetFloat(int id) const { return props_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float v) { props_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    // Integers are stored as floats, as shaders read them.
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }

    Vector4 GetVector(int id) const { return props_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetVector(int id, const Vector4& v) { props_.SetVector(id, v); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }

    std::shared_ptr<Texture> GetTexture(int id) const { return props_.GetTexture(id); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.SetTexture(id, std::move(t)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }

    bool HasProperty(int id) const { return props_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    const PropertySheet& properties() const { return props_; }

    static void Reflect(TypeBuilder<Material>& t);

private:
    ShaderProperty mainColor_{"_Color"};
    PropertySheet props_;
    std::vector<std::string> keywords_;
};

}  // namespace Engine
