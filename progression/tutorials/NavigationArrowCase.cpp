/*
 * Drives one ground arrow: Start places it and grows it in, Update moves and turns it, the zone
 * callbacks shrink and regrow it, and DisableArrow ends it. Position and turn go to the arrow's
 * own transform, scale to its first child. The zone callbacks and DisableArrow share one tween
 * slot and kill a running tween before replacing it, so two tweens do not pull at the same scale.
 */
#include "progression/tutorials/NavigationArrowCase.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "port/zones/DistanceToggle.h"

namespace Orvane::Kelporia {

namespace {
// Normalised linear interpolation along the shorter way.
Engine::Quaternion Nlerp(const Engine::Quaternion& a, Engine::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is negated.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}
}  // namespace

NavigationArrowCase::NavigationArrowCase(Engine::Transform* parent, Engine::Transform* arrow, const Engine::Vector3& target)
    : targetPosition(target), parentTransform(parent), arrowTransform(arrow) {
    if (arrow) {
        arrow->SetParent(nullptr, true);
        // Without a child there is nothing to scale: the tween steps are skipped and DisableArrow
        // switches the arrow off at once.
        if (arrow->childCount() > 0) graphicsTransform = arrow->GetChild(0);
    }
}

NavigationArrowCase::~NavigationArrowCase() {
    // The toggle lists plain pointers: a case dropped before its disabling must leave it.
    if (isShowing) DistanceToggle::RemoveObject(this);
}

Engine::Quaternion NavigationArrowCase::LookRotationTo(const Engine::Vector3& from, const Engine::Vector3& to) {
    Engine::Vector3 direction = to - from;
    // Dropping the height keeps the arrow level: from (0, 0, 0) to (3, 5, 4) leaves (3, 0, 4), of
    // length 5, so the direction is (0.6, 0, 0.8).
    direction.y = 0.0f;
    if (glm::length(direction) <= 1e-5f) return Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f};
    return Engine::Math::LookRotation(glm::normalize(direction), Engine::Vector3{0.0f, 1.0f, 0.0f});
}

void NavigationArrowCase::Start() {
    Engine::Transform* arrow = arrowTransform.get();
    Engine::Transform* parent = parentTransform.get();
    if (!arrow) return;
    if (parent) {
        arrow->SetPosition(parent->position());
        arrow->SetRotation(LookRotationTo(parent->position(), targetPosition));
    }
    arrow->gameObject().SetActive(true);
    if (Engine::Transform* graphics = graphicsTransform.get()) {
        graphics->SetLocalScale(Engine::Vector3{0.0f});
        scaleTweenCase = TweenExtensions::DOScale(*graphics, 1.0f, APPEAR_DURATION)->SetEasing(Ease::Type::SineIn);
    }
    // Listed once even if Start runs again, so a single RemoveObject takes it out.
    if (!isShowing) DistanceToggle::AddObject(this);
    isShowing = true;
    isVisible = false;
}

void NavigationArrowCase::Update() {
    Engine::Transform* arrow = arrowTransform.get();
    Engine::Transform* parent = parentTransform.get();
    if (!arrow || !parent) return;
    arrow->SetPosition(parent->position());
    // The step shrinks with the remaining error: 40 degrees off turns by about 3 degrees this
    // frame, then by less.
    arrow->SetRotation(Nlerp(arrow->rotation(), LookRotationTo(parent->position(), targetPosition), TURN_FACTOR));
}

void NavigationArrowCase::KillScale() {
    if (scaleTweenCase && !scaleTweenCase->isCompleted()) scaleTweenCase->Kill();
}

void NavigationArrowCase::DisableArrow() {
    if (isTargetReached) return;
    // Set before the shrink ends, so the controller drops this case on its next pass; the tween's
    // callback therefore holds the arrow's handle and not `this`.
    isTargetReached = true;
    if (isShowing) DistanceToggle::RemoveObject(this);
    isShowing = false;
    isVisible = false;
    KillScale();
    Engine::Transform* graphics = graphicsTransform.get();
    if (!graphics) {
        if (Engine::Transform* arrow = arrowTransform.get()) arrow->gameObject().SetActive(false);
        return;
    }
    scaleTweenCase = TweenExtensions::DOScale(*graphics, 0.0f, APPEAR_DURATION)
                         ->SetEasing(Ease::Type::SineOut)
                         ->OnComplete([arrow = arrowTransform] {
                             if (Engine::Transform* t = arrow.get()) t->gameObject().SetActive(false);
                         });
}

void NavigationArrowCase::PlayerEnteredZone() {
    // True means the player is inside the zone, which is when the arrow itself is shrunk away.
    isVisible = true;
    KillScale();
    if (Engine::Transform* graphics = graphicsTransform.get())
        scaleTweenCase = TweenExtensions::DOScale(*graphics, 0.0f, TOGGLE_DURATION)->SetEasing(Ease::Type::BackIn);
}

void NavigationArrowCase::PlayerLeavedZone() {
    isVisible = false;
    KillScale();
    if (Engine::Transform* graphics = graphicsTransform.get()) {
        graphics->SetLocalScale(Engine::Vector3{0.0f});
        scaleTweenCase = TweenExtensions::DOScale(*graphics, 1.0f, TOGGLE_DURATION)->SetEasing(Ease::Type::BackOut);
    }
}

}  // namespace Orvane::Kelporia
