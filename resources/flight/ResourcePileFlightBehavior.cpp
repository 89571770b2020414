/*
 * Moves resource items along curved paths into storage slots, doing the placement maths on worker
 * threads. Each Update merges queued flights, advances them all, lands the overdue ones and writes
 * plain inputs that jobs start reading part by part; LateUpdate waits for those parts and writes
 * the results to the item transforms. While parts run or a list is being walked, Busy() holds and
 * the case list keeps its positions, because inputs, results and cases share one index. Calls made
 * in that time only mark cases or queue new ones, and CompleteAndApply settles both.
 */
#include "resources/flight/ResourcePileFlightBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"

namespace Orvane::Kelporia {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

using FlightDataLayout = ResourcePileFlightBehavior::FlightData;
// key1 starts at byte 52, so its w lies at 52 + 12 = 64, the first byte of the second line.
// WriteFrameLine writes 64 bytes from there in one sweep and relies on these offsets.
static_assert(offsetof(FlightDataLayout, key1) == 52 && offsetof(FlightDataLayout, storagePosition) == 68 &&
                  offsetof(FlightDataLayout, storageRotation) == 80 && offsetof(FlightDataLayout, adjustedLocalPos) == 96 &&
                  offsetof(FlightDataLayout, adjustedLocalRotation) == 108 && sizeof(FlightDataLayout) == 128,
              "a flight's per-frame values fill the second line of its input");
// The constructor takes w first but memory holds it last; WriteFrameLine copies quaternions float
// by float in memory order.
static_assert(offsetof(Engine::Quaternion, x) == 0 && offsetof(Engine::Quaternion, w) == 12,
              "quaternions are stored x, y, z, w");

// The service that woke last; OnDestroy resets it only if it still points to the one going away.
Engine::Handle<ResourcePileFlightBehavior> ResourcePileFlightBehavior::instance_;
// Plain pointers that Forget walks, so a service has to leave the list before its memory goes.
std::vector<ResourcePileFlightBehavior*> ResourcePileFlightBehavior::services_;

namespace {

// Spherical interpolation along the shorter arc; nearly equal rotations blend linearly.
Quaternion SlerpShortest(const Quaternion& a, Quaternion b, float t) {
    // The dot product is the cosine of the angle between the two as 4D vectors. A negative one
    // means b lies on the far side, and since -b is the same rotation, flipping it gives the
    // shorter way round.
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
        b = -b;
        d = -d;
    }
    // Near 1 the sine divided by below approaches zero, and rounding could push d above 1, where
    // acos has no result.
    if (d >= 0.9995f) return glm::normalize(a + (b - a) * t);
    const float theta0 = std::acos(d);
    const float theta = theta0 * t;
    const float sinTheta = std::sin(theta);
    const float sinTheta0 = std::sin(theta0);
    // With d = 0.5 and t = 0.5, theta0 is 60 degrees and theta 30: s1 = 0.5 / 0.866 = 0.577 and s0
    // = 0.866 - 0.5 * 0.577 = 0.577, an even blend.
    const float s1 = sinTheta / sinTheta0;
    const float s0 = std::cos(theta) - d * s1;
    return a * s0 + b * s1;
}

}  // namespace

// A quadratic Bezier point by repeated linear blending. Execute blends two of these, over p0 to p2
// and p1 to p3, which gives the cubic curve through all four control points.
Vector3 ResourcePileFlightBehavior::ItemsFlightJob::Quadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    const Vector3 ab = a + (b - a) * t;
    const Vector3 bc = b + (c - b) * t;
    return ab + (bc - ab) * t;
}

