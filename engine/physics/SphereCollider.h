#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere; its world radius follows the largest axis of the object's world scale.
class SphereCollider final : public Collider {
public:
    const char* TypeName() const override { return "SphereCollider"; }

    float radius() const { return radius_; }  // metres before scale, >= 0
    void SetRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }

    WorldShape worldShape() const override;

    // Data fields: those of Collider, radius.
    static void Reflect(TypeBuilder<SphereCollider>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
