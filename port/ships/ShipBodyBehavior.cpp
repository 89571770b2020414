/*
 * Runs a ship's hull: it carries the installed parts, adds up what they contribute, works the
 * bridge and keeps a list of what is aboard. Parts fill the upgrade points in order of
 * installation, and a single preview part may stand on the next free point until it is replaced or
 * a part is installed. Leaving takes the deck colliders out and raises the bridge; returning puts
 * them back and drops it, and the end of the drop is passed on to the ship. Trigger events keep
 * the list of those aboard, but only while the ship reports itself available, so the ship must be
 * set before they count.
 */
#include "port/ships/ShipBodyBehavior.h"

#include <algorithm>

#include "characters/workers/WorkerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/tween/TweenExtensions.h"
#include "port/ships/ShipAnimationHandler.h"
#include "port/ships/ShipBehavior.h"
#include "port/upgrades/ShipPartData.h"

namespace Orvane::Kelporia {

namespace {
// Shared by the pop of a part and the bounce of the whole hull.
constexpr float kPartPopTime = 0.3f;  // seconds
}

void ShipBodyBehavior::Awake() {
    if (Engine::Animator* animator = shipAnimator.get()) {
        shipAnimationHandler = animator->gameObject().GetComponent<ShipAnimationHandler>();
        if (ShipAnimationHandler* handler = shipAnimationHandler.get()) handler->Initialise(this);
    }
}

void ShipBodyBehavior::SetShip(ShipBehavior* value) { ship = value; }

// The hull's own count plus that of its parts: a hull of 10 with parts of 5 and 3 gives 18. The
// preview is not in the list, so it adds nothing until installed.
int ShipBodyBehavior::GetFishCount() const {
    int count = fishCount;
    for (const auto& part : parts)
        if (part) count += part->FishCount();
    return count;
}

// Parts shorten the time, so theirs is subtracted: a base of 60 with parts of 5 and 10 gives 45.
float ShipBodyBehavior::GetFishingTime() const {
    float time = fishingTime;
    for (const auto& part : parts)
        if (part) time -= part->FishingTime();
    return time;
}

// The part must be a different object from the current preview, because the preview is destroyed
// first.
void ShipBodyBehavior::InstallPart(ShipPartBehavior* part, bool animate) {
    if (!part) return;
    if (ShipPartBehavior* preview = tempPart.get()) Engine::World::current().Destroy(&preview->gameObject());
    tempPart = nullptr;
    PlacePart(part, animate);
    // Added only after placing, since PlacePart takes the list's size as the slot. Adding it
    // earlier would shift the part one point too far.
    parts.emplace_back(part);
}

void ShipBodyBehavior::PlacePart(ShipPartBehavior* part, bool animate) {
    if (!part) return;
    Engine::Transform& t = part->transform();
    t.SetParent(&transform(), false);
    // The next free slot is the number of parts: with two installed, the new one goes to index 2.
    // An entry whose part is gone still counts, so later parts keep their places.
    const std::size_t slot = parts.size();
    Engine::Transform* place = slot < upgradePoints.size() && upgradePoints[slot] ? upgradePoints[slot]->PartPosition() : nullptr;
    if (place) {
        t.SetPosition(place->position());
        t.SetRotation(place->rotation());
    } else {
        // A hull with fewer slots than parts is faulty data; the part still counts, at the hull's origin.
        Engine::Debug::LogWarning("[Ship]: Hull '{}' has no slot {} for part '{}'", gameObject().name(), slot,
                                  part->gameObject().name());
        t.SetLocalPosition(Engine::Vector3{0.0f});
        t.SetLocalRotation(Engine::Quaternion{1, 0, 0, 0});
    }
    if (animate) {
        // Starts from nothing and grows to full size; without animation the scale is set to 1 at
        // once.
        t.SetLocalScale(Engine::Vector3{0.0f});
        TweenExtensions::DOScale(t, 1.0f, kPartPopTime)->SetEasing(Ease::Type::SineOut);
    } else {
        t.SetLocalScale(Engine::Vector3{1.0f});
    }
}

// Replaces the preview without installing it, so repeated tries all land on the same slot. A null
// part just removes the old preview.
void ShipBodyBehavior::TryPart(const ShipPartData&, ShipPartBehavior* part) {
    if (ShipPartBehavior* preview = tempPart.get()) Engine::World::current().Destroy(&preview->gameObject());
    tempPart = part;
    PlacePart(part, true);
}

// Looks at the slot the next part will take, so it must be asked before that part is installed.
// When the slots are used up or the point has no target, the hull's own position serves.
Engine::Vector3 ShipBodyBehavior::GetCameraTarget() const {
    const std::size_t slot = parts.size();
    if (slot < upgradePoints.size() && upgradePoints[slot])
        if (Engine::Transform* target = upgradePoints[slot]->CameraTargetPosition()) return target->position();
    return transform().position();
}

void ShipBodyBehavior::SetNavMeshState(bool state) {
    for (const auto& collider : navMeshColliders)
        if (collider) collider->SetEnabled(state);
}

// Empty entries are filtered out before the draw, so they can't be picked; null when no marker is
// left.
Engine::Transform* ShipBodyBehavior::GetTreasureSpawnTranform() const {
    std::vector<Engine::Transform*> markers;
    for (const auto& marker : treasureSpawns)
        if (marker) markers.push_back(marker.get());
    if (markers.empty()) return nullptr;
    return markers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(markers.size())))];
}

