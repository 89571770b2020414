#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// A two-state switch: a release toggles it and its knob slides to the other end while the
// labels and the icon take the colours of the new state.
class SmartToggle final : public Engine::Behaviour, public Engine::IPointerUpHandler {
public:
    static constexpr float SLIDE_TIME = 0.1f;  // seconds, unscaled

    const char* TypeName() const override { return "SmartToggle"; }
    static void Reflect(Engine::TypeBuilder<SmartToggle>& t);

    void Init(bool state) { SetStateImmediately(state); }
    void SetStateImmediately(bool state);
    bool State() const { return state; }
    // Off: releases do nothing and everything takes the disabled colour.
    void SetInteractable(bool value);

    void OnPointerUp(Engine::PointerEventData& eventData) override;

    Engine::Event<bool> OnStateChanged;

    Engine::Handle<Engine::RectTransform> movableElement;  // the knob
    std::vector<Engine::Handle<Engine::Graphic>> labels;    // texts and the icon
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 0.5f};
    bool interactable = true;

private:
    // Half the difference between the switch's width and the knob's, canvas units.
    float Travel() const;
    void Paint();

    bool state = false;
    std::shared_ptr<TweenCase> slideCase;
};

}  // namespace Orvane
