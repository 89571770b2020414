#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class CoffeePointBehavior;

// An interface button that stands over a world object: after every frame's updates it is
// placed at the object's screen point (plus an offset), and it pops in and out.
class WorldFollowButtonBehaviour final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "WorldFollowButtonBehaviour"; }
    static void Reflect(Engine::TypeBuilder<WorldFollowButtonBehaviour>& t);

    void LateUpdate() override;

    void Init(Engine::Transform* worldTarget, CoffeePointBehavior* coffePoint);
    void Show();
    void Hide();
    void KillAnimation();
    void OnButtonClick() {}

    bool IsActive() const { return isActive; }

    Engine::Vector3 positionOffset{0.0f};

private:
    void Place();

    bool isActive = false;
    std::shared_ptr<::Orvane::TweenCase> moveAnimationTween;
    Engine::Handle<Engine::Transform> target;
    CoffeePointBehavior* coffePoint = nullptr;  // kept for the button's owner; not read here
};

}  // namespace Orvane::Kelporia
