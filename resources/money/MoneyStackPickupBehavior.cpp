/*
 * Update moves each case along a quadratic arc to the target that OnEnable looked up, then
 * deactivates the bill and drops the case.
 */
#include "resources/money/MoneyStackPickupBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "framework/tween/Ease.h"
#include "resources/carried/PlayerCarrier.h"

namespace Orvane::Kelporia {

void MoneyStackPickupBehavior::OnEnable() {
    // The target is looked up on the first enable only; later enables keep it and the running
    // cases.
    if (prepared) return;
    prepared = true;
    cases.clear();
    target = PlayerCarrier::Transform();
}

void MoneyStackPickupBehavior::Update() {
    const float dt = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < cases.size();) {
        Case& c = cases[i];
        Engine::Transform* item = c.moneyItem.get();
        c.time += dt;
        // Testing with >= ends a case of zero duration here, before the division below.
        if (!item || c.time >= c.duration) {
            if (item) item->gameObject().SetActive(false);
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The end is read every frame, so the arc follows a moving target; without one it ends at
        // the key point.
        const Engine::Vector3 end = target ? target->position() : c.keyPosition;
        item->SetPosition(Bezier::EvaluateQuadratic(c.startPosition, c.keyPosition, end,
                                                    Ease::Interpolate(c.time / c.duration, Ease::Type::SineIn)));
        ++i;
    }
}

}  // namespace Orvane::Kelporia
