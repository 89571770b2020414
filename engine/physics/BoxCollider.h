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
    struct CachedShape {
        bool valid = false;
        std::uint32_t worldVersion = 0;
        Vector3 center{0.0f};
        Vector3 size{0.0f};
        WorldShape shape;
    };
    mutable CachedShape cached_;
};

}  // namespace Engine