// Runs on worker threads: it reads one input, writes the result of the same index and touches no
// engine object, so indexes can run in any order.
void ResourcePileFlightBehavior::ItemsFlightJob::Execute(std::size_t index) const {
    const FlightData& d = *reinterpret_cast<const FlightData*>(reinterpret_cast<const char*>(info) + index * stride);
    const float elapsed = d.key1.w, duration = d.key2.w;
    // A duration of zero counts as finished, which avoids the division and puts the item at the
    // target.
    const float p = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    // Cosine easing, slow at both ends: p = 0.25 gives 0.146, 0.5 gives 0.5 and 1 gives 1.
    const float eased = (1 - std::cos(3.1415927f * p)) * 0.5f;

    const Quaternion& r = d.storageRotation;
    // The target comes from this frame's storage placement, so the path bends after a storage that
    // moves or turns, while the start point stays fixed in the world.
    const Vector3 target = d.storagePosition + r * d.adjustedLocalPos;
    const Vector3 p0 = d.startPosition;
    const Vector3 p1 = p0 + r * Vector3(d.key1);
    const Vector3 p2 = target + r * Vector3(d.key2);
    const Vector3& p3 = target;
    const Vector3 a = Quadratic(p0, p1, p2, eased);
    const Vector3 b = Quadratic(p1, p2, p3, eased);

    ResultData& out = resultInfo[index];
    out.position = Vector4(a + (b - a) * eased, eased);
    out.rotation = SlerpShortest(d.startRotation, r * d.adjustedLocalRotation, eased);
}

ResourcePileFlightBehavior::~ResourcePileFlightBehavior() { std::erase(services_, this); }

void ResourcePileFlightBehavior::Awake() {
    instance_ = this;
    services_.push_back(this);
}

void ResourcePileFlightBehavior::OnDisable() {
    // Late update will not come for a disabled service: finish the open window now.
    CompleteAndApply(true);
}

// The parts hold raw pointers into info_ and results_, so they have to be completed before those
// arrays are freed.
void ResourcePileFlightBehavior::OnDestroy() {
    CompleteAndApply(true);
    std::erase(services_, this);
    if (instance_.get() == this) instance_.reset();
}

// OnStored comes last, so the game code it runs finds the item already parented and placed. It
// runs only when storage.Shmiak() returns true.
void ResourcePileFlightBehavior::Land(StorageBehavior& storage, Slot& slot, ResourceBehavior& item) {
    Engine::Transform& t = item.transform();
    t.SetParent(&storage.transform(), false);
    t.SetLocalPosition(slot.adjustedLocalPos);
    t.SetLocalRotation(slot.adjustedLocalRotation);
    t.SetLocalScale(Vector3(1.0f));
    slot.isStill = false;
    if (storage.Shmiak()) Engine::Fault::Guard("the landing of an item in", &storage, [&] { item.OnStored(); });
}

void ResourcePileFlightBehavior::Fly(StorageBehavior* storage, const SlotRef& slot) {
    if (!slot) return;
    ResourceBehavior* item = slot->item.get();
    if (!Engine::IsAlive(storage)) {
        if (item) item->gameObject().SetActive(false);
        return;
    }
    if (!item) return;

    // Null data gives speed 0 and so takes the landing branch, which is why data is used without a
    // check further down.
    const ResourcePileData* data = storage->Data();
    Engine::Transform& st = storage->transform();
    const Vector3 target = st.position() + st.rotation() * slot->adjustedLocalPos;
    Engine::Transform& it = item->transform();
    const float speed = data ? data->speed : 0.0f;
    // Distance over speed: 6 units at speed 3 take 2 seconds. The negated test below also catches
    // a speed that is not a number.
    const float duration = speed > 0 ? glm::length(it.position() - target) / speed : 0.0f;
    if (!(speed > 0) || !std::isfinite(duration)) {
        Land(*storage, *slot, *item);
        return;
    }

    ItemFlightCase c;
    c.storage = storage;
    c.slot = slot;
    c.item = item;
    c.itemTransform = &it;
    // The control offsets are drawn once per flight, so items bound for the same storage can take
    // different curves. The w parts carry elapsed and total seconds.
    c.data.key1 = Vector4(data->key1.RandomBetween(), 0.0f);
    c.data.key2 = Vector4(data->key2.RandomBetween(), duration);
    c.duration = duration;
    c.data.startPosition = it.position();
    c.data.startRotation = it.rotation();
    (Busy() ? newFlightCases : flightCases).push_back(std::move(c));
}

bool ResourcePileFlightBehavior::Has(const Slot* slot) const {
    for (const auto* list : {&flightCases, &newFlightCases})
        for (const ItemFlightCase& c : *list)
            if (c.slot.get() == slot) return true;
    return false;
}

