/*
 * Stacks a model of each caught fish in the basket and animates its arrival. AddFish takes the
 * model from the controller's database and derives its height from the number of fish already in
 * activeObjects; Reset destroys them and starts the stack again from the bottom.
 */
#include "fishing/FishesStorage.h"

#include <array>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingController.h"
#include "framework/tween/Tween.h"

namespace Orvane::Kelporia::Fishing {

void FishesStorage::AddFish(FishType type) {
    Engine::Transform* basket = storageTransform.get();
    const FishesDatabase* database = FishingController::FishesDatabase();
    const Engine::TemplateRef model = database ? database->GetPreviewPrefab(type) : Engine::TemplateRef();
    if (!basket || model.empty()) {
        Engine::Debug::LogError("[Fishing]: No basket model for {}; the catch is not shown", FishTypeName(type));
        return;
    }
    Engine::GameObject* fish = Engine::Instantiate(model, basket);
    if (!fish) return;
    // The first fish sits at 0 and the third at 2 * FISH_OFFSET. The count has to be read before
    // this fish is added to the list.
    const float baseHeight = static_cast<float>(activeObjects.size()) * FISH_OFFSET;
    fish->transform().SetLocalRotation(Engine::Quaternion{1, 0, 0, 0});
    // Keeps the model invisible until the tween sets its first scale.
    fish->transform().SetLocalScale(Engine::Vector3{0.0f});
    fish->transform().SetLocalPosition({0.0f, baseHeight, 0.0f});

    Engine::Handle<Engine::GameObject> fishRef(fish);
    // The callback shares this copy of the curves and does not capture `this`, so the tween does
    // not depend on the storage staying alive.
    const auto curves = std::make_shared<std::array<Engine::AnimationCurve, 4>>(
        std::array<Engine::AnimationCurve, 4>{scaleXAnimationCurve, scaleYAnimationCurve, scaleZAnimationCurve, movementAnimationCurve});
    Tween::DoFloat(0.0f, 1.0f, animationTime, [fishRef, curves, baseHeight](float t) {
        Engine::GameObject* f = fishRef.get();
        if (!f) return;
        const auto& c = *curves;
        f->transform().SetLocalScale({c[0].Evaluate(t), c[1].Evaluate(t), c[2].Evaluate(t)});
        // The movement curve is added to the stack height, so its value at t = 1 shifts the final
        // resting place.
        f->transform().SetLocalPosition({0.0f, baseHeight + c[3].Evaluate(t), 0.0f});
    });
    activeObjects.emplace_back(fish);
}

void FishesStorage::Reset() {
    // Fish that are already gone are skipped, and a tween still running for a destroyed fish finds
    // its handle empty and does nothing.
    for (const auto& handle : activeObjects)
        if (Engine::GameObject* fish = handle.get()) fish->world().Destroy(fish);
    activeObjects.clear();
}

void FishesStorage::Reflect(Engine::TypeBuilder<FishesStorage>& t) {
    t.Field("storageTransform", &FishesStorage::storageTransform)
        .Field("animationTime", &FishesStorage::animationTime)
        .Field("scaleXAnimationCurve", &FishesStorage::scaleXAnimationCurve)
        .Field("scaleYAnimationCurve", &FishesStorage::scaleYAnimationCurve)
        .Field("scaleZAnimationCurve", &FishesStorage::scaleZAnimationCurve)
        .Field("movementAnimationCurve", &FishesStorage::movementAnimationCurve);
}

}  // namespace Orvane::Kelporia::Fishing
