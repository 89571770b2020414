/*
 * Runs a cook as a small state machine stepped by Update: waiting, an ingredient in flight, or an
 * ingredient cooking. flightCase_ and isCooking_ mark the last two and are not set together, so
 * one ingredient is handled at a time. Landing starts the cooking clock, and the end of cooking
 * counts the ingredient and tries to launch the next. isWorking_ drives the animator and stays
 * true across consecutive ingredients.
 */
#include "resources/converters/RestaurantChefBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

namespace {
constexpr float kFlightSpeed = 10;  // world units a second from the input to the cooking point
}

void RestaurantChefBehavior::Init(EntityStorageExtractorBehavior* inputExtractor, ResourceType inResource,
                                  ResourceType outResource) {
    if (inputExtractor) inputExtractor->SetDestinationStorage(inStorage.get());
    if (StorageBehavior* in = inStorage.get()) in->requiredResource = inResource;
    inResource_ = inResource;
    outResource_ = outResource;
}

Vector3 RestaurantChefBehavior::CookingPoint() const {
    const Engine::Transform* t = cookingPoint.get();
    return t ? t->position() : transform().position();
}

bool RestaurantChefBehavior::IsFull() const {
    const StorageBehavior* in = inStorage.get();
    return in && in->IsFull();
}

void RestaurantChefBehavior::Update() {
    const float now = Engine::Time::time();
    if (isCooking_ && now - cookingStartTime_ >= data.cookingDuration) {
        // One ingredient is cooked; a full set makes a dish and the count starts again.
        ++spendCount_;
        if (spendCount_ >= PerDish()) {
            spendCount_ = 0;
            if (ResourceBehavior* dish = ResourceManager::GetResource(outResource_)) {
                dish->transform().SetPosition(CookingPoint());
                StorageBehavior* out = outStorage.get();
                // A dish that the output is missing for or refuses is switched off, so it isn't
                // left standing at the cooking point.
                if (!out || !out->Store(dish)) dish->gameObject().SetActive(false);
            }
        }
        isCooking_ = false;
        // Trying at once keeps the working animation going between ingredients; it is turned off
        // below only if no flight began.
        TryNextIngredient();
        if (!flightCase_) SetWorking(false, 0);
    } else if (!isCooking_) {
        TryNextIngredient();
    }
    // A flight launched above already takes its first step in this frame.
    if (flightCase_) StepFlight(Engine::Time::deltaTime());
}

void RestaurantChefBehavior::TryNextIngredient() {
    StorageBehavior* in = inStorage.get();
    StorageBehavior* out = outStorage.get();
    if (!in || !out || in->IsEmpty() || out->IsFull() || flightCase_) return;
    ResourceBehavior* item = in->WithdrawFromTop();
    if (!item) return;
    FlightCase c;
    c.resource = item;
    c.startPosition = item->transform().position();
    // The curve leaves straight up, towards a point 2 units above the start, and arrives along the
    // chef's right axis, from a point 2 units to its left.
    c.key1 = c.startPosition + Vector3(0, 2, 0);
    c.endPosition = CookingPoint();
    c.key2 = c.endPosition - 2.0f * transform().right();
    // Timed by the straight distance, not the curve's length: 5 units take 0.5 s, which gives a
    // start speed multiplier of 2.
    c.duration = glm::length(c.endPosition - c.startPosition) / kFlightSpeed;
    flightCase_ = c;
    // An ingredient already at the cooking point lands at once: the clip starts at its own pace.
    if (!isWorking_) SetWorking(true, c.duration > 0 ? 1.0f / c.duration : 1.0f);
}

void RestaurantChefBehavior::StepFlight(float dt) {
    FlightCase& c = *flightCase_;
    ResourceBehavior* item = c.resource.get();
    c.time += dt;
    // A zero duration lands here, before the division below. An item that vanished in flight
    // counts as landed too, so cooking still starts.
    if (c.time >= c.duration || !item) {
        if (item) item->gameObject().SetActive(false);
        // `c` refers into this optional and must not be used after the reset.
        flightCase_.reset();
        isCooking_ = true;
        cookingStartTime_ = Engine::Time::time();
        return;
    }
    const float t = Ease::Interpolate(c.time / c.duration, c.easing);
    item->transform().SetPosition(Bezier::EvaluateCubic(c.startPosition, c.key1, c.key2, c.endPosition, t));
}

void RestaurantChefBehavior::SetWorking(bool working, float startSpeed) {
    // Recorded before the animator check, so the state stays right for a chef without one.
    isWorking_ = working;
    Engine::Animator* a = animator.get();
    if (!a) return;
    a->SetBool(IS_WORKING_BOOL, working);
    if (working) a->SetFloat(START_SPEED_MULTIPLIER_HASH, startSpeed);
}

void RestaurantChefBehavior::ChefData::Reflect(Engine::TypeBuilder<ChefData>& t) {
    t.Field("cookingDuration", &ChefData::cookingDuration).Field("inResCount", &ChefData::inResCount);
}

void RestaurantChefBehavior::Reflect(Engine::TypeBuilder<RestaurantChefBehavior>& t) {
    t.Field("inStorage", &RestaurantChefBehavior::inStorage)
        .Field("outStorage", &RestaurantChefBehavior::outStorage)
        .Field("animator", &RestaurantChefBehavior::animator)
        .Field("data", &RestaurantChefBehavior::data)
        .Field("cookingPoint", &RestaurantChefBehavior::cookingPoint);
}

}  // namespace Orvane::Kelporia
