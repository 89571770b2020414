#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// A pointer drawn on the interface for captured footage: it trails the mouse with a soft,
// slightly springy motion, presses with the button and rings on a short click. P switches it.
class CreativesPointerController final : public Engine::Behaviour {
public:
    static constexpr float MOVEMENT_F = 1.0f;  // frequency of the trailing motion, hertz
    static constexpr float MOVEMENT_Z = 0.5f;  // damping (1 settles without overshoot)
    static constexpr float MOVEMENT_R = 0.2f;  // initial response (0 starts slowly)
    static constexpr float CLICK_MAX_DURATION = 0.3f;  // seconds a press may last to ring
    static constexpr float CLICK_TIME = 0.25f;         // seconds of the ring's growth and fade
    static constexpr float FADE_TIME = 0.4f;           // seconds of the pointer's fade in and out
    static constexpr float ENABLE_DROP = 200.0f;       // pixels below the mouse the pointer rises from
    static constexpr const char* MOUSE_DOWN_PARAMETER = "Mouse Down";

    // A one-axis second-order filter: the output follows the input like a damped spring.
    class SecondOrderDynamics {
    public:
        SecondOrderDynamics() = default;
        SecondOrderDynamics(float f, float z, float r, float x0);
        // One step of `t` seconds (> 0) towards x; the new output.
        float Update(float t, float x);

        float xp = 0.0f;  // previous input
        float y = 0.0f;   // output
        float yd = 0.0f;  // output velocity
        float k1 = 0.0f, k2 = 0.0f, k3 = 0.0f;
    };

    const char* TypeName() const override { return "CreativesPointerController"; }
    static void Reflect(Engine::TypeBuilder<CreativesPointerController>& t);

    Engine::Handle<Engine::GameObject> pointerContainerObject;
    Engine::Handle<Engine::Animator> pointerAnimator;
    Engine::Handle<Engine::RectTransform> pointerHolderRect;
    Engine::Handle<Engine::Image> pointerImage;
    Engine::Handle<Engine::Image> clickImage;

    bool IsPointerEnabled() const { return isPointerEnabled; }
    void EnablePointer();
    void DisablePointer();

    void Start() override;
    void Update() override;

    const SecondOrderDynamics& PositionX() const { return positionXSecondOrderDynamics; }
    const SecondOrderDynamics& PositionY() const { return positionYSecondOrderDynamics; }

private:
    void RestartFilters(const Engine::Vector3& position);
    void PlayClick();
    void FadePointer(float alpha, bool deactivateAfter);

    bool isPointerEnabled = false;
    SecondOrderDynamics positionXSecondOrderDynamics;
    SecondOrderDynamics positionYSecondOrderDynamics;
    float mouseDownTime = 0.0f;  // game-clock seconds
    std::shared_ptr<TweenCase> pointerFadeCase;
    std::shared_ptr<TweenCase> clickScaleCase;
    std::shared_ptr<TweenCase> clickFadeCase;
};

}  // namespace Orvane::Kelporia