// Searches the running flights before the queued ones. The returned pointer holds only until
// either list changes, and owner is written only on a match.
ResourcePileFlightBehavior::ItemFlightCase* ResourcePileFlightBehavior::FindLive(const Slot* slot,
                                                                                 std::vector<ItemFlightCase>** owner) {
    // A case already cancelled is passed over, so that a later flight into the same slot is the
    // one a second removal reaches.
    for (auto* list : {&flightCases, &newFlightCases}) {
        for (ItemFlightCase& c : *list) {
            if (c.slot.get() == slot && !c.removeMark) {
                if (owner) *owner = list;
                return &c;
            }
        }
    }
    return nullptr;
}

void ResourcePileFlightBehavior::Remove(const Slot* slot) {
    std::vector<ItemFlightCase>* list = nullptr;
    ItemFlightCase* c = FindLive(slot, &list);
    if (!c) return;
    if (Busy()) {
        c->removeMark = true;
        isMarked = true;
        return;
    }
    // Later cases move down by one; AdvanceAndFill sees that their inputIndex no longer fits and
    // rewrites their inputs.
    list->erase(list->begin() + (c - list->data()));
}

void ResourcePileFlightBehavior::ChangeItem(const Slot* slot) {
    ItemFlightCase* c = FindLive(slot, nullptr);
    if (!c) return;
    c->item = slot->item;
    // Inside the window the results go to the new item.
    ResourceBehavior* item = c->item.get();
    // A null transform makes the next AdvanceAndFill drop the case.
    c->itemTransform = item ? &item->transform() : nullptr;
}

// Marks first and unlinks afterwards, so one loop serves both situations: inside the window the
// marks wait for CompleteAndApply, outside it the cases go at once.
void ResourcePileFlightBehavior::Clear(StorageBehavior* storage) {
    if (!storage) return;
    for (auto* list : {&flightCases, &newFlightCases}) {
        for (ItemFlightCase& c : *list) {
            if (c.removeMark || c.storage.get() != storage) continue;
            if (ResourceBehavior* item = c.item.get()) {
                Engine::Transform& t = item->transform();
                // The item leaves the storage's hierarchy before it is switched off, and its scale
                // returns to 1 for its next use.
                t.SetParent(PoolManager::ObjectsContainerTransform(), true);
                t.SetLocalScale(Vector3(1.0f));
                item->gameObject().SetActive(false);
            }
            c.removeMark = true;
        }
    }
    if (Busy()) {
        isMarked = true;
        return;
    }
    for (auto* list : {&flightCases, &newFlightCases})
        std::erase_if(*list, [](const ItemFlightCase& c) { return c.removeMark; });
}

void ResourcePileFlightBehavior::Forget(const ResourceBehavior* item) {
    if (!item) return;
    for (ResourcePileFlightBehavior* service : services_) service->ForgetHere(&item->transform());
}

// Matches on the cached transform pointer and also visits cases already marked, since those still
// hold it. Clearing the pointer keeps CompleteAndApply from writing to the item.
void ResourcePileFlightBehavior::ForgetHere(const Engine::Transform* itemTransform) {
    for (auto* list : {&flightCases, &newFlightCases}) {
        for (ItemFlightCase& c : *list) {
            if (c.itemTransform != itemTransform) continue;
            c.itemTransform = nullptr;
            c.removeMark = true;
        }
    }
    if (Busy()) {
        isMarked = true;
        return;
    }
    for (auto* list : {&flightCases, &newFlightCases})
        std::erase_if(*list, [](const ItemFlightCase& c) { return c.removeMark; });
}

// Appends the queued flights behind the running ones in the order they were asked for; those
// cancelled while waiting are dropped here.
void ResourcePileFlightBehavior::MergeNewCases() {
    for (ItemFlightCase& c : newFlightCases)
        if (!c.removeMark) flightCases.push_back(std::move(c));
    newFlightCases.clear();
}

