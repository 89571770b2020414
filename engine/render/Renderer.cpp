/*
 * Manages a renderer's material slots and its place in the world's registry. The flags in owned_
 * run parallel to materials_ and tell a private copy from a shared material, so that a slot is
 * copied once, on first use. Enabling registers the renderer; disabling or destroying it takes it
 * out again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

Renderer::~Renderer() { Unregister(); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Every new slot counts as shared, so the next call of material() copies the first one afresh.
    owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    owned_.resize(materials_.size(), false);
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    owned_.resize(materials_.size(), false);  // the slots may have come from data
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!owned_[0]) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        owned_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    owned_.resize(materials_.size(), false);
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i] || !materials_[i]) continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->SetName(materials_[i]->name() + " (Instance)");
        materials_[i] = std::move(copy);
        owned_[i] = true;
    }
    return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // This call ensures that slot 0 exists, even for a null material, and marks it shared; the
    // flag must be set after it.
    SetSharedMaterial(std::move(m));
    owned_[0] = true;
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (!TryGetWorldBounds(b)) b = Bounds{transform().position(), Vector3{0.0f}};
    return b;
}

void Renderer::OnEnable() { gameObject().world().service<RenderRegistry>().Add(*this); }

void Renderer::OnDisable() {
    Unregister();
    // The visibility pass no longer reaches a removed renderer, so the flag would otherwise stay
    // true.
    visible_ = false;
}

void Renderer::Unregister() {
    // Remove clears registry_, so the destructor's call after OnDisable does nothing.
    if (registry_) registry_->Remove(*this);
}

}  // namespace Engine
