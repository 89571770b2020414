/*
 * Computes one tube vertex per item and, from the second ring on, the quad joining it to the ring
 * before. The item number alone gives ring and corner, so pointsCount must be above zero.
 */
#include "characters/player/IndicesJob.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Orvane::Kelporia {

namespace {

// The rotation turning the forward axis onto `direction` (none for a zero direction).
Engine::Quaternion FromForward(const Engine::Vector3& direction) {
    // glm::rotation expects unit vectors; Execute passes a unit or a zero direction, and zero is
    // caught here.
    if (glm::dot(direction, direction) < 1e-12f) return Engine::Quaternion(1, 0, 0, 0);
    return glm::rotation(Engine::Math::Forward, direction);
}

}  // namespace

void IndicesJob::Execute(std::size_t i) const {
    const std::size_t points = static_cast<std::size_t>(pointsCount);
    const std::size_t r = i / points;
    const std::size_t j = i % points;
    const ParticleData& p = particlesData[r];

    Engine::Vector3 direction = -Engine::Math::Up;
    if (r > 0) {
        const Engine::Vector3 d = p.localPosition - particlesData[r - 1].localPosition;
        const float length = glm::length(d);
        direction = length > 1e-5f ? d / length : Engine::Vector3(0.0f);
    }
    const Engine::Quaternion corner =
        FromForward(direction) *
        Engine::Math::AngleAxis(360.0f / static_cast<float>(pointsCount) * static_cast<float>(j), Engine::Math::Forward);
    vertices[i] = p.localPosition + p.size * (corner * Engine::Math::Up);

    if (r > 0) {
        // The last corner joins back to corner 0. With 6 points, item 14 is ring 2, corner 2: its
        // quad starts at 4 * (14 - 6) = 32 and holds 8, 9, 15, 14.
        const std::size_t next = j + 1 == points ? 0 : j + 1;
        const std::size_t at = 4 * (i - points);
        indices[at] = static_cast<int>((r - 1) * points + j);
        indices[at + 1] = static_cast<int>((r - 1) * points + next);
        indices[at + 2] = static_cast<int>(r * points + next);
        indices[at + 3] = static_cast<int>(i);
    }
}

}  // namespace Orvane::Kelporia
