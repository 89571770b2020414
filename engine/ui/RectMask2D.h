#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Clips everything below it to its own rectangle, for drawing and for the pointer.
class RectMask2D final : public Behaviour {
public:
    const char* TypeName() const override { return "RectMask2D"; }
    static void Reflect(TypeBuilder<RectMask2D>&) {}

    void Awake() override;
};

}  // namespace Engine
