#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

// The game's seedable random numbers (xoshiro128**), the same sequence on every platform.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // Uniform in [min, max), the top excluded; returns min when max <= min.
    static int Range(int min, int max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static std::uint32_t NextUInt();
};

}  // namespace Engine
