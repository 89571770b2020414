#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

// An on-screen stick: dragging moves the handle within a circle and gives an input vector of
// length at most 1 (in background radii).
class Joystick : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
public:
    static void Reflect(Engine::TypeBuilder<Joystick>& t);

    void Start() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    const Engine::Vector2& Input() const { return input; }
    // The input on the ground plane: (x, 0, y).
    Engine::Vector3 FormatInput() const { return {input.x, 0.0f, input.y}; }
    // The components, snapped to -1, 0 or 1 when asked.
    float Horizontal() const;
    float Vertical() const;
    Engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsJoysticActive() const { return isJoysticActive; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float v);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float v);
    bool SnapX() const { return snapX; }
    void SetSnapX(bool v) { snapX = v; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool v) { snapY = v; }

    float handleRange = 1;  ///< how far the handle travels, in background radii, >= 0
    float deadZone = 0;     ///< input lengths up to it count as none, >= 0
    bool snapX = false;
    bool snapY = false;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Image> handleImage;
    Engine::Handle<Engine::RectTransform> background;
    Engine::Handle<Engine::RectTransform> handle;

protected:
    // Zero or unit-clamped input from its length `magnitude` and direction `normalised`.
    virtual void HandleInput(float magnitude, const Engine::Vector2& normalised, const Engine::Vector2& radius,
                             const Engine::Camera* camera);
    virtual void ResetInput();
    // The anchored position, in the background's anchoring, of a screen point.
    Engine::Vector2 ScreenPointToAnchoredPosition(const Engine::Vector2& screenPosition) const;
    float SnapFloat(float value, bool horizontal) const;

    Engine::Handle<Engine::RectTransform> baseRect;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Camera> cam;
    bool isJoysticActive = false;
    Engine::Vector2 input{0.0f};
};

}  // namespace Orvane
