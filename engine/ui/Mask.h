#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Clips everything below it to the shape of its object's graphic, here its rectangle, for
// drawing and for the pointer. The masking graphic itself is drawn when `showMaskGraphic`.
class Mask final : public Behaviour {
public:
    const char* TypeName() const override { return "Mask"; }
    static void Reflect(TypeBuilder<Mask>& t);

    void Awake() override;
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Engine
