#pragma once
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// A button that shrinks while pressed and calls back once it has sprung back. A click counts
// only when the release is over the pressed button; a cancelled press springs back silently.
class BaseButton : public Engine::Behaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
public:
    enum class AnimationType { Tween = 0, Animator = 1 };

    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float SCALE_TIME = 0.04f;           // seconds each way, unscaled
    static constexpr float ANIMATOR_CLICK_DELAY = 0.075f;  // seconds from release to the callback

    static void Reflect(Engine::TypeBuilder<BaseButton>& t);

    bool IsInteractable() const { return interactable; }
    // Colours the graphic and makes the group (when set) interactable or not.
    void SetInteractable(bool value);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    bool interactable = true;
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color disabledColor{0.78431f, 0.78431f, 0.78431f, 0.50196f};
    Engine::Handle<Engine::Graphic> graphic;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    AnimationType animationType = AnimationType::Tween;
    Engine::Handle<Engine::Animator> animator;
    std::string pointerDownTrigger = "Down";
    std::string pointerUpTrigger = "Up";

protected:
    // Springs back and then calls `callback`.
    virtual void OnClick(SimpleCallback callback);
    // What a click does once the button has sprung back.
    virtual void Clicked() {}

private:
    void Release(SimpleCallback callback);
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Orvane
