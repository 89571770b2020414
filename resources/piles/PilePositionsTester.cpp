/*
 * Drops dummies one per call and later copies their poses into the shared data asset. The dummies
 * need time to settle between the last Spawn and Save, since Save reads the poses as they are at
 * that moment.
 */
#include "resources/piles/PilePositionsTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

void PilePositionsTester::Spawn() {
    if (!data) return;
    Engine::GameObject* dummy = ResourceManager::GetDummy(data->type);
    if (!dummy) return;
    const float r1 = Engine::Random::Range(0.0f, 2.0f);
    const float r2 = Engine::Random::Range(-1.0f, 1.0f);
    Engine::Transform& t = dummy->transform();
    t.SetPosition(Engine::Math::Forward * r1 + Engine::Math::Up * 20.0f + Engine::Math::Right * r2);
    const float x = static_cast<float>(Engine::Random::Range(0, 360));
    const float y = static_cast<float>(Engine::Random::Range(0, 360));
    const float z = static_cast<float>(Engine::Random::Range(0, 360));
    t.SetEulerAngles({x, y, z});
    // A handle is kept, not a pointer, so Save can skip a dummy destroyed since its drop.
    objects.emplace_back(&t);
}

void PilePositionsTester::Save() {
    if (!data) return;
    // Built apart and then put in place of the old list as a whole; nothing is merged.
    std::vector<ResourcePosition> positions;
    for (const auto& h : objects)
        if (const Engine::Transform* t = h.get()) positions.push_back({t->localPosition(), t->localRotation()});
    data->resourcePositions = std::move(positions);
}

void PilePositionsTester::Reflect(Engine::TypeBuilder<PilePositionsTester>& t) { t.Field("data", &PilePositionsTester::data); }

}  // namespace Orvane::Kelporia
