/*
 * Hands out copies of templates and treats inactive ones as free, so giving a copy back means no
 * more than deactivating it. Every GetPooledObject variant ends in Take, which goes to TakeSingle
 * or, after a weighted draw, to TakeMulti. Both fill the pool on first use, scan for a free copy,
 * replace destroyed ones in their slot and grow the list if allowed. A scan hint lets the next
 * take skip copies known to be in use. Virtual hooks report each added or replaced copy, so a
 * subclass can keep lists parallel to the copies by index.
 */
#include "framework/pool/Pool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/pool/PoolManager.h"

namespace Orvane {

using Engine::GameObject;
using Engine::Handle;

// Whether the pool counts as runtime created is decided here, by asking the manager if the name
// already exists. Construct the pool before a pool of that name is added to the manager, or the
// flag comes out false.
Pool::Pool(const PoolSettings& s)
    : name(s.name),
      type(s.type),
      singlePoolTemplate(s.singlePoolTemplate),
      multiPoolTemplatesList(s.multiPoolTemplatesList),
      size(s.size),
      autoSizeIncrement(s.autoSizeIncrement),
      objectsContainer(s.objectsContainer),
      isRuntimeCreated(!PoolManager::PoolExists(s.name)) {}

void Pool::Reflect(Engine::TypeBuilder<Pool>& t) {
    t.Field("name", &Pool::name)
        .Field("type", &Pool::type)
        .Field("singlePoolTemplate", &Pool::singlePoolTemplate)
        .Field("multiPoolTemplatesList", &Pool::multiPoolTemplatesList)
        .Field("size", &Pool::size)
        .Field("autoSizeIncrement", &Pool::autoSizeIncrement)
        .Field("objectsContainer", &Pool::objectsContainer);
}

// A single pool without a template stays uninitialised, so each later take tries again and logs
// again. A multi pool counts as initialised once one entry has a template.
void Pool::Initialize() {
    if (inited) return;
    if (type == PoolType::Single) {
        pooledObjects.clear();
        if (!singlePoolTemplate) {
            Engine::Debug::LogError("[PoolManager] There's no attached template at pool \"{}\"", name);
            return;
        }
        // A failed load ends the filling, yet the pool is still marked initialised and may start
        // with fewer than `size` copies.
        for (int i = 0; i < size; ++i)
            if (!AddSingleCopy(" ")) break;  // the template failed to load; already reported
        inited = true;
    } else {
        multiPooledObjects.clear();
        for (std::size_t e = 0; e < multiPoolTemplatesList.size(); ++e) {
            // Added before the template check, so an entry without a template still has an empty
            // list and list indices match the template indices.
            multiPooledObjects.emplace_back();
            if (!multiPoolTemplatesList[e].objectTemplate) {
                Engine::Debug::LogError("[PoolManager] There's no attached template at pool \"{}\", entry {}", name, e);
                continue;
            }
            for (int i = 0; i < size; ++i)
                if (!AddMultiCopy(static_cast<int>(e), " ")) break;
            inited = true;
        }
    }
}

// Creates a copy but puts it in no list; the caller appends it or stores it in a slot. The spawn
// count goes into the name to tell copies apart, and the copy starts inactive, which is what marks
// it as free.
GameObject* Pool::MakeCopy(const ObjectTemplate& templ, const char* addition) {
    GameObject* copy = PoolManager::SpawnObject(templ, objectsContainer.get());
    if (!copy) return nullptr;
    copy->SetName(copy->name() + addition + std::to_string(PoolManager::SpawnedObjectsAmount()));
    copy->SetActive(false);
    return copy;
}

GameObject* Pool::AddSingleCopy(const char* addition) {
    GameObject* copy = MakeCopy(singlePoolTemplate, addition);
    if (!copy) return nullptr;
    // The copy joins the list before the hook runs, so a subclass appending in the hook ends up
    // with the same index.
    pooledObjects.emplace_back(copy);
    InitGenericSingleObject(copy);
    return copy;
}

GameObject* Pool::AddMultiCopy(int entry, const char* addition) {
    GameObject* copy = MakeCopy(multiPoolTemplatesList[static_cast<std::size_t>(entry)].objectTemplate, addition);
    if (!copy) return nullptr;
    multiPooledObjects[static_cast<std::size_t>(entry)].emplace_back(copy);
    InitGenericMultiObject(entry, copy);
    return copy;
}

// The order matters: the parent comes first because local values are relative to it, a local
// position overrides a world position when both are set, and activation comes last so the copy
// wakes up already in place.
void Pool::Setup(GameObject& copy, const PooledObjectSettings& s) {
    Engine::Transform& t = copy.transform();
    if (s.applyParrent) t.SetParent(s.parrent.get(), true);
    if (s.applyPosition) t.SetPosition(s.position);
    if (s.applyLocalPosition) t.SetLocalPosition(s.localPosition);
    if (s.applyEulerRotation) t.SetEulerAngles(s.eulerRotation);
    if (s.applyLocalScale) t.SetLocalScale(s.localScale);
    copy.SetActive(s.activate);
}

Pool::Taken Pool::Take(const PooledObjectSettings& settings) {
    if (type == PoolType::Single) return TakeSingle(settings);
    if (!inited) Initialize();
    if (!inited) return {};
    // The draw is 1 to 100, matching weights that are percentages.
    return TakeMulti(MultiEntryForDraw(Engine::Random::Range(1, 101)), settings);
}

// Takes the first free copy in list order, so low slots are reused before the pool grows. The hint
// is read once at the start and rewritten once the outcome is known.
Pool::Taken Pool::TakeSingle(const PooledObjectSettings& settings) {
    if (!inited) Initialize();
    if (!inited) return {};
    const Engine::World* world = Engine::World::currentOrNull();
    // Read before the scan: if a deactivation happens during this take, the counter differs at the
    // end and Remember drops the hint instead of storing a stale one.
    const std::uint64_t epoch = world ? world->deactivations() : 0;
    const bool hier = settings.useActiveOnHierarchy;
    for (std::size_t i = singleHint.Begin(world, hier); i < pooledObjects.size(); ++i) {
        GameObject* copy = pooledObjects[i].get();
        if (!copy) {
            // Destroyed by someone else: a new copy takes its place.
            copy = MakeCopy(singlePoolTemplate, " ");
            if (!copy) return {};
            // The new copy goes into the same slot, since appending it would shift it away from
            // its entry in a subclass's parallel list.
            pooledObjects[i] = copy;
            OnCopyReplaced(-1, i, copy);
        }
        if (IsFree(*copy, hier)) {
            Setup(*copy, settings);
            // With slots 0 to 2 in use and slot 3 taken now, the next scan starts at 4. If the
            // settings left the copy inactive it is still free, and the scan starts at 3 again.
            Remember(singleHint, world, epoch, hier, After(i, *copy, hier));
            return {-1, i, copy};
        }
    }
    if (!autoSizeIncrement) {
        // All copies are in use, so the next scan starts past the end and looks at none until
        // something is deactivated.
        Remember(singleHint, world, epoch, hier, pooledObjects.size());
        return {};
    }
    GameObject* copy = AddSingleCopy(" e");
    if (!copy) return {};
    Setup(*copy, settings);
    Remember(singleHint, world, epoch, hier, After(pooledObjects.size() - 1, *copy, hier));
    return {-1, pooledObjects.size() - 1, copy};
}

// Works like TakeSingle within one entry's list. Called by index it bypasses the weights, which is
// why the range is checked here.
Pool::Taken Pool::TakeMulti(int entry, const PooledObjectSettings& settings) {
    if (!inited) Initialize();
    if (!inited) return {};
    if (entry < 0 || static_cast<std::size_t>(entry) >= multiPooledObjects.size()) {
        Engine::Debug::LogError("[PoolManager] Pool \"{}\" has no template at index {}", name, entry);
        return {};
    }
    auto& copies = multiPooledObjects[static_cast<std::size_t>(entry)];
    const ObjectTemplate& templ = multiPoolTemplatesList[static_cast<std::size_t>(entry)].objectTemplate;
    const Engine::World* world = Engine::World::currentOrNull();
    const std::uint64_t epoch = world ? world->deactivations() : 0;
    const bool hier = settings.useActiveOnHierarchy;
    ScanHint& hint = HintFor(entry);
    for (std::size_t i = hint.Begin(world, hier); i < copies.size(); ++i) {
        GameObject* copy = copies[i].get();
        if (!copy) {
            copy = MakeCopy(templ, " ");
            if (!copy) return {};
            copies[i] = copy;
            OnCopyReplaced(entry, i, copy);
        }
        if (IsFree(*copy, hier)) {
            Setup(*copy, settings);
            // Looked up again because HintFor can grow multiHints, and if activating the copy led
            // to a take from a later entry, the earlier reference would dangle.
            Remember(HintFor(entry), world, epoch, hier, After(i, *copy, hier));
            return {entry, i, copy};
        }
    }
    // An entry without a template has no copies to scan and nothing to grow from, so it ends here
    // with an empty result.
    if (!autoSizeIncrement || !templ) {
        Remember(hint, world, epoch, hier, copies.size());
        return {};
    }
    GameObject* copy = AddMultiCopy(entry, " e");
    if (!copy) return {};
    Setup(*copy, settings);
    Remember(HintFor(entry), world, epoch, hier, After(copies.size() - 1, *copy, hier));
    return {entry, copies.size() - 1, copy};
}

void Pool::Remember(ScanHint& hint, const Engine::World* w, std::uint64_t epochBefore, bool hier,
                    std::size_t firstUnknown) {
    // The hint holds only if the world saw no deactivation during the take. Otherwise the epoch is
    // set to the largest value, which makes Begin return 0 and the next take scan the whole list.
    if (w && w->deactivations() == epochBefore)
        hint = ScanHint{firstUnknown, epochBefore, w, hier};
    else
        hint.epoch = ~std::uint64_t{0};
}

Pool::ScanHint& Pool::HintFor(int entry) {
    while (multiHints.size() <= static_cast<std::size_t>(entry)) multiHints.emplace_back();
    return multiHints[static_cast<std::size_t>(entry)];
}

// Returns slots, not pointers, so that a subclass can look up its parallel entries. It tests only
// the copy's own active flag and scans from slot 0 without the hint. Asking for 5 with 3 free
// activates those 3 and makes 2 more. The result is shorter than `amount` only if a copy cannot be
// made.
std::vector<std::size_t> Pool::TakeMany(int amount, bool activate) {
    std::vector<std::size_t> taken;
    if (type != PoolType::Single) {
        Engine::Debug::LogError("[PoolManager] Pool \"{}\" hands out several copies only as a single pool", name);
        return taken;
    }
    if (!inited) Initialize();
    if (!inited || amount <= 0) return taken;
    taken.reserve(static_cast<std::size_t>(amount));
    for (std::size_t i = 0; i < pooledObjects.size() && static_cast<int>(taken.size()) < amount; ++i) {
        GameObject* copy = pooledObjects[i].get();
        if (!copy) {
            copy = MakeCopy(singlePoolTemplate, " ");
            if (!copy) return taken;
            pooledObjects[i] = copy;
            OnCopyReplaced(-1, i, copy);
        }
        if (copy->activeSelf()) continue;
        copy->SetActive(activate);
        taken.push_back(i);
    }
    // Missing copies are made whether or not the pool may grow.
    while (static_cast<int>(taken.size()) < amount) {
        GameObject* copy = AddSingleCopy(" e");
        if (!copy) break;
        copy->SetActive(activate);
        taken.push_back(pooledObjects.size() - 1);
    }
    return taken;
}

GameObject* Pool::GetPooledObject(bool activateObject) { return GetPooledObject(true, activateObject, false, {}); }

GameObject* Pool::GetPooledObject(const Engine::Vector3& position, bool activateObject) {
    return GetPooledObject(true, activateObject, true, position);
}

GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) { return Take(settings).copy; }

