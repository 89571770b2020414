#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis. Its height is scaled by that axis of the object's world
// scale and its radius by the larger of the other two; it is never shorter than a sphere.
class CapsuleCollider final : public Collider {
public:
    const char* TypeName() const override { return "CapsuleCollider"; }

    float radius() const { return radius_; }  // metres before scale, >= 0
    void SetRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }
    float height() const { return height_; }  // end to end, caps included, metres before scale, >= 0
    void SetHeight(float h) { height_ = h < 0.0f ? 0.0f : h; }
    int direction() const { return direction_; }  // local axis: 0 x, 1 y, 2 z
    // Another value is reported and the capsule keeps its direction.
    void SetDirection(int axis);

    WorldShape worldShape() const override;

    // Data fields: those of Collider, radius, height, direction.
    static void Reflect(TypeBuilder<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
