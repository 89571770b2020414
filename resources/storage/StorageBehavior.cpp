/*
 * Supplies the parts that slot storages share, while subclasses decide the layout and which slot
 * an item takes. A stored item goes through FlyInto to the flight service; on the way out,
 * CancelAnimations and DetachToRoot release it from its slot. LateUpdate turns the carrier's
 * movement into a shift along its forward axis and hands it to the subclass through
 * AdjustMovementPosition. The wobble keeps its state between frames in movementVector,
 * prevPosition and the spring fields.
 */
#include "resources/storage/StorageBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

using Engine::Quaternion;
using Engine::Vector3;

bool StorageBehavior::IsFlying() const {
    const ResourcePileFlightBehavior* f = flightBehavior.get();
    return f && f->Count() > 0;
}

bool StorageBehavior::IsVisible() const {
    const Engine::Renderer* r = renderer.get();
    return !r || r->isVisible();
}

void StorageBehavior::SetMovementTarget(Engine::Transform* target) {
    movingTarget = target;
    // Measured from here, so the first frame does not read the whole way from the origin.
    if (target) prevPosition = target->position();
}

void StorageBehavior::InvokeOnItemStored(ResourceType type) {
    if (!OnItemStored.Empty()) OnItemStored.Invoke(type);
}
void StorageBehavior::InvokeOnItemWithdrawn(ResourceType type) {
    if (!OnItemWithdrawn.Empty()) OnItemWithdrawn.Invoke(type);
}
void StorageBehavior::InvokeOnFilled() {
    if (!OnFilled.Empty()) OnFilled.Invoke();
}
void StorageBehavior::InvokeOnEmptied() {
    if (!OnEmptied.Empty()) OnEmptied.Invoke();
}

// An animator already on the object is reused, so there is no second one. It receives the data
// held at this moment, which therefore has to be assigned before creation.
void StorageBehavior::Awake() {
    ResourcePileScaleBehavior* pop = GetComponent<ResourcePileScaleBehavior>();
    if (!pop) pop = gameObject().AddComponent<ResourcePileScaleBehavior>();
    pop->SetData(data);
    scaleBehavior = pop;
}

void StorageBehavior::Start() {
    if (!flightBehavior) flightBehavior = ResourcePileFlightBehavior::Instance();
    if (Engine::Transform* t = movingTarget.get()) prevPosition = t->position();
}

ResourcePileFlightBehavior* StorageBehavior::Flights() {
    if (!flightBehavior) flightBehavior = ResourcePileFlightBehavior::Instance();
    return flightBehavior.get();
}

// Undoing the carrier's rotation expresses the world vector in the carrier's own axes. A carrier
// turned to face world +x that moves along +x gets a positive z here.
float StorageBehavior::LocalForward(const Vector3& worldVector) const {
    return (glm::inverse(movingTarget->rotation()) * worldVector).z;
}

void StorageBehavior::LateUpdate() {
    if (!data || !data->isMovable || !movingTarget) return;
    float dt = Engine::Time::deltaTime();
    // A zero frame time, as in a paused game, would divide by zero below; a 60 Hz frame stands in.
    if (dt == 0) dt = 0.016666668f;
    const float now = Engine::Time::time();
    const Vector3 p = movingTarget->position();
    const Vector3 v = (p - prevPosition) / dt * data->shiftMultiplier;
    prevPosition = p;
    // Smoothing weight of the new velocity: about 0.083 at 60 frames per second, and 1 from a
    // frame time of 0.2 s on. The clamp keeps a long frame from overshooting the target.
    const float k = std::clamp(5 * dt, 0.0f, 1.0f);
    movementVector += (v - movementVector) * k;

    // Squared length against about 1e-10, so a scaled speed below roughly 1e-5 counts as standing
    // still.
    if (glm::dot(v, v) >= 9.9999994e-11f) {
        isSpring = false;
        AdjustMovementPosition({0, 0, LocalForward(movementVector)});
        return;
    }
    // First still frame: the current sway is frozen as the start of the spring-back. isSpring
    // stays set until the carrier moves again, so later still frames keep this start time and
    // shift.
    if (!isSpring) {
        springStartTime = now;
        springShift = {0, 0, LocalForward(movementVector)};
        isSpring = true;
        movementVector = Vector3(0.0f);
    }
    const float t = now - springStartTime;
    if (t > 1) {
        AdjustMovementPosition(Vector3(0.0f));
        movementVector = Vector3(0.0f);
        return;
    }
    const float s = data->springCurve.Evaluate(t);
    // Turned back to world axes so that, if the carrier moves again mid-spring, the smoothing
    // continues from the sway shown now instead of jumping.
    movementVector = movingTarget->rotation() * (s * springShift);
    AdjustMovementPosition({0, 0, s * springShift.z});
}

