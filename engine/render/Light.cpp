/*
 * Registers the light with its world's RenderRegistry while it is enabled, and picks the front
 * entry of the current world's list as the sun.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

Light::~Light() { Unregister(); }

// std::clamp would let NaN through, so non-finite values read as 0: 1.5 gives 1, but infinity
// gives 0.
float Light::shadowStrength() const { return std::isfinite(shadowStrength_) ? std::clamp(shadowStrength_, 0.0f, 1.0f) : 0.0f; }

Vector3 Light::towardsLight() const { return -transform().forward(); }

Light* Light::sun() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    const auto& lights = w->service<RenderRegistry>().lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { gameObject().world().service<RenderRegistry>().Add(*this); }

void Light::OnDisable() { Unregister(); }

void Light::Unregister() {
    if (registry_) registry_->Remove(*this);
}

}  // namespace Engine
