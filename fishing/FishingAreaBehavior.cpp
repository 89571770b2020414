/*
 * Keeps the water rectangle as world coordinates and supplies positions in it: random points, and
 * the centre for the float. Awake caches the borders, so code that later moves or resizes the area
 * must call UpdateBounds, or GetMinDistanceToBorders goes on with the old ones. The float receives
 * the same borders.
 */
#include "fishing/FishingAreaBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishSpawner.h"

namespace Orvane::Kelporia::Fishing {

void FishingAreaBehavior::Awake() { UpdateBounds(); }

void FishingAreaBehavior::UpdateBounds() {
    // With the centre at x = 3 and size.x = 10 the borders are -2 and 8.
    const Engine::Vector3 center = transform().position();
    minX = center.x - size.x / 2.0f;
    maxX = center.x + size.x / 2.0f;
    minZ = center.z - size.z / 2.0f;
    maxZ = center.z + size.z / 2.0f;
    if (FishingFloatBehavior* f = fishingFloat.get()) f->SetBounds(minX, maxX, minZ, maxZ);
}

void FishingAreaBehavior::SpawnFloat() {
    if (FishingFloatBehavior* f = fishingFloat.get()) f->Init(transform().position());
}

void FishingAreaBehavior::Hide() {
    if (FishingFloatBehavior* f = fishingFloat.get()) f->gameObject().SetActive(false);
}

Engine::Vector3 FishingAreaBehavior::GetRandomPointInside() const {
    const float u = Engine::Random::value();
    const float v = Engine::Random::value();
    return transform().position() + Engine::Vector3{(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.z};
}

DuoFloat FishingAreaBehavior::GetMinDistanceToBorders(const Engine::Vector3& point) const {
    // With borders -2 and 8, x = 6 gives 2; a point outside gives a negative distance.
    return DuoFloat(std::min(point.x - minX, maxX - point.x), std::min(point.z - minZ, maxZ - point.z));
}

void FishingAreaBehavior::Reflect(Engine::TypeBuilder<FishingAreaBehavior>& t) {
    t.Field("fishingFloat", &FishingAreaBehavior::fishingFloat)
        .Field("size", &FishingAreaBehavior::size)
        .Field("fishingCamera", &FishingAreaBehavior::fishingCamera)
        .Field("canvas", &FishingAreaBehavior::canvas)
        .Field("rawImage", &FishingAreaBehavior::rawImage);
}

}  // namespace Orvane::Kelporia::Fishing