namespace {

// This frame's values of a flight fill the second line of its input. The workers read that line
// and the main thread never does again this frame, so on x86 it is written past the main
// thread's cache: no fetching the line back from the worker that read it last frame.
void WriteFrameLine(ResourcePileFlightBehavior::FlightData& in, float elapsed, const Vector3& storagePosition,
                    const Quaternion& storageRotation, const StorageBehavior::Slot& slot) {
    const Vector3& p = slot.adjustedLocalPos;
    const Quaternion& q = slot.adjustedLocalRotation;
    // The order has to follow the fields from key1.w to adjustedLocalRotation. Those are 15
    // floats; the last zero fills the padding up to byte 128.
    alignas(16) const float line[16] = {elapsed,           storagePosition.x, storagePosition.y, storagePosition.z,
                                        storageRotation.x, storageRotation.y, storageRotation.z, storageRotation.w,
                                        p.x,               p.y,               p.z,               q.x,
                                        q.y,               q.z,               q.w,               0.0f};
#if defined(__SSE2__)
    // Streaming stores need a 16-byte aligned address, which the 64-byte alignment of FlightData
    // and the offset of 64 provide.
    float* out = &in.key1.w;
    for (int k = 0; k < 16; k += 4) _mm_stream_ps(out + k, _mm_load_ps(line + k));
#else
    std::memcpy(&in.key1.w, line, sizeof line);
#endif
}

}  // namespace

std::size_t ResourcePileFlightBehavior::AdvanceAndFill(float dt) {
    // Landing runs game code that may call back into this service. With this flag set, Fly queues
    // and Remove only marks, so flightCases neither grows nor shrinks during the loop.
    walking_ = true;
    const std::size_t n = flightCases.size();
    // Growing happens before the first part starts, as a later resize would move the arrays the
    // workers are using.
    if (info_.size() < n) info_.resize(n);
    if (results_.size() < n) results_.resize(n);
    job.info = info_.data();
    job.resultInfo = results_.data();
    handles_.clear();
    partEnds_.clear();
    std::size_t partStart = 0;
    std::size_t kept = 0;
    // Each storage's placement is read once a walk, whatever order its cases come in.
    ++walk_;
    for (std::size_t i = 0; i < n; ++i) {
        // The walk is bound by memory: fetch a later case's slot while this one is worked on.
        if (i + kPrefetch < n) __builtin_prefetch(flightCases[i + kPrefetch].slot.get());
        ItemFlightCase& c = flightCases[i];
        // Skipping a case without counting it in kept is what drops it: the compaction overwrites
        // it or the final erase cuts it off.
        if (c.removeMark || !c.itemTransform) continue;
        StorageBehavior* storage = c.storage.get();
        if (!storage) {
            // Nothing left to land in: the item goes back to its pool.
            if (ResourceBehavior* item = c.item.get()) item->gameObject().SetActive(false);
            continue;
        }
        const float elapsed = c.elapsed + dt;
        // With a duration of 0.5 and steps of 0.2, elapsed runs 0.2, 0.4, 0.6 and the third step
        // lands. Exactly 0.5 still flies one frame, at the target.
        if (elapsed > c.duration) {
            // The landing works from a local, so whatever the game code marks in the list does not
            // change it halfway.
            ItemFlightCase landing = std::move(c);
            ResourceBehavior* item = landing.item.get();
            // If the slot has been given another item or emptied meanwhile, the flight ends
            // without a landing.
            if (item && landing.slot->item.get() == item) Land(*storage, *landing.slot, *item);
            ++walk_;  // the landing ran game code, which may move things
            continue;
        }
        c.elapsed = elapsed;
        FlightData& in = info_[kept];
        // If case 1 of three lands, case 2 moves to index 1. Its inputIndex is still 2, so the
        // whole input is copied to info_[1]; on later frames there only the second line is
        // written.
        if (c.inputIndex != kept) {
            // New here (a new flight, or moved down the list): its start values too.
            in = c.data;
            c.inputIndex = static_cast<std::uint32_t>(kept);
        }
        StorageBehavior::FlightPlacement& placement = storage->flightPlacement_;
        // The placement is cached on the storage under the walk number, so many flights into one
        // storage read its transform once. A landing raises the number and forces a fresh read.
        if (placement.walk != walk_) {
            const Engine::Transform& st = storage->transform();
            placement = {walk_, st.position(), st.rotation()};
        }
        WriteFrameLine(in, elapsed, placement.position, placement.rotation, *c.slot);
        // kept never passes i, so this overwrites only cases already dealt with, and the order
        // stays.
        if (kept != i) flightCases[kept] = std::move(c);
        ++kept;
        // 1100 kept flights give parts ending at 512 and 1024 here, and the last 76 start after
        // the loop.
        if (kept - partStart == kPartSize) {
            StartPart(partStart, kept);
            partStart = kept;
        }
    }
    if (kept > partStart) StartPart(partStart, kept);
    flightCases.erase(flightCases.begin() + static_cast<std::ptrdiff_t>(kept), flightCases.end());
    walking_ = false;
    return kept;
}

