/*
 * Works out the end point of a straight move from reflected fields and writes it back into them,
 * logging it too.
 */
#include "integration/creatives/MovementCalculator.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void MovementCalculator::Reflect(Engine::TypeBuilder<MovementCalculator>& t) {
    t.Field("startX", &MovementCalculator::startX)
        .Field("startY", &MovementCalculator::startY)
        .Field("speed", &MovementCalculator::speed)
        .Field("angle", &MovementCalculator::angle)
        .Field("resultX", &MovementCalculator::resultX)
        .Field("resultY", &MovementCalculator::resultY);
}

void MovementCalculator::Button() {
    const float radians = glm::radians(angle);
    // Sine goes with X because the angle is counted from the Y axis: from (1, 2) with speed 10, 90
    // degrees ends at (11, 2) and 0 degrees at (1, 12).
    resultX = startX + std::sin(radians) * speed;
    resultY = startY + std::cos(radians) * speed;
    Engine::Debug::Log("{} : {}", resultX, resultY);
}

}  // namespace Orvane::Kelporia
