/*
 * Keeps the arrows in use in one static list and moves them once per Update. RegisterArrow takes
 * an object from the pool, starts a case on it and lists it; calling DisableArrow on that case
 * makes the next Update drop it from the list. Initialise has to run first, since without a pool
 * RegisterArrow logs an error and returns null.
 */
#include "progression/tutorials/NavigationArrowController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolSettings.h"
#include "progression/tutorials/NavigationArrowCase.h"

namespace Orvane::Kelporia {

void NavigationArrowController::Initialise() {
    arrowPool = arrowPrefab ? std::make_shared<Pool>(PoolSettings(POOL_NAME, arrowPrefab, 1, true)) : nullptr;
    if (arrowPool) arrowPool->Initialize();
    // The count follows the list, so the per-frame pass never reads past it.
    activeArrows.clear();
    activeArrowsCount = 0;
}

void NavigationArrowController::Update() {
    for (int i = 0; i < activeArrowsCount && i < static_cast<int>(activeArrows.size()); ++i) {
        activeArrows[i]->Update();
        if (activeArrows[i]->IsTargetReached()) {
            // Erasing shifts the later arrows down, so the index steps back: with three arrows,
            // erasing index 1 moves the third to 1, and the loop visits 1 again.
            activeArrows.erase(activeArrows.begin() + i);
            --activeArrowsCount;
            --i;
        }
    }
}

std::shared_ptr<NavigationArrowCase> NavigationArrowController::RegisterArrow(Engine::Transform* parent,
                                                                              const Engine::Vector3& target) {
    if (!arrowPool) {
        Engine::Debug::LogError("[Tutorial]: Navigation arrows are not initialised");
        return nullptr;
    }
    Engine::GameObject* arrow = arrowPool->GetPooledObject(true);
    if (!arrow) return nullptr;
    auto arrowCase = std::make_shared<NavigationArrowCase>(parent, &arrow->transform(), target);
    arrowCase->Start();
    // The list shares ownership, so the arrow keeps following its parent even if the caller drops
    // the returned case.
    activeArrows.push_back(arrowCase);
    activeArrowsCount = static_cast<int>(activeArrows.size());
    return arrowCase;
}

void NavigationArrowController::Reset() {
    // Cases that nobody else holds are destroyed here, and their destructors take them out of the
    // distance toggle.
    activeArrows.clear();
    activeArrowsCount = 0;
    arrowPool.reset();
}

void NavigationArrowController::Reflect(Engine::TypeBuilder<NavigationArrowController>& t) {
    t.Field("arrowPrefab", &NavigationArrowController::arrowPrefab);
}

}  // namespace Orvane::Kelporia
