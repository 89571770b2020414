#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;

// A volume that takes part in trigger contacts and overlap queries while it is enabled and its
// object is active in the hierarchy. Contacts need a trigger on at least one side; two solid
// colliders never report anything to each other.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // Offset of the volume from the object's origin, in its local space (metres before scale).
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }

    // The volume where the transform puts it now.
    virtual WorldShape worldShape() const = 0;
    // The world-aligned box around worldShape().
    Bounds bounds() const { return worldShape().Aabb(); }

    // Taking part in physics: enabled, created, and on an object active in the hierarchy.
    bool isRegistered() const { return slot_ >= 0; }

    void OnEnable() final;
    void OnDisable() final;

    // Data fields: isTrigger, center.
    static void Reflect(TypeBuilder<Collider>& t);

protected:
    Collider();

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // the world it is registered with, else null
    int slot_ = -1;                    // index in the physics world's collider list, -1 when out
    std::uint32_t id_;                 // unique for the process; orders contacts and results
    std::uint32_t generation_ = 0;     // raised on every unregistration, so stale contacts drop
    bool isTrigger_ = false;
    bool layerWarned_ = false;         // an out-of-range layer has been reported once
    Vector3 center_{0.0f};
};

}  // namespace Engine
