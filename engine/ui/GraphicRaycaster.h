#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Lets the pointer reach the graphics of the canvas on its object (nested canvases need their
// own). Disabling it makes that canvas deaf to the pointer while it stays drawn. Enabling the
// first one starts the world's event system.
class GraphicRaycaster final : public Behaviour {
public:
    const char* TypeName() const override { return "GraphicRaycaster"; }
    static void Reflect(TypeBuilder<GraphicRaycaster>&) {}

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Engine
