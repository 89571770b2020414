#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box aligned with its object's axes, scaled by the object's world scale.
class BoxCollider final : public Collider {
public:
    const char* TypeName() const override { return "BoxCollider"; }

    // Full size on each local axis, metres before scale; negative values count as their size.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }

    WorldShape worldShape() const override;

    // Data fields: those of Collider, size.
    static void Reflect(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_{1.0f};
};

}  // namespace Engine
