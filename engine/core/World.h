#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Time.h"

namespace Engine {

class PhysicsWorld;
class SceneManager;
class Clock;
struct Scene;
struct RoutineState;

// Where optional engine services plug into the frame (see FrameLoop::RunFrame for the order).
enum class FramePhase {
    PlatformEvents,  // 1: pointer, keys, focus, quit
    SceneLoads,      // 2: after scene loads advanced
    BeforeFixed,     // 3: before the fixed steps of this frame
    AfterUpdate,     // 5: after every update hook
    Animation,       // 7: animators advance and fire clip events
    Render,          // 9: after deferred destruction
    Count
};

// The behaviours that receive one hook, in the order they became eligible. Removal leaves a
// hole that is compacted after the walk, so adding and removing during a walk is safe.
struct HookList {
    int slot = 0;
    std::vector<Behaviour*> items;
    bool dirty = false;
    int walking = 0;

    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    void Compact();
    template <class F>
    void Walk(F&& f) {
        ++walking;
        const std::size_t n = items.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Behaviour* b = items[i]) f(b);
        if (--walking == 0) Compact();
    }
    std::size_t LiveCount() const;
};

// Owns every object of a run: the hierarchy, the hook lists, time, physics, scenes and
// routines. Tests make one per test; the game makes one for the process.
class World {
public:
    explicit World(Clock* clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // A new active object in the active scene (or under `parent`).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Deferred to the end of the frame; takes the children; disable then destroy hooks run.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Runs the deferred destruction now (the frame loop calls it in step 9).
    void FlushDestroyed();
    // Whether some object or component may be waiting to be destroyed: one is queued, or the
    // queue is being worked through. False means nothing is marked for destruction.
    bool destroysPending() const {
        return flushing_ > 0 || !destroyQueue_.empty() || !destroyComponentQueue_.empty();
    }

    // Suspends creation and enable hooks while a scene or template is being built, so that
    // every field is set before any hook runs; ActivateBuilt then runs them in order.
    void SuspendActivation() { ++suspended_; }
    void ResumeActivation() { --suspended_; }
    bool activationSuspended() const { return suspended_ > 0; }
    void ActivateBuilt(const std::vector<GameObject*>& roots);

    // Lookups over every living object, in creation order.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects_) {
            if (!go || go->destroyPending_ || (!includeInactive && !go->activeInHierarchy_)) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects_) {
            if (!go || go->destroyPending_ || (!includeInactive && !go->activeInHierarchy_)) continue;
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    std::size_t ObjectCount() const { return objectCount_; }
    // Grows whenever an object may have become inactive (its own flag cleared, leaving the
    // active hierarchy, a destroy call). A cache of "these objects are active" stays valid
    // while it is unchanged.
    std::uint64_t deactivations() const { return deactivations_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes: the active scene receives new objects; the persistent one survives loads.
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* persistentScene() const { return persistentScene_.get(); }
    void DontDestroyOnLoad(GameObject* go);
    void MoveToScene(GameObject* root, Scene* scene);
    SceneManager& scenes() { return *scenes_; }
    PhysicsWorld& physics() { return *physics_; }

    // Focus changes and quitting reach every enabled behaviour's focus hooks.
    void RaiseFocus(bool focused);
    void RaisePause(bool paused);
    void RaiseQuit();

    // Optional engine services called at their place in the frame.
    int AddPhaseHandler(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHandler(int id);
    void RunPhase(FramePhase phase);

    // Per-world engine services (animation system, render state, navigation ...), created on
    // first use and destroyed after every object, so components may unregister in destructors.
    template <class T>
    T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::make_shared<T>(*this);
        T& ref = *owned;
        serviceOrder_.push_back(owned);
        services_.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    Clock& clock() { return *clock_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // Routines owned by behaviours; resumed in step 6.
    std::vector<std::shared_ptr<RoutineState>>& routines() { return routines_; }
    void StopRoutinesOf(Behaviour* owner);
    void ResumeRoutines();

    // Hook lists, walked by the frame loop. Index: 0 update, 1 late, 2 fixed, 3 focus.
    HookList& list(int hook, bool early) { return early ? early_[hook] : normal_[hook]; }
    void RunStarts();
    // Calls f(b) for every listed behaviour of hook `hook`, early ones first.
    template <class F>
    void WalkHook(int hook, F&& f) {
        early_[hook].Walk(f);
        normal_[hook].Walk(f);
    }

    // Engine internals used by GameObject, Behaviour and Transform.
    void OnComponentAttached(GameObject& go, Component& c);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void OnActiveChanged(GameObject& go);
    void OnParentChanged(GameObject& go);

private:
    void SetActiveInHierarchy(GameObject& go, bool active);
    void Awaken(Component& c);
    void MakeLive(Behaviour& b);
    void MakeDead(Behaviour& b);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void CallDestroyHooks(GameObject& go);
    void DeleteObject(GameObject& go);
    bool ShouldBeLive(const Behaviour& b) const;

    static World* current_;
    World* previous_ = nullptr;
    std::unique_ptr<Clock> ownedClock_;
    Clock* clock_;
    TimeState time_;
    int suspended_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t objectCount_ = 0;
    std::uint64_t deactivations_ = 0;
    bool objectsDirty_ = false;

    HookList early_[4];
    HookList normal_[4];
    std::vector<Behaviour*> startPending_;
    int startWalking_ = 0;

    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    int flushing_ = 0;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<PhaseHandler> phaseHandlers_;
    int nextPhaseId_ = 1;

    std::unique_ptr<Scene> defaultScene_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace Engine