void ResourcePileFlightBehavior::StartPart(std::size_t begin, std::size_t end) {
#if defined(__SSE2__)
    _mm_sfence();  // the streamed input is visible before the workers start
#endif
    // The job struct is captured by value. Ranges count from the start of the part: for begin =
    // 512, the range 32 to 64 covers inputs 544 to 575.
    handles_.push_back(Engine::Jobs::Schedule(end - begin, kBatchSize, [j = job, begin](std::size_t b, std::size_t e) {
        for (std::size_t i = begin + b; i < begin + e; ++i) j.Execute(i);
    }));
    partEnds_.push_back(end);
}

void ResourcePileFlightBehavior::Update() {
    // When a walk keeps no flight, CompleteAndApply returns early, so flights queued by landing
    // code are picked up here.
    MergeNewCases();
    if (flightCases.empty()) return;
    scheduled_ = AdvanceAndFill(Engine::Time::deltaTime());
    isFlying_ = scheduled_ > 0;
}

void ResourcePileFlightBehavior::CompleteAndApply(bool checkItems) {
    if (!isFlying_) return;
    // Cleared before any callback, so a nested call, such as from a callback that disables this
    // service, returns at once. walking_ keeps Busy() true meanwhile.
    isFlying_ = false;
    walking_ = true;
    const std::size_t n = std::min(flightCases.size(), scheduled_);
    std::size_t i = 0;
    Engine::Transform::ParentSpace space;  // items in flight mostly share a few parents
    for (std::size_t part = 0; part < handles_.size(); ++part) {
        handles_[part].Complete();  // the later parts go on while this one is applied
        const std::size_t end = std::min(n, partEnds_[part]);
        for (; i < end; ++i) {
            if (i + kPrefetch < end) __builtin_prefetch(flightCases[i + kPrefetch].itemTransform, 1);
            ItemFlightCase& c = flightCases[i];
            const ResultData& r = results_[i];
            // Eased progress passes 0.9 at about 79.5 percent of the time, so a 2 second flight
            // notifies after roughly 1.59 seconds, and only once.
            if (r.position.w > 0.9f && !c.notified) {
                c.notified = true;
                if (StorageBehavior* s = c.storage.get())
                    Engine::Fault::Guard("the flight of an item into", s, [s] { s->OnFlightFinished(); });
            }
            // Tested after the callback, which may itself have cancelled this flight or cleared
            // its transform.
            if (c.removeMark) continue;
            Engine::Transform* t = c.itemTransform;
            // The job's rotations are of unit length already.
            if (t && (!checkItems || c.item)) t->SetPositionAndNormalizedRotation(Vector3(r.position), r.rotation, space);
        }
    }
    handles_.clear();
    walking_ = false;
    // Unlinking waits until the loop is over, because results are matched to cases by index.
    if (isMarked) {
        std::erase_if(flightCases, [](const ItemFlightCase& c) { return c.removeMark; });
        isMarked = false;
    }
    MergeNewCases();
}

void ResourcePileFlightBehavior::LateUpdate() { CompleteAndApply(false); }

void ResourcePileFlightBehavior::Reflect(Engine::TypeBuilder<ResourcePileFlightBehavior>&) {}

}  // namespace Orvane::Kelporia
