#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

// An extension of the virtual camera on the same object: shifts the camera along its own
// axes (x right, y up, z forward) after it has been placed and aimed.
class CameraOffset : public Behaviour {
public:
    const char* TypeName() const override { return "CameraOffset"; }

    const Vector3& offset() const { return offset_; }
    void SetOffset(const Vector3& offset) { offset_ = offset; }

    static void Reflect(TypeBuilder<CameraOffset>& t);

private:
    Vector3 offset_{0.0f};
};

}  // namespace Engine
