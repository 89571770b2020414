#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "resources/items/ResourceBehavior.h"

namespace Orvane::Kelporia {

// One ingredient on its way into a cooking machine along a cubic curve.
struct ConverterCase {
    Engine::Handle<ResourceBehavior> resource;
    Engine::Vector3 startPosition{0.0f};
    Engine::Quaternion startRotation{1, 0, 0, 0};
    float time = 0;      // seconds elapsed
    float duration = 0;  // seconds
    Engine::Vector3 key1{0.0f};  // control offset from the start, in the machine's frame
    Engine::Vector3 key2{0.0f};  // control offset from the end, in the machine's frame
};

}  // namespace Orvane::Kelporia
