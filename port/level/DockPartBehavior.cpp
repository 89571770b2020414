/*
 * Switches a dock part between two navigation areas and grows it into view. Awake looks up the
 * area numbers that the two Make methods write into the modifier; without a modifier they do
 * nothing.
 */
#include "port/level/DockPartBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAreas.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

void DockPartBehavior::Awake() {
    walkableArea = Engine::NavMeshAreas::GetAreaFromName("Walkable");
    notWalkableArea = Engine::NavMeshAreas::GetAreaFromName("Not Walkable");
}

void DockPartBehavior::MakeWalkable() {
    if (Engine::NavMeshModifier* modifier = navMeshModifier.get()) modifier->area = walkableArea;
}

void DockPartBehavior::MakeNotWalkable() {
    if (Engine::NavMeshModifier* modifier = navMeshModifier.get()) modifier->area = notWalkableArea;
}

void DockPartBehavior::Spawn() {
    gameObject().SetActive(true);
    // Zeroed before the tween, so the 0.3 second growth starts from nothing.
    transform().SetLocalScale(Engine::Vector3{0.0f});
    TweenExtensions::DOScale(transform(), 1.0f, 0.3f)->SetEasing(Ease::Type::SineOut);
}

}  // namespace Orvane::Kelporia
