#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolGeneric.h"
#include "framework/pool/PoolSettings.h"

namespace Orvane {

// The pools of a scene by name. One per scene; the composition root calls Initialise, or the
// first look-up finds and sets it up.
class PoolManager final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PoolManager"; }
    static void Reflect(Engine::TypeBuilder<PoolManager>& t);

    // Becomes the instance, registers every pool of the list by name, then initialises them in
    // list order. A repeated name is reported and that pool is left out.
    void Initialise();

    static PoolManager* instance();
    // The pool, or null; sets up the scene's manager first when none is.
    static std::shared_ptr<Pool> GetPoolByName(std::string_view name);
    template <class T>
    static std::shared_ptr<PoolGeneric<T>> GetGenericPool(std::string_view name) {
        return std::dynamic_pointer_cast<PoolGeneric<T>>(GetPoolByName(name));
    }
    // Registers and initialises a new pool; a taken name is reported and the registered pool is
    // returned.
    static std::shared_ptr<Pool> AddPool(const PoolSettings& settings);
    // Registers a pool built by its owner (a typed pool); the same rule for a taken name.
    static std::shared_ptr<Pool> AddPool(std::shared_ptr<Pool> pool);
    static bool PoolExists(std::string_view name);

    // Makes one copy of a template under `parent` (none: the scene root) and counts it.
    static Engine::GameObject* SpawnObject(const ObjectTemplate& templ, Engine::Transform* parent);
    // Copies ever made by every pool of the process.
    static int SpawnedObjectsAmount() { return spawnedObjectAmount; }
    // Copies of pools without a container go to the scene root.
    static Engine::Transform* ObjectsContainerTransform() { return nullptr; }

    // Checks and weight balancing of the configured pool at a list index (past the list counts
    // as assigned).
    bool IsAllTemplatesAssignedAtPool(int index) const;
    void RecalculateWeightsAtPool(int index);

    bool IsInited() const { return isInited; }

    Engine::Handle<Engine::Transform> objectsContainer;  // kept for scene data; copies use their pool's
    std::vector<std::shared_ptr<Pool>> poolsList;

private:
    static PoolManager* FindAndInitialise();
    std::shared_ptr<Pool> Register(std::shared_ptr<Pool> pool);

    std::unordered_map<std::string, std::shared_ptr<Pool>> poolsDictionary;
    bool isInited = false;

    static Engine::Handle<PoolManager> instance_;
    static int spawnedObjectAmount;
};

}  // namespace Orvane

// Pools in a manager's list are written as objects of their fields.
template <>
struct Engine::FieldCodec<std::shared_ptr<Orvane::Pool>> {
    static void Read(const Json& j, std::shared_ptr<Orvane::Pool>& out, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Orvane::Pool>& v, WriteContext& ctx);
    static void Copy(const std::shared_ptr<Orvane::Pool>& source, std::shared_ptr<Orvane::Pool>& target, CopyContext& ctx);
};
