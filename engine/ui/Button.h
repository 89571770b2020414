#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;
template <class T>
class TypeBuilder;

// Raises `onClick` when clicked (released over itself after a press on itself) while it is
// interactable: its own flag and every enclosing canvas group's. With the colour tint
// transition its target graphic is tinted by state (normal, pressed, disabled).
class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color pressedColor{0.78431f, 0.78431f, 0.78431f, 1};
        Color disabledColor{0.78431f, 0.78431f, 0.78431f, 0.50196f};
        float colorMultiplier = 1.0f;  ///< scales the tint, 1..5
        static void Reflect(TypeBuilder<ColorBlock>& t);
    };

    const char* TypeName() const override { return "Button"; }
    static void Reflect(TypeBuilder<Button>& t);
    ~Button() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own flag and the canvas groups' (what a click needs besides being enabled).
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    // The graphic the transition tints; the image on the same object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    Event<> onClick;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    // Applies the tint of the present state (the UI system does it once a frame).
    void UpdateTransition();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Handle<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool registered_ = false;
};

}  // namespace Engine
