/*
 * Spawns a floating text through FloatingTextController under the hash of "Upgrades", then ties it
 * to its target and gives it an icon and colour if the spawned behaviour supports them.
 */
#include "progression/ui/UpgradesFloatingText.h"

#include "engine/core/Transform.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/FloatingTextUpgradesBehaviour.h"

namespace Orvane::Kelporia {

// Computed on the first call and reused afterwards.
int UpgradesFloatingText::TEXT_HASH() {
    static const int hash = FloatingTextController::GetHash("Upgrades");
    return hash;
}

FloatingTextBaseBehaviour* UpgradesFloatingText::SpawnText(const std::string& text,
                                                           const std::shared_ptr<Engine::Sprite>& icon,
                                                           const Engine::Color& color, Engine::Transform* target,
                                                           const Engine::Vector3& offset) {
    // A target at (1, 0, 2) with offset (0, 3, 0) gives (1, 3, 2); without a target the offset
    // itself is the position.
    const Engine::Vector3 position = (target ? target->position() : Engine::Vector3(0.0f)) + offset;
    FloatingTextBaseBehaviour* spawned = FloatingTextController::SpawnFloatingText(TEXT_HASH(), text, position);
    // The cast also yields null when nothing was spawned. A behaviour of another type is still
    // returned, just without icon and colour.
    if (auto* upgrades = dynamic_cast<FloatingTextUpgradesBehaviour*>(spawned)) {
        if (target) upgrades->FixToTarget(target, offset);
        upgrades->SetIconAndColor(icon, color);
    }
    return spawned;
}

}  // namespace Orvane::Kelporia