GameObject* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                  const Engine::Vector3& position) {
    // The flag is inverted: checking the copy's own state means not using its state in the
    // hierarchy.
    PooledObjectSettings s(activateObject, !checkTypeActiveSelf);
    if (setPosition) s.SetPosition(position);
    return Take(s).copy;
}

GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(false, activateObject, false, {});
}

GameObject* Pool::GetHierarchyPooledObject(const Engine::Vector3& position, bool activateObject) {
    return GetPooledObject(false, activateObject, true, position);
}

GameObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings) {
    if (type != PoolType::Multi) {
        Engine::Debug::LogError("[PoolManager] Pool \"{}\" is not a multi pool", name);
        return nullptr;
    }
    return TakeMulti(index, settings).copy;
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    auto give = [&](const Handle<GameObject>& h) {
        GameObject* copy = h.get();
        // The handle is empty once its copy has been destroyed; the slot is left for a later take
        // to refill.
        if (!copy) return;
        copy->SetActive(false);
        if (resetParrent) copy->transform().SetParent(objectsContainer.get(), true);
    };
    for (auto& h : pooledObjects) give(h);
    for (auto& list : multiPooledObjects)
        for (auto& h : list) give(h);
}

void Pool::ResetParrents() {
    auto reset = [&](const Handle<GameObject>& h) {
        if (GameObject* copy = h.get()) copy->transform().SetParent(objectsContainer.get(), true);
    };
    for (auto& h : pooledObjects) reset(h);
    for (auto& list : multiPooledObjects)
        for (auto& h : list) reset(h);
}

