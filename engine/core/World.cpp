/*
 * Moves game objects and their behaviours through awake, enable, start, disable and destroy, and
 * keeps the lists the frame loop walks to deliver hooks. Activation changes funnel into
 * SetActiveInHierarchy, which calls Awaken, MakeLive and MakeDead. A behaviour that has not
 * started waits in startPending_ until RunStarts calls Start and adds it to the update lists.
 * Destroy calls mark and queue; FlushDestroyed later runs the hooks, frees the objects and closes
 * the gaps in objects_. Hooks can re-enter this code, so many loops go by index or over copies,
 * and removed entries stay as null holes until compaction.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

namespace Engine {

World* World::current_ = nullptr;

// ---- hook lists ----

void HookList::Add(Behaviour* b) {
    // A listIndex_ of -1 means not listed, so adding twice is harmless. The early and normal lists
    // of a hook share one slot number, so a behaviour can be in just one of the two at a time.
    if (b->listIndex_[slot] >= 0) return;
    b->listIndex_[slot] = static_cast<int>(items.size());
    items.push_back(b);
}

void HookList::Remove(Behaviour* b) {
    int i = b->listIndex_[slot];
    if (i < 0) return;
    // A hole instead of an erase: a walk in progress holds an index, and shifting the items would
    // make it skip a behaviour.
    items[static_cast<std::size_t>(i)] = nullptr;
    b->listIndex_[slot] = -1;
    dirty = true;
    if (walking == 0) Compact();
}

void HookList::Compact() {
    if (!dirty) return;
    // Slides live entries down in order and rewrites their stored indexes. With [A, null, C], C
    // moves from 2 to 1, its listIndex_ becomes 1 and the size drops to 2.
    std::size_t w = 0;
    for (std::size_t r = 0; r < items.size(); ++r) {
        if (Behaviour* b = items[r]) {
            items[w] = b;
            b->listIndex_[slot] = static_cast<int>(w);
            ++w;
        }
    }
    items.resize(w);
    dirty = false;
}

std::size_t HookList::LiveCount() const {
    // Counts the non-null entries, because items.size() includes holes while a walk is under way.
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](Behaviour* b) { return b; }));
}

// ---- world ----

World::World(Clock* clock) {
    if (!clock) {
        ownedClock_ = std::make_unique<TestClock>();
        clock = ownedClock_.get();
    }
    clock_ = clock;
    time_.realStart = clock_->Now();
    for (int i = 0; i < 4; ++i) {
        early_[i].slot = i;
        normal_[i].slot = i;
    }
    defaultScene_ = std::make_unique<Scene>();
    defaultScene_->name = "Untitled";
    defaultScene_->isLoaded = true;
    persistentScene_ = std::make_unique<Scene>();
    persistentScene_->name = "DontDestroyOnLoad";
    persistentScene_->isLoaded = true;
    persistentScene_->persistent = true;
    persistentScene_->handle = -1;
    activeScene_ = defaultScene_.get();
    // Worlds nest like a stack: the destructor puts previous_ back, which relies on destroying
    // them in reverse order of creation. current_ is set before physics and scenes are built, so
    // their constructors can already reach this world.
    previous_ = current_;
    current_ = this;
    physics_ = std::make_unique<PhysicsWorld>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    // Tear down without hooks: stop routines first (their frames may reference behaviours).
    for (auto& st : routines_)
        if (st) {
            // The owner link is cut first, so whatever Destroy runs sees a routine without an
            // owner.
            st->owner = nullptr;
            st->Destroy();
        }
    routines_.clear();
    scenes_.reset();
    // Objects are freed in list order, not hierarchy order, so the child lists are emptied
    // beforehand and no transform is left pointing at a freed child.
    for (auto& go : objects_)
        if (go) go->transform_->children_.clear();
    objects_.clear();
    physics_.reset();
    // Emptying the map destroys no service yet, since serviceOrder_ holds a second reference to
    // each. That lets the loop below decide the order, which an unordered map could not give.
    services_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();  // newest first
    current_ = previous_;
}

World& World::current() {
    if (!current_) throw NullReferenceError("no engine world exists");
    return *current_;
}

World* World::currentOrNull() { return current_; }

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = activeScene_;
    // The index is the size before the push, so objects_[worldIndex_] is this object; DeleteObject
    // depends on that.
    raw->worldIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(go));
    ++objectCount_;
    if (parent) {
        // Both directions of the link are set before activation, so hooks already see the final
        // place in the hierarchy.
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    }
    // While activation is suspended the object stays inactive and hookless until ActivateBuilt
    // reaches it. Under an inactive parent it also stays inactive, even though its own flag may be
    // on.
    if (!suspended_) {
        bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
        if (parentActive) SetActiveInHierarchy(*raw, true);
    }
    return raw;
}

bool World::ShouldBeLive(const Behaviour& b) const {
    // Requiring awakened_ keeps OnEnable from running before Awake.
    return b.enabled_ && b.awakened_ && !b.destroyPending_ && b.gameObject_->activeInHierarchy_;
}

void World::Awaken(Component& c) {
    if (c.awakened_) return;
    // Set before the hook runs, so a hook that re-enters activation cannot cause a second Awake.
    c.awakened_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Fault::Guard("Awake", &c, [&] { b->Awake(); });
}

void World::MakeLive(Behaviour& b) {
    if (b.live_) return;
    // Set before OnEnable, so a behaviour that disables itself there goes through MakeDead and is
    // taken off the lists again.
    b.live_ = true;
    // Order -1 is early, 0 is normal. MakeDead works out the list again from the same field, so
    // the order must not cross zero while the behaviour is live.
    const bool early = b.executionOrder_ < 0;
    if (b.started_) {
        if (b.hookMask_ & kHookUpdate) list(0, early).Add(&b);
        if (b.hookMask_ & kHookLateUpdate) list(1, early).Add(&b);
        if (b.hookMask_ & kHookFixedUpdate) list(2, early).Add(&b);
    } else if (b.startIndex_ < 0) {
        // Remembers the place in the queue so MakeDead can cancel the Start. The focus list below
        // does not wait for Start, unlike the three update lists.
        b.startIndex_ = static_cast<int>(startPending_.size());
        startPending_.push_back(&b);
    }
    if (b.hookMask_ & kHookFocus) list(3, early).Add(&b);
    Fault::Guard("OnEnable", &b, [&] { b.OnEnable(); });
}

void World::MakeDead(Behaviour& b) {
    if (!b.live_) return;
    b.live_ = false;
    const bool early = b.executionOrder_ < 0;
    // Tries all four hooks without checking hookMask_; Remove ignores those where the behaviour is
    // not listed.
    for (int i = 0; i < 4; ++i) list(i, early).Remove(&b);
    if (b.startIndex_ >= 0) {
        startPending_[static_cast<std::size_t>(b.startIndex_)] = nullptr;
        b.startIndex_ = -1;
    }
    Fault::Guard("OnDisable", &b, [&] { b.OnDisable(); });
}

void World::SetActiveInHierarchy(GameObject& go, bool active) {
    // An object waiting for destruction can still be switched off, but not on.
    if (go.destroyPending_ && active) return;
    if (go.activeInHierarchy_ == active) return;
    go.activeInHierarchy_ = active;
    if (!active) ++deactivations_;
    // The walks go by index over the components present at the start: components added by a
    // hook are handled by AddComponent itself. The transform is never a behaviour.
    const std::size_t count = go.components_.size();
    if (active) {
        // From here on, changes to this object take effect at once even while activation is
        // suspended.
        go.awakened_ = true;
        for (std::size_t i = 0; i < count && i < go.components_.size(); ++i) {
            Component* c = go.components_[i].get();
            if (!go.activeInHierarchy_) return;  // a hook deactivated us again
            if (c->destroyPending_) continue;
            // Each component gets Awake and then OnEnable before the next one is touched.
            // ShouldBeLive is asked after Awake, because Awake may have disabled the behaviour or
            // the object.
            Awaken(*c);
            if (c == go.transform_) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && ShouldBeLive(*b)) MakeLive(*b);
        }
        // A copy, since hooks may reparent children during the loop. The parent check below skips
        // those that have moved away.
        auto children = go.transform_->children_;
        for (Transform* t : children) {
            if (!go.activeInHierarchy_) return;
            GameObject& child = t->gameObject();
            if (child.activeSelf_ && t->parent_ == go.transform_) SetActiveInHierarchy(child, true);
        }
    } else {
        for (std::size_t i = 0; i < count && i < go.components_.size(); ++i) {
            Component* c = go.components_[i].get();
            if (c == go.transform_) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                // Deactivating the object ends its routines. MakeDead alone does not, so disabling
                // just the behaviour through OnBehaviourEnabledChanged leaves them running.
                StopRoutinesOf(b);
                MakeDead(*b);
            }
        }
        auto children = go.transform_->children_;
        for (Transform* t : children) {
            GameObject& child = t->gameObject();
            if (t->parent_ == go.transform_) SetActiveInHierarchy(child, false);
        }
    }
}

void World::OnActiveChanged(GameObject& go) {
    // Counted even if a parent had already made the object inactive. Switching off an active
    // childless object therefore adds 2, here and in SetActiveInHierarchy; the counter signals
    // change, not a number of objects.
    if (!go.activeSelf_) ++deactivations_;
    if (suspended_ && !go.awakened_) return;  // being built: activation comes in ActivateBuilt
    Transform* p = go.transform_->parent_;
    bool parentActive = !p || p->gameObject().activeInHierarchy_;
    SetActiveInHierarchy(go, go.activeSelf_ && parentActive);
}

void World::OnParentChanged(GameObject& go) {
    if (suspended_ && !go.awakened_) return;
    OnActiveChanged(go);
}

void World::OnComponentAttached(GameObject& go, Component& c) {
    if (suspended_ && !go.awakened_) return;
    if (!go.activeInHierarchy_) return;  // created at the first activation
    // An object that is already active runs Awake, and OnEnable if it qualifies, before this call
    // returns.
    Awaken(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && ShouldBeLive(*b)) MakeLive(*b);
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    // Enabling a behaviour on an inactive object lands in MakeDead, which does nothing as it is
    // not live.
    if (ShouldBeLive(b))
        MakeLive(b);
    else
        MakeDead(b);
}

void World::ActivateBuilt(const std::vector<GameObject*>& roots) {
    for (GameObject* go : roots) {
        if (!go || go->destroyPending_) continue;
        Transform* p = go->transform_->parent_;
        bool parentActive = !p || p->gameObject().activeInHierarchy_;
        // Each root's whole subtree is activated before the next root, in the order given.
        if (go->activeSelf_ && parentActive) SetActiveInHierarchy(*go, true);
    }
}

void World::RunStarts() {
    ++startWalking_;
    // The size is read again on each pass, so behaviours enabled by a Start are started in this
    // same call.
    for (std::size_t i = 0; i < startPending_.size(); ++i) {
        Behaviour* b = startPending_[i];
        if (!b) continue;
        startPending_[i] = nullptr;
        b->startIndex_ = -1;
        if (!b->live_ || b->started_) continue;
        b->started_ = true;
        Fault::Guard("Start", b, [&] { b->Start(); });
        // If Start disabled the behaviour, it joins no list now; MakeLive adds it later because
        // started_ is set.
        if (!b->live_) continue;
        const bool early = b->executionOrder_ < 0;
        if (b->hookMask_ & kHookUpdate) list(0, early).Add(b);
        if (b->hookMask_ & kHookLateUpdate) list(1, early).Add(b);
        if (b->hookMask_ & kHookFixedUpdate) list(2, early).Add(b);
    }
    // Only the outermost call clears the queue. A nested clear would pull the entries from under
    // the outer loop's index.
    if (--startWalking_ == 0) startPending_.clear();
}

// ---- destruction ----

void World::Destroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    ++deactivations_;
    go->destroyPending_ = true;
    // The flush skips handles that give null, which covers a child already deleted together with
    // its queued parent.
    destroyQueue_.emplace_back(go);
}

void World::Destroy(Component* c) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the transform of '{}' is not allowed; destroy the object instead.", c->GetName());
        return;
    }
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyComponentQueue_.emplace_back(c);
}

void World::FlushDestroyed() {
    // The depth keeps destroysPending() true while the queues have been moved into locals, and the
    // destructor restores it on each way out.
    struct Flushing {
        int& depth;
        explicit Flushing(int& d) : depth(d) { ++depth; }
        ~Flushing() { --depth; }
    } flushing{flushing_};
    // Destroy hooks may destroy more; keep going until nothing is queued.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++guard) {
        // Moved out so that hooks append to an empty queue, handled in the next round. After 64
        // rounds the remainder stays queued for the next flush.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(*c);
        auto gos = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : gos)
            if (GameObject* go = h.get()) DestroyNow(*go);
    }
    if (objectsDirty_) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < objects_.size(); ++r) {
            if (objects_[r]) {
                // Keeps creation order, which the lookups rely on. If 1 of objects 0 to 3 is gone,
                // 2 and 3 become 1 and 2. When r equals w the self-move keeps the object.
                objects_[w] = std::move(objects_[r]);
                objects_[w]->worldIndex_ = static_cast<int>(w);
                ++w;
            }
        }
        objects_.resize(w);
        objectsDirty_ = false;
    }
}

void World::DestroyComponentNow(Component& c) {
    GameObject& go = *c.gameObject_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        StopRoutinesOf(b);
        bool wasLive = b->live_;
        if (wasLive) MakeDead(*b);
        // OnDestroy is paired with Awake: a behaviour that was not awakened gets neither.
        if (b->awakened_) Fault::Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    }
    auto& comps = go.components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == &c) {
            // Frees the component, so c must not be used afterwards.
            comps.erase(it);
            break;
        }
}

void World::CallDestroyHooks(GameObject& go) {
    for (auto& c : go.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            StopRoutinesOf(b);
            if (b->awakened_) Fault::Guard("OnDestroy", b, [&] { b->OnDestroy(); });
        }
    auto children = go.transform_->children_;
    // Parents come before children, and nothing is freed until the whole subtree has had its
    // hooks.
    for (Transform* t : children) CallDestroyHooks(t->gameObject());
}

void World::DestroyNow(GameObject& go) {
    go.destroyPending_ = true;
    // Runs the OnDisable hooks of the active subtree before the first OnDestroy.
    if (go.activeInHierarchy_) SetActiveInHierarchy(go, false);
    // Mark the whole subtree so nothing in it reactivates from a hook.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
        for (Transform* t : g->transform_->children_) stack.push_back(&t->gameObject());
    }
    CallDestroyHooks(go);
    if (Transform* p = go.transform_->parent_) {
        auto& sib = p->children_;
        // The surviving parent must forget this transform before it is freed.
        sib.erase(std::remove(sib.begin(), sib.end(), go.transform_), sib.end());
        go.transform_->parent_ = nullptr;
    }
    DeleteObject(go);
}

void World::DeleteObject(GameObject& go) {
    // Children are unlinked and deleted before their parent, from a copy because the list itself
    // is emptied.
    auto children = go.transform_->children_;
    go.transform_->children_.clear();
    for (Transform* t : children) {
        t->parent_ = nullptr;
        DeleteObject(t->gameObject());
    }
    int index = go.worldIndex_;
    --objectCount_;
    objectsDirty_ = true;
    // Leaves a null slot, so the indexes of other objects hold until FlushDestroyed compacts.
    objects_[static_cast<std::size_t>(index)].reset();
}

// ---- scenes ----

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Called on a nested object, this marks its topmost ancestor. MoveToScene instead ignores
    // objects that have a parent.
    Transform* root = go->transform_->root();
    root->gameObject().scene_ = persistentScene_.get();
}

void World::MoveToScene(GameObject* root, Scene* scene) {
    if (root && !root->transform_->parent_) root->scene_ = scene;
}

// ---- focus ----

void World::RaiseFocus(bool focused) {
    // Focus, pause and quit share list 3. A behaviour enabled by one of these hooks is not called
    // in the same walk of its list.
    WalkHook(3, [&](Behaviour* b) { Fault::Guard("OnApplicationFocus", b, [&] { b->OnApplicationFocus(focused); }); });
}

void World::RaisePause(bool paused) {
    WalkHook(3, [&](Behaviour* b) { Fault::Guard("OnApplicationPause", b, [&] { b->OnApplicationPause(paused); }); });
}

void World::RaiseQuit() {
    WalkHook(3, [&](Behaviour* b) { Fault::Guard("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); }); });
}

// ---- phases ----

int World::AddPhaseHandler(FramePhase phase, std::function<void()> fn) {
    int id = nextPhaseId_++;
    phaseHandlers_.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemovePhaseHandler(int id) {
    for (auto& h : phaseHandlers_)
        if (h.id == id) h.fn = nullptr;
}

void World::RunPhase(FramePhase phase) {
    // Fixed up front, so a handler added by another handler waits for a later run.
    const std::size_t n = phaseHandlers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (phaseHandlers_[i].phase != phase || !phaseHandlers_[i].fn) continue;
        // A copy, because the handler may remove itself or add others and so reallocate the vector
        // while it runs.
        auto fn = phaseHandlers_[i].fn;
        Fault::Guard("engine service", nullptr, fn);
    }
    std::erase_if(phaseHandlers_, [](const PhaseHandler& h) { return !h.fn; });
}

}  // namespace Engine

namespace Engine {

GameObject* World::Find(std::string_view name, bool includeInactive) const {
    for (auto& go : objects_) {
        // Objects marked by Destroy are hidden from lookups at once, although they live on until
        // the flush.
        if (!go || go->destroyPending_) continue;
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (go->name_ == name) return go.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& go : objects_)
        if (go && !go->destroyPending_ && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (go && !go->destroyPending_ && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
    return out;
}

}  // namespace Engine
