#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"

namespace Engine {
namespace {

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Destroy marks only the object it was called on; its children go with it.
bool Doomed(const Collider& c) {
    if (c.IsDestroyPending()) return true;
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyPending()) return true;
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}

bool PhysicsWorld::ConfigureFromData(World& world, std::string& error) {
    const std::string path = AssetDatabase::Of(world).PathOf(AssetKind::Data, "PhysicsSettings");
    if (path.empty()) return true;
    auto settings = PhysicsSettings::LoadFile(path, error);
    if (!settings) return false;
    world.physics().Configure(std::move(*settings));
    return true;
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) {
        c->physics_ = nullptr;
        c->slot_ = -1;
    }
}

void PhysicsWorld::Register(Collider& c) {
    if (c.physics_ == this) return;
    if (c.physics_) c.physics_->Unregister(c);
    c.physics_ = this;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.physics_ != this) return;
    const auto slot = static_cast<std::size_t>(c.slot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = static_cast<int>(slot);
    colliders_.pop_back();
    c.physics_ = nullptr;
    c.slot_ = -1;
    ++c.generation_;
    std::erase_if(contacts_, [&](const Contact& k) { return k.a == &c || k.b == &c; });
}

// A collider (or its object) queued for destruction leaves physics now, without an exit, so
// the fixed steps left in this frame neither enter nor exit with it.
void PhysicsWorld::ForgetDestroyed() {
    // Nothing marked: no need to climb every collider's parents each step.
    if (!world_.destroysPending()) return;
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        Collider* c = colliders_[i];
        if (Doomed(*c)) Unregister(*c);
    }
}

bool PhysicsWorld::LayerUsable(Collider& c) {
    const int layer = c.gameObject().layer();
    if (layer >= 0 && layer < PhysicsSettings::kLayerCount) return true;
    if (!c.layerWarned_) {
        c.layerWarned_ = true;
        Debug::LogError("Collider of '{}' is on layer {}, which is not 0 to 31; it meets nothing.", c.GetName(), layer);
    }
    return false;
}

void PhysicsWorld::Step() {
    if (stepping_) return;
    stepping_ = true;
    ForgetDestroyed();

    const std::size_t n = colliders_.size();
    shapes_.resize(n);
    entries_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        shapes_[i] = colliders_[i]->worldShape();
        entries_[i] = {shapes_[i].Aabb(), colliders_[i]->isTrigger()};
    }
    broadPhase_.FindPairs(entries_, candidates_);

    current_.clear();
    for (const auto& [i, j] : candidates_) {
        Collider* a = colliders_[i];
        Collider* b = colliders_[j];
        GameObject& ga = a->gameObject();
        GameObject& gb = b->gameObject();
        if (&ga == &gb) continue;  // an object's own colliders never touch each other
        if (!LayerUsable(*a) || !LayerUsable(*b)) continue;
        if (!settings_.LayersCollide(ga.layer(), gb.layer())) continue;
        if (!Overlaps(shapes_[i], shapes_[j])) continue;
        if (a->id_ > b->id_) std::swap(a, b);
        current_.push_back({PairKey(a->id_, b->id_), a, b});
    }
    std::sort(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

    // Both lists are sorted: one merge gives the pairs that ended and the ones that began.
    exits_.clear();
    enters_.clear();
    auto event = [](const Contact& k) { return Event{k.a, k.b, k.a->generation_, k.b->generation_}; };
    std::size_t o = 0;
    std::size_t c = 0;
    while (o < contacts_.size() || c < current_.size()) {
        if (c == current_.size() || (o < contacts_.size() && contacts_[o].key < current_[c].key)) {
            exits_.push_back(event(contacts_[o++]));
        } else if (o == contacts_.size() || current_[c].key < contacts_[o].key) {
            enters_.push_back(event(current_[c++]));
        } else {
            ++o;
            ++c;
        }
    }
    contacts_.swap(current_);

    // Hooks may move, deactivate or destroy anything; each call checks that its pair is still live.
    for (const Event& e : exits_) Dispatch(e, false);
    for (const Event& e : enters_) Dispatch(e, true);
    stepping_ = false;
}

bool PhysicsWorld::StillValid(const Event& e) const {
    return e.a->physics_ == this && e.b->physics_ == this && e.a->generation_ == e.generationA &&
           e.b->generation_ == e.generationB;
}

void PhysicsWorld::Dispatch(const Event& e, bool enter) {
    // The trigger's side hears first; of two triggers, the older collider's side.
    const bool aFirst = e.a->isTrigger() || !e.b->isTrigger();
    Collider& first = aFirst ? *e.a : *e.b;
    Collider& second = aFirst ? *e.b : *e.a;
    Deliver(e, first, second, enter);
    Deliver(e, second, first, enter);
}

// Every behaviour of the object hears the contact, enabled or not, so that a behaviour can be
// switched on by what touches it; one that is being destroyed does not.
void PhysicsWorld::Deliver(const Event& e, Collider& self, Collider& other, bool enter) {
    for (Behaviour* b : self.gameObject().GetComponents<Behaviour>()) {
        if (!StillValid(e)) return;
        if (b->IsDestroyPending()) continue;
        if (enter)
            Fault::Guard("OnTriggerEnter", b, [&] { b->OnTriggerEnter(other); });
        else
            Fault::Guard("OnTriggerExit", b, [&] { b->OnTriggerExit(other); });
    }
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                std::uint32_t layerMask, bool includeTriggers) const {
    std::vector<Collider*> results;
    OverlapBox(center, halfExtents, results, layerMask, includeTriggers);
    return results;
}

void PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                              std::uint32_t layerMask, bool includeTriggers) const {
    results.clear();
    const WorldShape query = WorldShape::AxisBox(center, halfExtents);
    const Bounds queryBox = query.Aabb();
    for (Collider* c : colliders_) {
        if (c->isTrigger() && !includeTriggers) continue;
        if (Doomed(*c)) continue;
        if (!(LayerMask::Bit(c->gameObject().layer()) & layerMask)) continue;
        const WorldShape shape = c->worldShape();
        if (!shape.Aabb().Intersects(queryBox)) continue;
        if (Overlaps(query, shape)) results.push_back(c);
    }
    std::sort(results.begin(), results.end(), [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
}

}  // namespace Engine