// As `inited` stays true, Initialize does not refill the pool. A single pool then grows one copy
// per take, and only if autoSizeIncrement is set.
void Pool::Clear() {
    auto destroy = [](const Handle<GameObject>& h) {
        if (GameObject* copy = h.get()) copy->world().Destroy(copy);
    };
    for (auto& h : pooledObjects) destroy(h);
    for (auto& list : multiPooledObjects)
        for (auto& h : list) destroy(h);
    pooledObjects.clear();
    multiPooledObjects.clear();
    // Hints must go with the lists, or a start left from the old list could skip free copies in
    // the new one.
    singleHint = {};
    multiHints.clear();
    OnPoolCleared();
}

const ObjectTemplate* Pool::MultiPoolTemplateByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= multiPoolTemplatesList.size()) return nullptr;
    return &multiPoolTemplatesList[static_cast<std::size_t>(index)].objectTemplate;
}

// With weights 50, 30 and 20, a draw of 65 passes the sum 50 and stops at 80, picking entry 1. An
// entry of weight 0 leaves the sum unchanged and is not picked.
int Pool::MultiEntryForDraw(int r) const {
    int sum = 0;
    for (std::size_t e = 0; e < multiPoolTemplatesList.size(); ++e) {
        sum += multiPoolTemplatesList[e].weight;
        if (sum >= r) return static_cast<int>(e);
    }
    Engine::Debug::LogError("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", r, name);
    return 0;
}

