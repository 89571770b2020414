#include "port/level/PierBehavior.h"

#include "engine/scene/TypeBuilder.h"
namespace Orvane::Kelporia {

void PierBehavior::Init(const PierData* data, bool isUnlocked) {
    pierData = data;
    isOpened = isUnlocked;
}

void PierBehavior::SimpleOpen() { isOpened = true; }

void PierBehavior::Reflect(Engine::TypeBuilder<PierBehavior>& t) {
    t.Base<GameplayLayerBehavior>().Field("lockedIndicatorPoint", &PierBehavior::lockedIndicatorPoint);
}

}  // namespace Orvane::Kelporia
