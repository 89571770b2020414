/*
 * Picks a character's angry animation once, on waking.
 */
#include "characters/market/AngryCustomer.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void AngryCustomer::Awake() {
    // The id completes the trigger's name: 2 fires "Angry 2". Without an Animator nothing happens.
    if (Engine::Animator* a = GetComponent<Engine::Animator>()) a->SetTrigger("Angry " + std::to_string(id));
}

void AngryCustomer::Reflect(Engine::TypeBuilder<AngryCustomer>& t) { t.Field("id", &AngryCustomer::id); }

}  // namespace Orvane::Kelporia
