#include "fishing/FishingController.h"

#include "fishing/FishesDatabase.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishSpawner.h"

namespace Orvane::Kelporia::Fishing {

void FishingController::Awake() {
    instance = this;
    fishSpawner = std::make_shared<FishSpawner>(fishesDatabase);
}

void FishingController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void FishingController::Initialise() {
    if (FishingAreaBehavior* area = fishingArea.get()) area->spawner = fishSpawner;
    isInitialised = true;
}

FishingFloatBehavior* FishingController::FishingFloat() {
    FishingController* controller = instance.get();
    if (!controller) return nullptr;
    FishingAreaBehavior* area = controller->fishingArea.get();
    return area ? area->FishingFloat() : nullptr;
}

Fishing::FishesDatabase* FishingController::FishesDatabase() {
    FishingController* controller = instance.get();
    return controller ? controller->fishesDatabase.get() : nullptr;
}

void FishingController::Reflect(Engine::TypeBuilder<FishingController>& t) {
    t.Field("fishesDatabase", &FishingController::fishesDatabase).Field("fishingArea", &FishingController::fishingArea);
}

}  // namespace Orvane::Kelporia::Fishing
