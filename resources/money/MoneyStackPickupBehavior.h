#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Orvane::Kelporia {

// Would carry bills to the player along an arc; the stack hands it none (bills explode instead).
class MoneyStackPickupBehavior final : public Engine::Behaviour {
public:
    struct Case {
        Engine::Handle<Engine::Transform> moneyItem;
        Engine::Vector3 startPosition{0.0f}, keyPosition{0.0f};  // world
        float duration = 0, time = 0;                            // seconds
    };

    const char* TypeName() const override { return "MoneyStackPickupBehavior"; }

    void OnEnable() override;
    void Update() override;
    void Add(Engine::Transform& /*moneyItem*/) {}

    Engine::Transform* Target() const { return target.get(); }

private:
    std::vector<Case> cases;
    Engine::Handle<Engine::Transform> target;
    bool prepared = false;
};

}  // namespace Orvane::Kelporia
