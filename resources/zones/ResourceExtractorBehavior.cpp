/*
 * Detects carriers entering and leaving a trigger zone and runs one transfer coroutine for each
 * carrier object. OnTriggerEnter filters out repeated colliders, finds the carried storage,
 * applies the admission checks and calls StartFor, which launches the subclass's TransferRoutine;
 * leaving or being disabled stops it. Customers can also be started directly through AddCustomer.
 * The routine and contact maps are keyed by raw object address, with a handle beside each key to
 * tell a live object from a new one at a reused address.
 */
#include "resources/zones/ResourceExtractorBehavior.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/TypeBuilder.h"
#include "resources/carried/PlayerCarrier.h"

namespace Orvane::Kelporia {

using Engine::GameObject;
using Engine::Vector3;

namespace {

// One object may have several carrier components, so the kind is compared on each; null when none
// matches.
IStorageCarrier* CarrierOf(const GameObject& object, IStorageCarrier::Kind kind) {
    for (IStorageCarrier* c : object.GetComponents<IStorageCarrier>())
        if (c->CarrierKind() == kind) return c;
    return nullptr;
}

}  // namespace

// Seconds between attempts, falling from 0.2 at index 0 to 0.03 at index 8. Transfer routines
// index it without a check, so their depth has to stay within 0 to 8.
const std::array<float, ResourceExtractorBehavior::kWaitCount> ResourceExtractorBehavior::waitList = {
    0.2f, 0.16f, 0.13f, 0.1f, 0.08f, 0.065f, 0.05f, 0.04f, 0.03f};

void ResourceExtractorBehavior::Awake() {
    playerLayer = Engine::LayerMask::NameToLayer("Player");
    workerLayer = Engine::LayerMask::NameToLayer("Worker");
    if (!trigger) trigger = GetComponent<Engine::BoxCollider>();
    // Remembered so the position queries still have a size if the collider is later gone.
    if (Engine::BoxCollider* box = trigger.get()) triggerSize_ = box->size();
    isAvailable_ = true;
}

// A missing source reports empty here and full in IsFull, so a transfer that tests either one has
// nothing to do.
bool ResourceExtractorBehavior::IsEmpty() const {
    const AbstractStorage* s = sourceStorage.get();
    return !s || s->IsEmpty();
}

bool ResourceExtractorBehavior::IsFull() const {
    const AbstractStorage* s = sourceStorage.get();
    return !s || s->IsFull();
}

// An entry outlives its coroutine, so being in the map is not enough: the coroutine's state must
// still exist and be neither finished nor stopped.
bool ResourceExtractorBehavior::HasRunningRoutine(const GameObject* object) const {
    auto it = routines_.find(object);
    if (it == routines_.end() || it->second.object.get() != object) return false;
    auto state = it->second.routine.lock();
    return state && !state->finished && !state->stopped;
}

// Returns null for an unknown object. The pointer refers into the map, so callers stop the entry
// first and erase it afterwards.
ResourceExtractorBehavior::Entry* ResourceExtractorBehavior::Find(const GameObject* object) {
    auto it = routines_.find(object);
    if (it == routines_.end()) return nullptr;
    if (it->second.object.get() != object) {  // a destroyed carrier's address, reused
        Stop(it->second);
        routines_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void ResourceExtractorBehavior::Stop(Entry& entry) {
    if (!entry.routine.expired()) StopCoroutine(entry.routine);
    entry.routine.reset();
}

// Callers first stop and erase an earlier entry for the object. Overwriting a running one would
// lose the handle needed to stop it, and two transfers would drain the same carrier.
void ResourceExtractorBehavior::StartFor(GameObject& object, EntityStorageBehavior& storage) {
    Entry& entry = routines_[&object];
    entry.object = &object;
    entry.routine = StartCoroutine(TransferRoutine(Engine::Handle<EntityStorageBehavior>(&storage)));
}

// Removes at most one record; OnTriggerEnter calls this before adding a worker, which keeps it to
// one record per worker.
void ResourceExtractorBehavior::ForgetWorker(const GameObject* object) {
    auto it = std::find_if(workersInside_.begin(), workersInside_.end(),
                           [object](const Engine::Handle<GameObject>& h) { return h.get() == object; });
    if (it != workersInside_.end()) workersInside_.erase(it);
}

// True when the object counts as newly arrived. With colliders A and B, entering A gives true and
// then B gives false; A entering again without an exit gives true and resets the list to A alone.
bool ResourceExtractorBehavior::AddContact(GameObject& object, Engine::Collider& collider) {
    Contacts& c = contacts_[&object];
    // Holds for a record just created and for one left by a destroyed object at the same address;
    // either way the collider list starts empty.
    if (c.object.get() != &object) {
        c.object = &object;
        c.colliders.clear();
    }
    const bool again = std::any_of(c.colliders.begin(), c.colliders.end(),
                                   [&collider](const auto& h) { return h.get() == &collider; });
    if (again) {
        // The contact was forgotten without an exit (deactivation, disabling): a fresh entry.
        c.colliders.assign(1, Engine::Handle<Engine::Collider>(&collider));
        return true;
    }
    // Destroyed or disabled colliders may never report an exit. Left in the list, they would make
    // a real arrival look like a second collider and no transfer would start.
    std::erase_if(c.colliders, [](const Engine::Handle<Engine::Collider>& h) {
        const Engine::Collider* other = h.get();
        return !other || !other->isActiveAndEnabled();
    });
    const bool first = c.colliders.empty();
    c.colliders.emplace_back(&collider);
    return first;
}

// True when no live collider of the object remains inside, and also for an unknown object, so the
// caller still cleans up after it.
bool ResourceExtractorBehavior::RemoveContact(const GameObject& object, const Engine::Collider& collider) {
    auto it = contacts_.find(&object);
    if (it == contacts_.end() || it->second.object.get() != &object) return true;
    auto& list = it->second.colliders;
    std::erase_if(list, [&collider](const Engine::Handle<Engine::Collider>& h) {
        const Engine::Collider* other = h.get();
        return !other || other == &collider || !other->isActiveAndEnabled();
    });
    if (!list.empty()) return false;
    contacts_.erase(it);
    return true;
}

// The layer selects where the storage comes from: the player's is looked up globally, a worker's
// through its carrier component, and other layers are tried as customers.
void ResourceExtractorBehavior::OnTriggerEnter(Engine::Collider& other) {
    GameObject& object = other.gameObject();
    if (!AddContact(object, other)) return;  // already inside through another collider

    EntityStorageBehavior* storage = nullptr;
    bool isWorker = false;
    const int layer = object.layer();
    if (layer == playerLayer) {
        storage = PlayerCarrier::Storage();
    } else if (layer == workerLayer) {
        isWorker = true;
        if (IStorageCarrier* worker = CarrierOf(object, IStorageCarrier::Kind::Worker))
            storage = worker->CarriedStorage();
        // The worker is recorded before the ban and resource checks below, so OccupiedBy can
        // report one that stands here without transferring.
        if (storage && PassesGate(storage->GetEntityType(), supportedEntities)) {
            ForgetWorker(&object);
            workersInside_.emplace_back(&object);
        }
    } else if (IStorageCarrier* customer = CarrierOf(object, IStorageCarrier::Kind::Customer)) {
        storage = customer->CarriedStorage();
    }
    // An object that carries nothing the zone knows (a stray collider) starts nothing.
    if (!storage || !IsStorageAvailable(*storage)) {
        // A worker with nothing to transfer does not occupy the zone, so the record made above or
        // on an earlier visit is dropped.
        if (isWorker) ForgetWorker(&object);
        return;
    }
    // The old routine is stopped before the remaining checks, so a carrier refused below is not
    // left with a transfer from its previous entry.
    if (Entry* entry = Find(&object)) {
        Stop(*entry);
        routines_.erase(&object);
    }
    if (!PassesGate(storage->GetEntityType(), supportedEntities)) return;
    const bool banned = std::any_of(bannedObjects_.begin(), bannedObjects_.end(),
                                    [&object](const Engine::Handle<GameObject>& h) { return h.get() == &object; });
    if (banned || !IsRequiredResourceCheckPassed(*storage)) return;
    StartFor(object, *storage);
}

void ResourceExtractorBehavior::OnTriggerExit(Engine::Collider& other) {
    GameObject& object = other.gameObject();
    if (!RemoveContact(object, other)) return;  // another collider of the carrier is still inside
    // Find also discards a stale entry at a reused address, so the routine stopped here belongs to
    // this object.
    if (Entry* entry = Find(&object)) {
        Stop(*entry);
        routines_.erase(&object);
    }
    if (CarrierOf(object, IStorageCarrier::Kind::Worker)) ForgetWorker(&object);
}

// Starts without a collider contact and skips the entity gate, the ban list and the resource
// check. Calling it again restarts the transfer; a customer without a storage just has its old one
// stopped.
void ResourceExtractorBehavior::AddCustomer(IStorageCarrier* customer) {
    if (!customer) return;
    EntityStorageBehavior* storage = customer->CarriedStorage();
    GameObject& object = customer->CarrierObject();
    if (Entry* entry = Find(&object)) {
        Stop(*entry);
        routines_.erase(&object);
    }
    if (storage) StartFor(object, *storage);
}

// The contact record stays behind; AddContact treats the same collider entering again as a fresh
// arrival.
void ResourceExtractorBehavior::OnCustomerDisabled(IStorageCarrier* customer) {
    if (!customer) return;
    GameObject& object = customer->CarrierObject();
    if (Entry* entry = Find(&object)) {
        Stop(*entry);
        routines_.erase(&object);
    }
}

// Does nothing for a worker not recorded as inside. The record is removed together with the
// routine so that OccupiedBy stops reporting a disabled worker.
void ResourceExtractorBehavior::OnWorkerDisabled(IStorageCarrier* worker) {
    if (!worker || !OccupiedBy(worker)) return;
    GameObject& object = worker->CarrierObject();
    ForgetWorker(&object);
    if (Entry* entry = Find(&object)) {
        Stop(*entry);
        routines_.erase(&object);
    }
}

bool ResourceExtractorBehavior::OccupiedBy(const IStorageCarrier* worker) const {
    if (!worker) return false;
    const GameObject* object = &worker->CarrierObject();
    return std::any_of(workersInside_.begin(), workersInside_.end(),
                       [object](const Engine::Handle<GameObject>& h) { return h.get() == object; });
}

// The ban is consulted on trigger entry, so a transfer already running goes on. Duplicates are
// kept: an object added twice needs two removals.
void ResourceExtractorBehavior::AddBannedObject(GameObject* object) { bannedObjects_.emplace_back(object); }

void ResourceExtractorBehavior::RemoveBannedObject(GameObject* object) {
    auto it = std::find_if(bannedObjects_.begin(), bannedObjects_.end(),
                           [object](const Engine::Handle<GameObject>& h) { return h.get() == object; });
    if (it != bannedObjects_.end()) bannedObjects_.erase(it);
}

void ResourceExtractorBehavior::Clear() {
    // Entries stay in the map with an empty routine, which keeps this loop's iteration valid;
    // HasRunningRoutine then reports false for them. Contacts and recorded workers are untouched.
    for (auto& [object, entry] : routines_) Stop(entry);
}

void ResourceExtractorBehavior::PrintDebugData() const {
    Engine::Debug::Log("Routines: {}, workers inside: {}", routines_.size(), workersInside_.size());
}

// Compares x and z against a rectangle along the world axes, edges included, and ignores height.
// For a 4 by 2 zone at the origin, (2, 9, -1) is inside and (2.1, 0, 0) is not.
bool ResourceExtractorBehavior::IsPointInside(const Vector3& point) const {
    const Vector3 p = transform().position();
    const Engine::BoxCollider* box = trigger.get();
    const Vector3 size = box ? box->size() : triggerSize_;
    return point.x >= p.x - size.x / 2 && point.x <= p.x + size.x / 2 && point.z >= p.z - size.z / 2 &&
           point.z <= p.z + size.z / 2;
}

// Offsets run along the zone's right and forward axes, so the sampled area turns with it. A width
// of 4 draws x between -2 and 2. An override replaces the trigger's size and adds dropZoneCenter
// in world axes.
Vector3 ResourceExtractorBehavior::GetRandomPosition() const {
    const Engine::Transform& t = transform();
    if (overrideDropZone) {
        const float x = Engine::Random::Range(-dropZoneSize.x / 2, dropZoneSize.x / 2);
        const float z = Engine::Random::Range(-dropZoneSize.z / 2, dropZoneSize.z / 2);
        return t.position() + dropZoneCenter + t.right() * x + t.forward() * z;
    }
    const Engine::BoxCollider* box = trigger.get();
    const Vector3 size = box ? box->size() : triggerSize_;
    const float x = Engine::Random::Range(-size.x / 2, size.x / 2);
    const float z = Engine::Random::Range(-size.z / 2, size.z / 2);
    return t.position() + t.right() * x + t.forward() * z;
}

// IsPointInside and GetRandomPosition read the collider's size on each call, so they follow a new
// size at once. Without a collider this does nothing.
void ResourceExtractorBehavior::ConfigureColliderSize(const Vector3& size, const Vector3& center) {
    if (Engine::BoxCollider* box = trigger.get()) {
        box->SetSize(size);
        box->SetCenter(center);
    }
}

void ResourceExtractorBehavior::InvokeOnExtracted(ResourceBehavior* item) {
    if (!OnResourceExtracted.Empty()) OnResourceExtracted.Invoke(item);
}

// Registers the configured settings; routines, contacts, workers inside and bans are run-time
// state and are left out.
void ResourceExtractorBehavior::Reflect(Engine::TypeBuilder<ResourceExtractorBehavior>& t) {
    t.Field("supportedEntities", &ResourceExtractorBehavior::supportedEntities)
        .Field("trigger", &ResourceExtractorBehavior::trigger)
        .Field("overrideDropZone", &ResourceExtractorBehavior::overrideDropZone)
        .Field("dropZoneCenter", &ResourceExtractorBehavior::dropZoneCenter)
        .Field("dropZoneSize", &ResourceExtractorBehavior::dropZoneSize)
        .Field("sourceStorage", &ResourceExtractorBehavior::sourceStorage);
}

}  // namespace Orvane::Kelporia
