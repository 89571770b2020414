#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class RenderRegistry;
template <class T>
class TypeBuilder;

// Whether a renderer's shapes throw shadows from the sun (ground and sea need not: they only
// receive them).
enum class ShadowCastingMode { Off, On };

// Base of everything drawn in the world: its materials, its per-renderer property block and
// whether a camera sees it. Enabled renderers on active objects are listed in their world's
// RenderRegistry; the visibility pass at the end of each frame sets isVisible.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Shared materials: changing one changes it for every renderer that uses it.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    // Replaces the first slot (adding it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own copy of the first material, made on first use ("<name> (Instance)"),
    // so that changing it leaves the shared one alone. Null when there is no material.
    std::shared_ptr<Material> material();
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Sets the first slot to a material this renderer then counts as its own.
    void SetMaterial(std::shared_ptr<Material> m);

    // Copies this renderer's overrides into `out` (clearing it first).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    // Copies the overrides in; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode m) { shadowCastingMode_ = m; }

    // Seen by an enabled camera at the last visibility pass (the end of the last frame); false
    // at once when the renderer is disabled or its object deactivated.
    bool isVisible() const { return visible_; }
    // The world-space box around what it draws; false when it draws nothing (no mesh, no
    // sprite, no points).
    virtual bool TryGetWorldBounds(Bounds& out) const = 0;
    // The same box, or an empty box at the object's position when it draws nothing.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Renderer>& t);

private:
    friend class RenderRegistry;
    void Unregister();

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: this renderer's own copy
    MaterialPropertyBlock block_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool visible_ = false;
    RenderRegistry* registry_ = nullptr;
    int registryIndex_ = -1;
};

}  // namespace Engine
