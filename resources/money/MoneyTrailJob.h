#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Kelporia {

// Turns the anchored points of a ribbon into world points 2 units in front of the camera's
// near plane, one element per point. The arrays belong to the job while it runs.
struct MoneyTrailJob {
    const std::vector<Engine::Vector2>* points = nullptr;  // anchored positions, newest first
    std::vector<Engine::Vector3>* results = nullptr;       // world points
    Engine::Matrix4 aProj{1.0f};                           // the camera's projection
    Engine::Matrix4 aCam{1.0f};                            // the camera's world-to-camera matrix
    float width = 0;                                       // the parent rectangle's size
    float height = 0;

    void Execute(std::size_t index) const;
};

}  // namespace Orvane::Kelporia
