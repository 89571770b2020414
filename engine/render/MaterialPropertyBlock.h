/*
 * Wraps a PropertySheet so that colours, floats, vectors and textures can be set by id or by name,
 * with names turned into ids by Shader::PropertyToID before they reach the sheet.
 */
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"

namespace Engine {

// A forward declaration is enough here, since the block only passes shared pointers along and
// never looks inside a texture.
class Texture;

// Per-renderer overrides of material properties, so one shared material can be drawn in
// many colours. A value type: renderers copy blocks in and out (Renderer::GetPropertyBlock,
// Renderer::SetPropertyBlock).
class MaterialPropertyBlock {
public:
    // Unlike Material::GetColor, this has no white fallback for a main colour; an unset id gives
    // whatever the sheet returns, so ask HasProperty to tell unset from set.
    Color GetColor(int id) const { return props_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& c) { props_.SetColor(id, c); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }

    float GetFloat(int id) const { return props_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float v) { props_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }

    Vector4 GetVector(int id) const { return props_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetVector(int id, const Vector4& v) { props_.SetVector(id, v); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }

    std::shared_ptr<Texture> GetTexture(int id) const { return props_.GetTexture(id); }
    // Taking the pointer by value and moving it on avoids an extra reference count change.
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.SetTexture(id, std::move(t)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }

    bool HasProperty(int id) const { return props_.Has(id); }
    bool isEmpty() const { return props_.empty(); }
    void Clear() { props_.Clear(); }

    // The reference is to the block's own sheet, so it must not outlive the block.
    const PropertySheet& properties() const { return props_; }

private:
    PropertySheet props_;
};

}  // namespace Engine
