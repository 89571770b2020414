#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// The designer's helper: where a straight move of `speed` units at `angle` from a start ends.
class MovementCalculator final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "MovementCalculator"; }
    static void Reflect(Engine::TypeBuilder<MovementCalculator>& t);

    float startX = 0.0f;
    float startY = 0.0f;
    float speed = 0.0f;  // distance covered, units
    float angle = 0.0f;  // degrees from the Y axis towards the X axis
    float resultX = 0.0f;
    float resultY = 0.0f;

    // Computes the end point and logs it as "x : y".
    void Button();
};

}  // namespace Orvane::Kelporia
