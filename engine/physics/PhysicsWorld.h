#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class World;
class Collider;

// Trigger contacts and overlap queries of one world.
//
// Every fixed step measures the registered colliders (enabled, on objects active in the
// hierarchy), finds the pairs whose layers meet and which overlap with a trigger on at least
// one side, and compares them with the pairs of the step before: a new pair calls
// OnTriggerEnter, a pair that no longer overlaps calls OnTriggerExit, on every behaviour of
// both objects. A collider that leaves physics (deactivated, disabled, destroyed) takes its
// pairs with it without an exit, so coming back inside a trigger enters again.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);  // one per world, made by the world
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Computes the contacts for one fixed step and calls the enter and exit hooks.
    void Step();

    // The registered colliders on the layers of `layerMask` that overlap the world-aligned box,
    // ordered by creation; triggers only when asked. Positions are read now, not at the last step.
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      std::uint32_t layerMask = LayerMask::Everything,
                                      bool includeTriggers = true) const;
    // The same into a caller's list (cleared first), for callers that query every frame.
    void OverlapBox(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                    std::uint32_t layerMask = LayerMask::Everything, bool includeTriggers = true) const;

    const PhysicsSettings& settings() const { return settings_; }
    // New layers and matrix; pairs whose layers no longer meet end with an exit at the next step.
    void Configure(PhysicsSettings settings) { settings_ = std::move(settings); }
    // Takes the game's layers, tags and matrix from the data asset "PhysicsSettings" of `world`,
    // as the game does before its first scene; without that asset the defaults stay. False, with
    // `error`, when it does not parse.
    static bool ConfigureFromData(World& world, std::string& error);

    std::size_t colliderCount() const { return colliders_.size(); }
    // Pairs in contact after the last step.
    std::size_t contactCount() const { return contacts_.size(); }

    // Used by Collider when it enters or leaves physics.
    void Register(Collider& c);
    void Unregister(Collider& c);

private:
    struct Contact {
        std::uint64_t key;  // lower collider id in the high half, higher id in the low half
        Collider* a;        // the collider with the lower id
        Collider* b;
    };
    struct Event {
        Collider* a;
        Collider* b;
        std::uint32_t generationA;
        std::uint32_t generationB;
    };

    void ForgetDestroyed();
    bool LayerUsable(Collider& c);
    bool StillValid(const Event& e) const;
    void Dispatch(const Event& e, bool enter);
    void Deliver(const Event& e, Collider& self, Collider& other, bool enter);

    World& world_;
    PhysicsSettings settings_;
    std::vector<Collider*> colliders_;  // registered, in no particular order
    std::vector<Contact> contacts_;     // sorted by key

    // Per-step scratch, kept so that a step does not allocate once it has warmed up.
    std::vector<WorldShape> shapes_;
    std::vector<BroadPhase::Entry> entries_;
    std::vector<BroadPhase::Pair> candidates_;
    std::vector<Contact> current_;
    std::vector<Event> exits_;
    std::vector<Event> enters_;
    BroadPhase broadPhase_;
    bool stepping_ = false;  // a hook that asks for a step during the step is ignored
};

}  // namespace Engine