// Shares what the locked weights leave of 100 evenly, giving the remainder out one point at a time
// from the front. With one entry locked at 30 and three unlocked, 70 splits into 24, 23 and 23.
void Pool::RecalculateWeights(std::vector<MultiPoolTemplate>& templates) {
    int remaining = 100;
    int unlocked = 0;
    for (const auto& t : templates) {
        if (t.isWeightLocked)
            remaining -= t.weight;
        else
            ++unlocked;
    }
    // With all entries locked, or none present, there is nothing to adjust, and the division below
    // would be by zero.
    if (unlocked == 0) return;
    const int share = remaining / unlocked;
    int extra = remaining % unlocked;
    for (auto& t : templates) {
        if (t.isWeightLocked) continue;
        t.weight = share + (extra > 0 ? 1 : 0);
        if (extra > 0) --extra;
    }
}

void Pool::RecalculateWeights() { RecalculateWeights(multiPoolTemplatesList); }

// A multi pool with an empty list passes, as no entry lacks a template.
bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single) return static_cast<bool>(singlePoolTemplate);
    for (const auto& t : multiPoolTemplatesList)
        if (!t.objectTemplate) return false;
    return true;
}

// Gives the bare class name for messages, so "Game::Enemy" becomes "Enemy". If demangling fails,
// the raw type name is used.
std::string Pool::TypeLabel(const std::type_info& t) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : t.name();
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Orvane
