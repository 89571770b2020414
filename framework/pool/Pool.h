#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/MultiPoolTemplate.h"
#include "framework/pool/PoolSettings.h"
#include "framework/pool/PoolType.h"
#include "framework/pool/PooledObjectSettings.h"

namespace Orvane {

// A named pool of copies of one template (or several, drawn by weight). A copy is free while
// it is inactive; taking one sets it up and activates it; deactivating it gives it back.
class Pool {
public:
    Pool() = default;
    explicit Pool(const PoolSettings& settings);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    static void Reflect(Engine::TypeBuilder<Pool>& t);

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    const ObjectTemplate& SinglePoolTemplate() const { return singlePoolTemplate; }
    int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    Engine::Transform* ObjectsContainer() const { return objectsContainer.get(); }
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool IsInited() const { return inited; }

    // Makes `size` copies per template; does nothing once done.
    void Initialize();

    // Taking a copy; none when the pool has no free copy and may not grow.
    Engine::GameObject* GetPooledObject(bool activateObject = true);
    Engine::GameObject* GetPooledObject(const Engine::Vector3& position, bool activateObject = true);
    Engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);
    Engine::GameObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                        const Engine::Vector3& position);
    // Free means inactive in the scene tree.
    Engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    Engine::GameObject* GetHierarchyPooledObject(const Engine::Vector3& position, bool activateObject = true);
    // A copy of a multi pool's given template.
    Engine::GameObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings);

    // Deactivates every copy; when asked, also puts each back under the container (or the root).
    void ReturnToPoolEverything(bool resetParrent = false);
    void ResetParrents();
    // Destroys every copy and empties the lists; the pool stays initialised.
    void Clear();

    const ObjectTemplate* MultiPoolTemplateByIndex(int index) const;
    // The entry a weighted draw of r (1..100) picks: the first whose running weight sum
    // reaches r; past the sum the error is logged and entry 0 is used.
    int MultiEntryForDraw(int r) const;
    void RecalculateWeights();
    bool IsAllTemplatesAssigned() const;

    // Shared by pools and their settings.
    static void RecalculateWeights(std::vector<MultiPoolTemplate>& templates);

    const std::vector<Engine::Handle<Engine::GameObject>>& PooledObjects() const { return pooledObjects; }
    const std::vector<std::vector<Engine::Handle<Engine::GameObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    // Configuration (data fields).
    std::string name;
    PoolType type = PoolType::Single;
    ObjectTemplate singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;                  // copies per template made at initialisation, >= 0
    bool autoSizeIncrement = true;  // may grow by one copy when none is free
    Engine::Handle<Engine::Transform> objectsContainer;  // parent of new copies; none: scene root

protected:
    // A copy was added to the list of a single pool, or to entry `poolIndex` of a multi pool.
    virtual void InitGenericSingleObject(Engine::GameObject* /*copy*/) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, Engine::GameObject* /*copy*/) {}
    virtual void OnPoolCleared() {}
    // A destroyed copy was replaced at `index` (entry -1 for a single pool).
    virtual void OnCopyReplaced(int /*entry*/, std::size_t /*index*/, Engine::GameObject* /*copy*/) {}

    // Where a take landed: entry -1 for a single pool; copy null when nothing was taken.
    struct Taken {
        int entry = -1;
        std::size_t index = 0;
        Engine::GameObject* copy = nullptr;
    };
    Taken Take(const PooledObjectSettings& settings);
    Taken TakeSingle(const PooledObjectSettings& settings);
    Taken TakeMulti(int entry, const PooledObjectSettings& settings);
    // Single pools only: `amount` inactive copies activated, made when missing.
    std::vector<std::size_t> TakeMany(int amount, bool activate);

    static void Setup(Engine::GameObject& copy, const PooledObjectSettings& settings);
    static std::string TypeLabel(const std::type_info& type);

    bool isRuntimeCreated = false;
    bool inited = false;
    std::vector<Engine::Handle<Engine::GameObject>> pooledObjects;
    std::vector<std::vector<Engine::Handle<Engine::GameObject>>> multiPooledObjects;

private:
    // Where the search for a free copy may start: every copy before `start` was found taken,
    // and stays so while the world reports no deactivation since (the scan stays linear in
    // what it must look at, not in the copies already handed out).
    struct ScanHint {
        std::size_t start = 0;
        std::uint64_t epoch = ~std::uint64_t{0};
        const Engine::World* world = nullptr;
        bool hierarchy = false;
        std::size_t Begin(const Engine::World* w, bool hier) const {
            return (w && w == world && hier == hierarchy && epoch == w->deactivations()) ? start : 0;
        }
    };
    // Every copy before `firstUnknown` is taken, if nothing was deactivated during this take.
    static void Remember(ScanHint& hint, const Engine::World* w, std::uint64_t epochBefore, bool hier,
                         std::size_t firstUnknown);
    static std::size_t After(std::size_t index, const Engine::GameObject& copy, bool hier) {
        return IsFree(copy, hier) ? index : index + 1;
    }
    ScanHint& HintFor(int entry);

    ScanHint singleHint;
    std::vector<ScanHint> multiHints;

    Engine::GameObject* MakeCopy(const ObjectTemplate& templ, const char* addition);
    Engine::GameObject* AddSingleCopy(const char* addition);
    Engine::GameObject* AddMultiCopy(int entry, const char* addition);
    static bool IsFree(const Engine::GameObject& copy, bool hierarchy) {
        return hierarchy ? !copy.activeInHierarchy() : !copy.activeSelf();
    }
};

}  // namespace Orvane
