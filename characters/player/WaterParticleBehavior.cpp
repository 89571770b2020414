/*
 * Moves one drop in a straight line at constant velocity and switches its object off at the first
 * trigger contact.
 */
#include "characters/player/WaterParticleBehavior.h"

#include "characters/player/WaterStreamBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Orvane::Kelporia {

// Does not switch the object on, so a drop that has gone out must be activated by its caller.
void WaterParticleBehavior::Init(WaterStreamBehavior* owner, const Engine::Vector3& position, const Engine::Vector3& v) {
    stream = owner;
    transform().SetPosition(position);
    velocity = v;
}

// Scaled by frame time: 10 m/s over a 0.02 s frame moves it 0.2 m.
void WaterParticleBehavior::Update() { transform().SetPosition(transform().position() + velocity * Engine::Time::deltaTime()); }

void WaterParticleBehavior::OnTriggerEnter(Engine::Collider&) { gameObject().SetActive(false); }

void WaterParticleBehavior::Reflect(Engine::TypeBuilder<WaterParticleBehavior>& t) {
    t.Field("velocity", &WaterParticleBehavior::velocity);
}

}  // namespace Orvane::Kelporia
