/*
 * Moves the float through one cast. Init shows it inert, the model's animation events then open
 * the ring and switch on steering and the trigger, and OnFishHooked switches both off until
 * CatchingEnded hides the object. While it is active, Update steers it within the bounds, and the
 * trigger callbacks keep the list of fish inside. SetBounds has to come before steering, since the
 * default bounds are all zero and would pin the float to the origin.
 */
#include "fishing/FishingFloatBehavior.h"

#include <algorithm>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "fishing/FishBehavior.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
constexpr float MAX_TILT = 0.3f;  // share of the full lean towards the heading at top speed

// Gives a zero vector for a tiny length instead of dividing by it; callers read zero as no
// direction.
Vector3 Normalised(const Vector3& v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? Vector3{0.0f} : v / length;
}

// Without a target direction the result is the identity, as normalising a zero vector would give
// NaN. The from vector must not be zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::length(to) <= 1e-5f) return Quaternion{1, 0, 0, 0};
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}
}  // namespace

void FishingFloatBehavior::Start() {
    joystick = FloatingJoystick::Instance();
    player = PlayerBehavior::Instance();
    waterSplashPool = PoolManager::GetPoolByName(WATER_SPLASH_POOL);
    gameObject().SetActive(false);
}

// Falls back to the float's own transform; Steer recognises that case and skips the tilt.
Engine::Transform* FishingFloatBehavior::VisualsTransform() const {
    Engine::GameObject* visible = floatTransform.get();
    return visible ? &visible->transform() : &transform();
}

// The size is a full extent and height is ignored: centre x 10 with size x 6 gives 7 to 13.
void FishingFloatBehavior::SetBounds(const Vector3& center, const Vector3& size) {
    SetBounds(center.x - size.x / 2.0f, center.x + size.x / 2.0f, center.z - size.z / 2.0f, center.z + size.z / 2.0f);
}

void FishingFloatBehavior::SetBounds(float minX_, float maxX_, float minZ_, float maxZ_) {
    minX = minX_;
    maxX = maxX_;
    minZ = minZ_;
    maxZ = maxZ_;
}

void FishingFloatBehavior::SetTriggerEnabled(bool enabled) {
    if (Engine::Collider* c = trigger.get()) c->SetEnabled(enabled);
}

// Called before each new ring tween, so two tweens never drive the same scale.
void FishingFloatBehavior::KillRing() {
    if (circleScaleCase) circleScaleCase->Kill();
    circleScaleCase.reset();
}

void FishingFloatBehavior::Init(const Vector3& position) {
    gameObject().SetActive(true);
    transform().SetPosition(position);
    transform().SetLocalScale(Vector3{0.0f});
    TE::DOScale(transform(), 1.0f, 0.2f)->SetEasing(Ease::Type::SineOut);
    KillRing();
    if (Engine::GameObject* ring = redCircle.get()) ring->transform().SetLocalScale(Vector3{0.0f});
    // Trigger and steering stay off until OnSpawnEnded, so a float still in the air takes in no
    // fish.
    SetTriggerEnabled(false);
    isActive = false;
}

void FishingFloatBehavior::TouchedWater() {
    onTouchedWater.Invoke();
    PlaySplashParticle();
    KillRing();
    if (Engine::GameObject* ring = redCircle.get())
        circleScaleCase = TE::DOScale(ring->transform(), 1.0f, 0.3f)->SetEasing(Ease::Type::CubicIn);
}

void FishingFloatBehavior::OnSpawnEnded() {
    isActive = true;
    SetTriggerEnabled(true);
}

void FishingFloatBehavior::CatchingEnded() { gameObject().SetActive(false); }

void FishingFloatBehavior::PlaySplashParticle() {
    if (!waterSplashPool) return;
    Engine::GameObject* splash = waterSplashPool->GetPooledObject(true);
    if (!splash) return;
    splash->transform().SetPosition(transform().position());
    splash->transform().SetLocalScale(Vector3{3.0f});
    if (auto* particles = splash->GetComponent<Engine::ParticleSystem>()) particles->Play();
    // The splash goes back to the pool by being deactivated after two seconds; the handle covers
    // its destruction before then.
    Engine::Handle<Engine::GameObject> splashRef(splash);
    Tween::DelayedCall(2.0f, [splashRef] {
        if (Engine::GameObject* s = splashRef.get()) s->SetActive(false);
    });
}

// Ends steering first, then lets the fish go. The float keeps its size for one second while the
// catch animation plays and only then shrinks, whereas the ring closes at once.
void FishingFloatBehavior::OnFishHooked() {
    isActive = false;
    if (Engine::Animator* a = animator.get()) a->SetTrigger(CATCH_TRIGGER);
    Clear();
    Engine::Handle<FishingFloatBehavior> self(this);
    Tween::DelayedCall(1.0f, [self] {
        if (FishingFloatBehavior* f = self.get()) TE::DOScale(f->transform(), 0.0f, 0.1f);
    });
    KillRing();
    if (Engine::GameObject* ring = redCircle.get())
        circleScaleCase = TE::DOScale(ring->transform(), 0.0f, 0.3f)->SetEasing(Ease::Type::SineIn);
    SetTriggerEnabled(false);
}

