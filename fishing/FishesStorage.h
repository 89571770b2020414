#pragma once
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "fishing/FishType.h"

namespace Orvane::Kelporia::Fishing {

// The fishing customer's basket: the caught fish are stacked in it, each growing in.
class FishesStorage {
public:
    static constexpr float FISH_OFFSET = 0.8f;  // metres between stacked fish

    Engine::Handle<Engine::Transform> storageTransform;
    float animationTime = 0.3f;  ///< seconds of one fish's drop-in
    Engine::AnimationCurve scaleXAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleYAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleZAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve movementAnimationCurve = Engine::AnimationCurve::Constant(0, 1, 0);  // metres above its place

    Engine::Transform* StorageTransform() const { return storageTransform.get(); }
    int Count() const { return static_cast<int>(activeObjects.size()); }
    const std::vector<Engine::Handle<Engine::GameObject>>& ActiveObjects() const { return activeObjects; }

    // The kind's basket model on top of the stack.
    void AddFish(FishType type);
    // Every model goes.
    void Reset();

    static void Reflect(Engine::TypeBuilder<FishesStorage>& t);

private:
    std::vector<Engine::Handle<Engine::GameObject>> activeObjects;
};

}  // namespace Orvane::Kelporia::Fishing
