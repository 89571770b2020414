#include "progression/ui/UpgradesFloatingText.h"

#include "engine/core/Transform.h"
#include "progression/ui/FloatingTextController.h"

namespace Orvane::Kelporia {

int UpgradesFloatingText::TEXT_HASH() {
    static const int hash = FloatingTextController::GetHash("Upgrades");
    return hash;
}

FloatingTextBaseBehaviour* UpgradesFloatingText::SpawnText(const std::string& text,
                                                           const std::shared_ptr<Engine::Sprite>& /*icon*/,
                                                           const Engine::Color& /*color*/, Engine::Transform* target,
                                                           const Engine::Vector3& offset) {
    const Engine::Vector3 position = (target ? target->position() : Engine::Vector3(0.0f)) + offset;
    return FloatingTextController::SpawnFloatingText(TEXT_HASH(), text, position);
}

}  // namespace Orvane::Kelporia
