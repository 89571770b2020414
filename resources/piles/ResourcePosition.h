#pragma once
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// One baked place of a chaotic pile, relative to the pile.
struct ResourcePosition {
    Engine::Vector3 localPos{0.0f};
    Engine::Quaternion localRotation{1, 0, 0, 0};

    static void Reflect(Engine::TypeBuilder<ResourcePosition>& t) {
        t.Field("localPos", &ResourcePosition::localPos).Field("localRotation", &ResourcePosition::localRotation);
    }
};

}  // namespace Orvane::Kelporia
