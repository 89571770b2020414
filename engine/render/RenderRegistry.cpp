/*
 * Keeps lists of the enabled render components of one world and does their work at the end of the
 * frame. Components add and remove themselves, and their registry_ pointer records the membership:
 * it makes a second Add or a stray Remove do nothing. The lists hold plain pointers and own
 * nothing, so a component must be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Engine {

RenderRegistry::RenderRegistry(World& world) : world_(world) {
    // The handler captures this, so the destructor has to remove it before the registry is gone.
    phaseHandler_ = world_.AddPhaseHandler(FramePhase::Render, [this] {
        AdvanceParticles(static_cast<float>(world_.time().deltaTime));
        UpdateVisibility();
    });
}

RenderRegistry::~RenderRegistry() {
    world_.RemovePhaseHandler(phaseHandler_);
    // Components that outlive the registry must not reach back into it.
    for (Renderer* r : renderers_) r->registry_ = nullptr;
    for (Camera* c : cameras_) c->registry_ = nullptr;
    for (ParticleSystem* p : particles_) p->registry_ = nullptr;
    for (Light* l : lights_) l->registry_ = nullptr;
}

void RenderRegistry::AdvanceParticles(float dt) {
    // The size is read again on each turn and no iterator is held, so the loop stays valid if
    // Advance changes the list.
    for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i]->Advance(dt);
}

void RenderRegistry::UpdateVisibility() {
    struct View {
        Frustum frustum;
        const Camera* camera;
    };
    // Frustums are worked out once per camera here, not again for each renderer.
    std::vector<View> views;
    views.reserve(cameras_.size());
    for (const Camera* c : cameras_) views.push_back({c->frustum(), c});
    for (Renderer* r : renderers_) {
        bool seen = false;
        Bounds b;
        // Without cameras the bounds are not even asked for, and all renderers become invisible.
        if (!views.empty() && r->TryGetWorldBounds(b)) {
            const int layer = r->gameObject().layer();
            for (const View& v : views)
                if (v.camera->DrawsLayer(layer) && v.frustum.Intersects(b)) {
                    seen = true;
                    break;
                }
        }
        r->visible_ = seen;
    }
}

void RenderRegistry::Add(Renderer& r) {
    if (r.registry_) return;
    r.registry_ = this;
    r.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderRegistry::Remove(Renderer& r) {
    if (r.registry_ != this) return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's index now 0.
    // When r is itself the last, the index written is its own, so the reset to -1 must come
    // afterwards.
    const auto i = static_cast<std::size_t>(r.registryIndex_);
    renderers_[i] = renderers_.back();
    renderers_[i]->registryIndex_ = static_cast<int>(i);
    renderers_.pop_back();
    r.registry_ = nullptr;
    r.registryIndex_ = -1;
}

void RenderRegistry::Add(Camera& c) {
    if (c.registry_) return;
    c.registry_ = this;
    cameras_.push_back(&c);
}

void RenderRegistry::Remove(Camera& c) {
    if (c.registry_ != this) return;
    // Erasing shifts the rest down and keeps the order in which cameras were enabled, which a swap
    // with the last would lose.
    std::erase(cameras_, &c);
    c.registry_ = nullptr;
}

void RenderRegistry::Add(Light& l) {
    if (l.registry_) return;
    l.registry_ = this;
    lights_.push_back(&l);
}

void RenderRegistry::Remove(Light& l) {
    if (l.registry_ != this) return;
    std::erase(lights_, &l);
    l.registry_ = nullptr;
}

void RenderRegistry::Add(ParticleSystem& p) {
    if (p.registry_) return;
    p.registry_ = this;
    p.registryIndex_ = static_cast<int>(particles_.size());
    particles_.push_back(&p);
}

void RenderRegistry::Remove(ParticleSystem& p) {
    if (p.registry_ != this) return;
    const auto i = static_cast<std::size_t>(p.registryIndex_);
    particles_[i] = particles_.back();
    particles_[i]->registryIndex_ = static_cast<int>(i);
    particles_.pop_back();
    p.registry_ = nullptr;
    p.registryIndex_ = -1;
}

// The counter starts at 0, so equal call orders give equal seeds. The first is 0x9E3779B9; the
// second product wraps to 0x3C6EF372 and becomes 0x3C6EF373.
std::uint32_t RenderRegistry::NextParticleSeed() {
    // Odd multiples of the golden ratio: never 0, well spread.
    return (++seedCounter_ * 0x9E3779B9u) | 1u;
}

}  // namespace Engine
