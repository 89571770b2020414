#pragma once
#include <cstddef>
#include <span>

#include "engine/core/Math.h"

namespace Orvane::Kelporia {

// One drop of a water jet.
struct ParticleData {
    Engine::Vector3 position{0.0f};       // world
    Engine::Vector3 localPosition{0.0f};  // from the nozzle, in the nozzle's rotation
    Engine::Vector3 velocity{0.0f};       // metres per second
    float startTime = 0.0f;               // game seconds of its spawn
    float size = 0.0f;                    // tube radius, metres
    bool shouldDisappear = false;         // reached the water this frame; dropped on the next
};

// Builds the jet's tube: one ring of `pointsCount` vertices per particle (ring 0 is the nozzle),
// and for every ring after the first the quads joining it to the ring before. Each item writes
// only its own vertex and its own quad, so items run in any order on any thread.
struct IndicesJob {
    std::span<const ParticleData> particlesData;
    std::span<Engine::Vector3> vertices;  // pointsCount × rings
    std::span<int> indices;               // 4 × pointsCount × (rings − 1)
    int pointsCount = 0;

    void Execute(std::size_t i) const;
};

}  // namespace Orvane::Kelporia
