/*
 * Turns the picture by the current velocity, then raises that velocity for the next frame.
 */
#include "resources/money/MoneyRotator.h"

#include <cmath>

#include "engine/time/Time.h"

namespace Orvane::Kelporia {

void MoneyRotator::Update() {
    const float dt = Engine::Time::deltaTime();
    if (auto* v = visuals.get()) v->SetLocalEulerAngles(v->localEulerAngles() + angularVelocity * dt);
    // At a frame time of 0.02 seconds this adds 10 percent; the loop below then caps each axis by
    // magnitude.
    angularVelocity *= 1 + 5 * dt;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(angularVelocity[i]) > std::fabs(angularSpeed[i])) angularVelocity[i] = angularSpeed[i];
}

}  // namespace Orvane::Kelporia