// With an animator controller this only starts the drop, and the ship hears of it later, through
// BridgeDropped.
void ShipBodyBehavior::DropBridge() {
    if (Engine::Animator* animator = shipAnimator.get(); animator && animator->controller()) {
        animator->SetTrigger(DROP_BRIDGE_HASH);
        return;
    }
    // Without a bridge animation the bridge is down at once.
    BridgeDropped();
}

// Pending triggers are cleared before the default state is played; one left set could move the
// bridge out of that state again.
void ShipBodyBehavior::BridgeReset() {
    Engine::Animator* animator = shipAnimator.get();
    if (!animator || !animator->controller()) return;
    animator->ResetTrigger(DROP_BRIDGE_HASH);
    animator->ResetTrigger(RAISE_BRIDGE_HASH);
    animator->Play(DEFAULT_BRIDGE_HASH, -1, 0.0f);
}

void ShipBodyBehavior::DepartPier() {
    SetNavMeshState(false);
    if (Engine::Animator* animator = shipAnimator.get(); animator && animator->controller()) {
        // A drop asked for again while the bridge was dropping (a part choice on arrival) must not
        // play on the way out: its event would be spent at sea and the next arrival never opens.
        animator->ResetTrigger(DROP_BRIDGE_HASH);
        animator->SetTrigger(RAISE_BRIDGE_HASH);
    }
}

void ShipBodyBehavior::ReturnToPier() {
    // The colliders must be on before the drop: without an animator controller, DropBridge
    // notifies the ship before it even returns.
    SetNavMeshState(true);
    DropBridge();
}

void ShipBodyBehavior::PlayUpgradeParticle() {
    if (Engine::ParticleSystem* particle = spawnParticle.get()) particle->Play();
}

void ShipBodyBehavior::PlayBridgeParticle() {
    if (Engine::ParticleSystem* particle = bridgeParticle.get()) particle->Play();
}

bool ShipBodyBehavior::IsWarkerInside(WorkerBehavior* worker) const {
    if (!worker) return false;
    const Engine::GameObject* object = &worker->gameObject();
    return std::any_of(insideList.begin(), insideList.end(), [&](const auto& h) { return h.get() == object; });
}

