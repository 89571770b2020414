#pragma once
#include "engine/core/Math.h"
#include "framework/pool/ObjectTemplate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A pier model and where its crew stands on it, as scene data keeps them.
class PierVisualsData {
public:
    const ObjectTemplate& Prefab() const { return prefab; }
    const Engine::Vector3& WorkersLocalPosition() const { return workersLocalPosition; }

    static void Reflect(Engine::TypeBuilder<PierVisualsData>& t);

private:
    ObjectTemplate prefab;
    Engine::Vector3 workersLocalPosition{0.0f};  // metres, in the model's space
};

}  // namespace Orvane::Kelporia
