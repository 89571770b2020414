/*
 * Turns child transforms into a baked list of places and back: Make records the local position and
 * rotation of each child, and Populate creates a template copy under this object for each entry.
 */
#include "resources/piles/ChaoticPileMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ChaoticPileMaker::Make() {
    if (!data) return;
    data->resourcePositions.clear();
    // Child order becomes list order, and piles fill their slots in that order, so the first child
    // is filled first.
    for (const Engine::Transform* child : transform().children())
        data->resourcePositions.push_back({child->localPosition(), child->localRotation()});
}

void ChaoticPileMaker::RandomYRotation() {
    for (Engine::Transform* child : transform().children())
        child->SetRotation(Engine::Math::Euler(0, Engine::Random::Range(0.0f, 360.0f), 0));
}

void ChaoticPileMaker::Populate() {
    if (!data) return;
    // Existing children stay, so calling Make afterwards records them along with the copies.
    for (const ResourcePosition& p : data->resourcePositions) {
        if (Engine::GameObject* copy = Engine::Instantiate(templ, &transform())) {
            copy->transform().SetLocalPosition(p.localPos);
            copy->transform().SetLocalRotation(p.localRotation);
        }
    }
}

void ChaoticPileMaker::Reflect(Engine::TypeBuilder<ChaoticPileMaker>& t) {
    t.Field("data", &ChaoticPileMaker::data).Field("template", &ChaoticPileMaker::templ);
}

}  // namespace Orvane::Kelporia