// Takes out one entry and returns whether there was one. It doesn't notify the ship, unlike
// OnTriggerExit.
bool ShipBodyBehavior::RemoveWorker(WorkerBehavior* worker) {
    if (!worker) return false;
    const Engine::GameObject* object = &worker->gameObject();
    auto it = std::find_if(insideList.begin(), insideList.end(), [&](const auto& h) { return h.get() == object; });
    if (it == insideList.end()) return false;
    insideList.erase(it);
    return true;
}

// The callback runs in either case: immediately when there is no model, otherwise when the tween
// completes.
void ShipBodyBehavior::PlayBounceAnimation(std::function<void()> callback) {
    Engine::GameObject* model = graphicsObject.get();
    if (!model) {
        if (callback) callback();
        return;
    }
    model->transform().SetLocalScale(Engine::Vector3{0.0f});
    TweenExtensions::DOScale(model->transform(), 1.0f, kPartPopTime)
        ->SetEasing(Ease::Type::BackOut)
        ->OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void ShipBodyBehavior::BridgeDropped() {
    if (ShipBehavior* owner = ship.get()) owner->OnBridgeDropped();
}

bool ShipBodyBehavior::IsOwnCollider(const Engine::Collider& other) const {
    // The ship's own zones and deck, and its cargo, are not aboard.
    const ShipBehavior* owner = ship.get();
    // Measured from the ship rather than the hull, so objects that hang under the ship but beside
    // the hull are covered too.
    const Engine::Transform* root = owner ? &owner->transform() : &transform();
    return &other.transform() == root || other.transform().IsChildOf(root);
}

void ShipBodyBehavior::OnTriggerEnter(Engine::Collider& other) {
    ShipBehavior* owner = ship.get();
    if (!owner || !owner->IsAvailable() || IsOwnCollider(other)) return;
    // One entry for each enter event, with no check for duplicates: an object that enters twice is
    // listed twice and needs two exits to be gone.
    insideList.emplace_back(&other.gameObject());
}

void ShipBodyBehavior::OnTriggerExit(Engine::Collider& other) {
    ShipBehavior* owner = ship.get();
    if (!owner || !owner->IsAvailable() || IsOwnCollider(other)) return;
    const Engine::GameObject* object = &other.gameObject();
    auto it = std::find_if(insideList.begin(), insideList.end(), [&](const auto& h) { return h.get() == object; });
    // Removes a single entry, and does so before the ship is told, so the list is already up to
    // date when OnObjectLeft runs. The ship is told even if the object was never listed, for
    // example because it came aboard while the ship was unavailable.
    if (it != insideList.end()) insideList.erase(it);
    owner->OnObjectLeft();
}

// The installed parts, the preview, the ship and the list of those aboard are left out, as they
// are filled at run time.
void ShipBodyBehavior::Reflect(Engine::TypeBuilder<ShipBodyBehavior>& t) {
    t.Base<ShipPartBehavior>()
        .Field("graphicsObject", &ShipBodyBehavior::graphicsObject)
        .Field("shipAnimator", &ShipBodyBehavior::shipAnimator)
        .Field("bridge", &ShipBodyBehavior::bridge)
        .Field("bridgeParticle", &ShipBodyBehavior::bridgeParticle)
        .Field("spawnParticle", &ShipBodyBehavior::spawnParticle)
        .Field("navMeshColliders", &ShipBodyBehavior::navMeshColliders)
        .Field("waitingZone", &ShipBodyBehavior::waitingZone)
        .Field("upgradePoints", &ShipBodyBehavior::upgradePoints)
        .Field("pileComplex", &ShipBodyBehavior::pileComplex)
        .Field("treasureSpawns", &ShipBodyBehavior::treasureSpawns)
        .Field("previewOffset", &ShipBodyBehavior::previewOffset)
        .Field("dockPartAmount", &ShipBodyBehavior::dockPartAmount)
        .Field("isDummy", &ShipBodyBehavior::isDummy);
}

}  // namespace Orvane::Kelporia