// Each fish must be told before the list is emptied, or it would go on counting itself as inside.
void FishingFloatBehavior::Clear() {
    for (auto& handle : activeFishes)
        if (FishBehavior* fish = handle.get()) fish->SetIsInsideFloat(false);
    activeFishes.clear();
}

void FishingFloatBehavior::Update() {
    if (isActive) Steer(Engine::Time::deltaTime());
}

void FishingFloatBehavior::Steer(float deltaTime) {
    const Vector3 input = joystick ? joystick->FormatInput() : Vector3{0.0f};
    const float targetSpeed = glm::length(input) * maxSpeed;
    // Speed moves towards its target by at most this step and never overshoots. At 10 m/s² and a
    // 0.02 s frame the step is 0.2, so reaching 5 m/s takes 25 frames, or half a second.
    const float step = acceleration * deltaTime;
    if (speed > targetSpeed) {
        speed -= step;
        if (speed < targetSpeed) speed = targetSpeed;
    } else {
        speed += step;
        if (speed > targetSpeed) speed = targetSpeed;
    }

    // The stick steers on screen, so its axes turn with the camera's heading.
    float cameraYaw = 0.0f;
    if (Engine::Camera* camera = Engine::Camera::main()) cameraYaw = camera->transform().eulerAngles().y;
    const Vector3 direction = Engine::Math::Euler(0.0f, cameraYaw, 0.0f) * input;

    const Vector3 oldPosition = transform().position();
    // The direction keeps the length of the stick input, so a released stick stops the float at
    // once even while speed is still running down.
    Vector3 newPosition = oldPosition + direction * deltaTime * speed;
    // std::clamp needs its upper limit to be no less than the lower one; with reversed bounds the
    // float is held at the minimum.
    newPosition.x = std::clamp(newPosition.x, minX, std::max(minX, maxX));
    newPosition.z = std::clamp(newPosition.z, minZ, std::max(minZ, maxZ));
    transform().SetPosition(newPosition);

    if (Engine::Transform* visible = VisualsTransform(); visible != &transform()) {
        // Uses the distance really covered after clamping, so a float pushed against the border
        // straightens up instead of leaning.
        const Vector3 moved = Normalised(newPosition - oldPosition);
        // At full speed the lean is 0.3 of the way to the heading, at half speed 0.15.
        const float share = maxSpeed > 0.0f ? MAX_TILT * Engine::Math::Clamp01(speed / maxSpeed) : 0.0f;
        const Quaternion lean = Engine::Math::Slerp(Quaternion{1, 0, 0, 0}, FromToRotation(Engine::Math::Up, moved), share);
        // Frame time serves as the blend share, so a 0.02 s frame closes 2% of the remaining angle
        // and the tilt follows softly.
        visible->SetRotation(Engine::Math::Slerp(visible->rotation(), lean, deltaTime));
    }

    if (PlayerBehavior* p = player.get()) {
        Vector3 toFloat = newPosition - p->transform().position();
        // Dropping the height keeps the player upright while he turns to the float; directly above
        // or below it there is no heading, and he keeps his rotation.
        toFloat.y = 0.0f;
        toFloat = Normalised(toFloat);
        if (glm::length(toFloat) > 0.0f)
            p->transform().SetRotation(
                Engine::Math::Slerp(p->transform().rotation(), Engine::Math::LookRotation(toFloat), deltaTime));
    }
}

void FishingFloatBehavior::OnTriggerEnter(Engine::Collider& other) {
    // Only fish meet the float by the collision layers; anything else is ignored.
    FishBehavior* fish = other.gameObject().GetComponent<FishBehavior>();
    if (!fish) return;
    fish->SetIsInsideFloat(true);
    activeFishes.emplace_back(fish);
}

void FishingFloatBehavior::OnTriggerExit(Engine::Collider& other) {
    Engine::GameObject* leaving = &other.gameObject();
    // Also drops handles whose fish no longer exist, so the list cleans itself whenever something
    // leaves.
    std::erase_if(activeFishes, [leaving](const Engine::Handle<FishBehavior>& handle) {
        FishBehavior* fish = handle.get();
        if (!fish) return true;
        if (&fish->gameObject() != leaving) return false;
        fish->SetIsInsideFloat(false);
        return true;
    });
}

// Bounds, speed and the fish list are left out, as they are set at run time.
void FishingFloatBehavior::Reflect(Engine::TypeBuilder<FishingFloatBehavior>& t) {
    t.Field("animator", &FishingFloatBehavior::animator)
        .Field("floatTransform", &FishingFloatBehavior::floatTransform)
        .Field("trigger", &FishingFloatBehavior::trigger)
        .Field("redCircle", &FishingFloatBehavior::redCircle)
        .Field("maxSpeed", &FishingFloatBehavior::maxSpeed)
        .Field("acceleration", &FishingFloatBehavior::acceleration);
}

}  // namespace Orvane::Kelporia::Fishing