// Expects the slot to hold its item already, since both the flight and the direct landing find the
// item through the slot.
void StorageBehavior::FlyInto(const SlotRef& slot) {
    if (ResourcePileFlightBehavior* f = Flights()) {
        f->Fly(this, slot);
        return;
    }
    if (ResourceBehavior* item = slot->item.get()) ResourcePileFlightBehavior::Land(*this, *slot, *item);
}

void StorageBehavior::CancelAnimations(const Slot& slot) {
    // Reads the handle directly instead of calling Flights(): a storage that never bound the
    // service has started no flight to cancel.
    if (ResourcePileFlightBehavior* f = flightBehavior.get(); f && f->Has(&slot)) f->Remove(&slot);
    if (ResourcePileScaleBehavior* pop = scaleBehavior.get(); pop && pop->Has(&slot)) pop->Remove(&slot);
}

void StorageBehavior::DetachToRoot(ResourceBehavior& item) {
    item.transform().SetParent(PoolManager::ObjectsContainerTransform(), true);
}

// SetParent with false does not keep the world placement, and the local values are then written
// outright, so where the item came from has no effect. With adjusted false it lands at the rest
// place, without the wobble.
void StorageBehavior::PlaceInSlot(ResourceBehavior& item, const Slot& slot, bool adjusted) {
    Engine::Transform& t = item.transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(adjusted ? slot.adjustedLocalPos : slot.initialLocalPos);
    t.SetLocalRotation(adjusted ? slot.adjustedLocalRotation : slot.initialLocalRotation);
    t.SetLocalScale(Vector3(1.0f));
}

void StorageBehavior::SwapSlotItem(Slot& slot, ResourceType newType) {
    ResourceBehavior* old = slot.item.get();
    if (!old) return;
    ResourceBehavior* fresh = ResourceManager::GetResource(newType);
    // The replacement is fetched before anything changes, so if none comes the slot keeps its old
    // item.
    if (!fresh) return;
    Engine::Transform& from = old->transform();
    const Vector3 position = from.position();
    const Quaternion rotation = from.rotation();
    const Vector3 scale = from.localScale();
    Engine::Transform& to = fresh->transform();
    to.SetParent(&transform(), true);
    // World placement and local scale are copied from the old item, so one caught mid-flight or
    // mid-pop is replaced exactly where and as large as it was seen.
    to.SetPositionAndRotation(position, rotation);
    to.SetLocalScale(scale);
    slot.item = fresh;
    DetachToRoot(*old);
    old->gameObject().SetActive(false);
    // Comes after slot.item holds the fresh item, so the flight service finds the new one when it
    // looks at the slot.
    if (ResourcePileFlightBehavior* f = flightBehavior.get()) f->ChangeItem(&slot);
}

void StorageBehavior::Reflect(Engine::TypeBuilder<StorageBehavior>& t) {
    t.Base<AbstractStorage>()
        .Field("data", &StorageBehavior::data)
        .Field("isFish", &StorageBehavior::isFish)
        .Field("renderer", &StorageBehavior::renderer)
        .Field("movingTarget", &StorageBehavior::movingTarget);
}

}  // namespace Orvane::Kelporia
