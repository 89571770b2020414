/*
 * Turns a pointer's place on screen into a stick vector measured in background radii. A press goes
 * straight into the drag code, which takes the offset from the background's centre, applies the
 * dead zone and the clamp, then moves the handle to match. The vector is one shared member, so the
 * axis readers report what the last drag or reset left there. Start has to run first, since
 * dragging needs the canvas it finds.
 */
#include "framework/input/Joystick.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orvane {

using Engine::Vector2;

void Joystick::Reflect(Engine::TypeBuilder<Joystick>& t) {
    t.Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("backgroundImage", &Joystick::backgroundImage)
        .Field("handleImage", &Joystick::handleImage)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

void Joystick::SetHandleRange(float v) { handleRange = std::fabs(v); }
void Joystick::SetDeadZone(float v) { deadZone = std::fabs(v); }

void Joystick::Start() {
    // The fields are public and may hold a negative number; the setters turn -0.5 into 0.5.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = &Engine::RectTransform::Of(gameObject());
    canvas = gameObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas) Engine::Debug::LogError("The Joystick is not placed inside a canvas");
    if (auto* c = canvas.get(); c && c->renderMode() == Engine::RenderMode::ScreenSpaceCamera) cam = c->worldCamera();
    const Vector2 centre{0.5f, 0.5f};
    // OnDrag measures from the background's position, which is its pivot, so the pivot has to be
    // the centre.
    if (auto* b = background.get()) b->SetPivot(centre);
    if (auto* h = handle.get()) {
        h->SetAnchors(centre, centre);
        h->SetPivot(centre);
        h->SetAnchoredPosition(Vector2(0));
    }
}

void Joystick::OnPointerDown(Engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
    OnDrag(eventData);
}

void Joystick::OnDrag(Engine::PointerEventData& eventData) {
    if (!isJoysticActive) return;
    Engine::RectTransform* b = background.get();
    Engine::Canvas* c = canvas.get();
    if (!b || !c) return;
    const Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(cam.get(), b->transform().position());
    const Vector2 radius = b->sizeDelta() * 0.5f;
    const Vector2 scale = radius * c->scaleFactor();
    if (scale.x == 0 || scale.y == 0) return;
    // With a 200-unit background and a canvas scale of 2, the radius is 200 pixels, so a touch 100
    // pixels to the right gives x = 0.5.
    input = (eventData.position - p) / scale;
    const float m = glm::length(input);
    const Vector2 n = m > 0.00001f ? input / m : Vector2(0);
    // May zero or shorten the input member, so the handle is placed only afterwards.
    HandleInput(m, n, radius, cam.get());
    if (auto* h = handle.get()) h->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, const Vector2& normalised, const Vector2&, const Engine::Camera*) {
    // No rescaling past the dead zone: at 0.2, a length of 0.2 gives zero but 0.21 passes
    // unchanged.
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = Vector2(0);
    }
}

void Joystick::OnPointerUp(Engine::PointerEventData&) { ResetInput(); }

void Joystick::ResetInput() {
    input = Vector2(0);
    if (auto* h = handle.get()) h->SetAnchoredPosition(Vector2(0));
}

float Joystick::Horizontal() const { return snapX ? SnapFloat(input.x, true) : input.x; }
float Joystick::Vertical() const { return snapY ? SnapFloat(input.y, false) : input.y; }

float Joystick::SnapFloat(float value, bool horizontal) const {
    if (value == 0) return 0;
    const float length = glm::length(input);
    float angle = 0;
    // Degrees away from straight up, 0 to 180. An input of (0.3, 0.9) lies at about 18, so it
    // snaps to 0 across and 1 up; (0.5, 0.5) lies at 45 and gives 1 on both axes.
    if (length > 0) angle = std::acos(std::clamp(input.y / length, -1.0f, 1.0f)) * 57.29578f;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(const Vector2& screenPosition) const {
    Engine::RectTransform* rect = baseRect.get();
    Engine::RectTransform* b = background.get();
    if (!rect || !b) return Vector2(0);
    Vector2 local{0.0f};
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPosition, cam.get(), local))
        return b->anchoredPosition();
    const Vector2 size = rect->rect().size();
    // Moves the origin from the base's pivot to the background's anchor: in a 400-wide base with
    // pivot 0.5 and anchor 0, local x = 0 becomes 200.
    return local - b->anchorMax() * size + rect->pivot() * size;
}

}  // namespace Orvane
