/*
 * Unprojects each ribbon point through the inverse camera matrices, writing only its own result
 * element so that batches can run in parallel.
 */
#include "resources/money/MoneyTrailJob.h"

namespace Orvane::Kelporia {

void MoneyTrailJob::Execute(std::size_t i) const {
    const Engine::Vector2 p = (*points)[i];
    // Anchored y runs from 0 at the top to -height at the bottom. In an 800 by 600 parent, (600,
    // -150) becomes (0.5, 0.5).
    const float nx = width != 0 ? p.x / width * 2 - 1 : -1;
    const float ny = height != 0 ? (p.y + height) / height * 2 - 1 : -1;
    const Engine::Matrix4 m = glm::inverse(aProj * aCam);
    Engine::Vector4 nearPoint = m * Engine::Vector4(nx, ny, -1, 1);
    Engine::Vector4 farPoint = m * Engine::Vector4(nx, ny, 1, 1);
    // The inverse projection leaves a w other than 1; dividing by it gives real world points.
    if (nearPoint.w != 0) nearPoint /= nearPoint.w;
    if (farPoint.w != 0) farPoint /= farPoint.w;
    Engine::Vector4 dir = farPoint - nearPoint;
    const float len = glm::length(dir);
    dir = len > 0.00001f ? dir / len : Engine::Vector4(0);
    (*results)[i] = Engine::Vector3(nearPoint) + 2.0f * Engine::Vector3(dir);
}

}  // namespace Orvane::Kelporia
