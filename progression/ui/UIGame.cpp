#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

void UIGame::Reflect(Engine::TypeBuilder<UIGame>& t) {
    t.Field("flyingTextParent", &UIGame::flyingTextParent).Field("flyingTarget", &UIGame::flyingTarget);
}

void UIGame::Awake() {
    flyingTextParentStatic = flyingTextParent;
    flyingTargetStatic = flyingTarget;
}

void UIGame::OnDestroy() {
    if (flyingTextParentStatic.get() == flyingTextParent.get()) flyingTextParentStatic.reset();
    if (flyingTargetStatic.get() == flyingTarget.get()) flyingTargetStatic.reset();
}

}  // namespace Orvane::Kelporia
