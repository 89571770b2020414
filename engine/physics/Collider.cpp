/*
 * Numbers colliders and enters them in their world's physics on enable, taking them out on disable
 * or destruction.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
std::atomic<std::uint32_t> nextColliderId{1};
}  // namespace

// Relaxed order is enough, since only the number's uniqueness matters.
Collider::Collider() : id_(nextColliderId.fetch_add(1, std::memory_order_relaxed)) {}

Collider::~Collider() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::OnEnable() { gameObject().world().physics().Register(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

}  // namespace Engine
