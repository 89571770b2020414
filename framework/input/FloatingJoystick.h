#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "framework/input/Joystick.h"

namespace Orvane {

// The player's joystick: the stick jumps to where a finger touches its area, lights up while
// held and hides back at its rest position when released. One instance.
class FloatingJoystick final : public Joystick {
public:
    const char* TypeName() const override { return "FloatingJoystick"; }
    static void Reflect(Engine::TypeBuilder<FloatingJoystick>& t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static FloatingJoystick* Instance() { return instance.get(); }
    // Raised at every touch-down.
    static Engine::Event<>& OnJoystickTouched();

    // Shows the tutorial pointer until the next touch.
    void ActivateTutor();
    // End the current touch and reset.
    static void HideAndReset();
    void HideAndResetInput();
    // Deactivates the joystick and resets it; enabling activates it again.
    static void DisableJoystick();
    static void EnableJoystick();
    // The input becomes the vector's x and y, without a touch.
    static void SetCustomInput(const Engine::Vector3& value);
    void MakeTransparent();

    Engine::Color backgroundActiveColor = Engine::Color::White();
    Engine::Color backgroundDisableColor = Engine::Color::White();
    Engine::Color handleActiveColor = Engine::Color::White();
    Engine::Color handleDisableColor = Engine::Color::White();
    Engine::Handle<Engine::GameObject> pointerObject;
    Engine::Handle<Engine::Animator> tutorialAnimator;

    const Engine::Vector2& DefaultAnchoredPosition() const { return defaultAnchoredPosition; }
    bool IsTutorialDisplayed() const { return isTutorialDisplayed; }

protected:
    void ResetInput() override;

private:
    void Paint(bool active);

    Engine::Vector2 defaultAnchoredPosition{0.0f};
    bool isTutorialDisplayed = false;
    static inline Engine::Handle<FloatingJoystick> instance;
};

}  // namespace Orvane
