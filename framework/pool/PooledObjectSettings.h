#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Orvane {

// How a copy taken from a pool is set up: parent first, then placement, activation last.
class PooledObjectSettings {
public:
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    bool activate = true;
    // Free means inactive in the scene tree rather than by the copy's own flag.
    bool useActiveOnHierarchy = false;

    bool applyPosition = false;
    Engine::Vector3 position{0.0f};  // world
    bool applyLocalPosition = false;
    Engine::Vector3 localPosition{0.0f};
    bool applyEulerRotation = false;
    Engine::Vector3 eulerRotation{0.0f};  // world Euler angles, degrees
    bool applyLocalScale = false;
    Engine::Vector3 localScale{1.0f};
    bool applyParrent = false;
    Engine::Handle<Engine::Transform> parrent;  // none: the scene root

    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    PooledObjectSettings& SetPosition(const Engine::Vector3& value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(const Engine::Vector3& value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    PooledObjectSettings& SetEulerRotation(const Engine::Vector3& value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(const Engine::Vector3& value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    PooledObjectSettings& SetParrent(Engine::Transform* value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }
};

}  // namespace Orvane
