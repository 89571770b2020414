/*
 * Keeps a scene's pools reachable by name through two containers that share ownership: the
 * reflected list holds the configured order and the dictionary answers look-ups. Initialise fills
 * the dictionary from the list, while AddPool goes through Register, which extends both.
 * GetPoolByName and AddPool reach the manager through FindAndInitialise, so they work before any
 * explicit set-up. The codec at the end reads, writes and copies a shared pool by its reflected
 * fields.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/FieldInfo.h"

namespace Orvane {

using Engine::GameObject;

Engine::Handle<PoolManager> PoolManager::instance_;
int PoolManager::spawnedObjectAmount = 0;

void PoolManager::Reflect(Engine::TypeBuilder<PoolManager>& t) {
    t.Field("objectsContainer", &PoolManager::objectsContainer).Field("poolsList", &PoolManager::poolsList);
}

PoolManager* PoolManager::instance() { return instance_.get(); }

void PoolManager::Initialise() {
    // The handle is set before the early return, so a repeated call makes this manager the current
    // instance again without registering its pools twice.
    instance_ = this;
    if (isInited) return;
    isInited = true;
    std::vector<std::shared_ptr<Pool>> registered;
    for (auto& pool : poolsList) {
        if (!pool) continue;
        // With names A, B, A the first two are registered; the third stays in poolsList but is not
        // initialised by this pass.
        if (poolsDictionary.count(pool->name)) {
            Engine::Debug::LogError("[PoolManager] Pool name \"{}\" is used more than once; the repeat is left out.",
                                    pool->name);
            continue;
        }
        poolsDictionary.emplace(pool->name, pool);
        registered.push_back(pool);
    }
    // Initialisation waits until every name is in the dictionary, so code run by one pool can
    // already look up the others. Looping over the separate vector also keeps the iteration valid
    // if AddPool grows poolsList meanwhile.
    for (auto& pool : registered) pool->Initialize();
}

// Null means that there is no current world or no manager in it, so callers must check the result.
PoolManager* PoolManager::FindAndInitialise() {
    if (PoolManager* m = instance_.get()) return m;
    Engine::World* world = Engine::World::currentOrNull();
    PoolManager* found = world ? world->FindObjectOfType<PoolManager>() : nullptr;
    if (found) found->Initialise();
    return found;
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view name) {
    PoolManager* m = FindAndInitialise();
    if (!m) return nullptr;
    auto it = m->poolsDictionary.find(std::string(name));
    return it == m->poolsDictionary.end() ? nullptr : it->second;
}

// Looks only at the current instance and does not trigger set-up, so before initialisation it
// answers false even for a pool configured in the list.
bool PoolManager::PoolExists(std::string_view name) {
    PoolManager* m = instance_.get();
    return m && m->poolsDictionary.count(std::string(name)) > 0;
}

std::shared_ptr<Pool> PoolManager::AddPool(const PoolSettings& settings) {
    // Checking the name first avoids building a Pool that would be turned away. Without a manager
    // the call falls through to the other overload, which handles that case.
    if (PoolManager* m = FindAndInitialise()) {
        if (auto it = m->poolsDictionary.find(settings.name); it != m->poolsDictionary.end()) {
            Engine::Debug::LogError("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", settings.name);
            return it->second;
        }
    }
    return AddPool(std::make_shared<Pool>(settings));
}

std::shared_ptr<Pool> PoolManager::AddPool(std::shared_ptr<Pool> pool) {
    if (!pool) return nullptr;
    PoolManager* m = FindAndInitialise();
    if (!m) {
        Engine::Debug::LogError("[Pool manager] No pool manager in the scene; pool \"{}\" works unregistered.", pool->name);
        // Nothing here keeps a reference to this pool: it lives as long as the caller's pointer,
        // and GetPoolByName will not find it.
        pool->Initialize();
        return pool;
    }
    if (auto it = m->poolsDictionary.find(pool->name); it != m->poolsDictionary.end()) {
        // Adding the same pool object again is silent; only a different pool under a taken name is
        // reported. Either way the result may not be the pointer passed in, so callers should use
        // the returned one.
        if (it->second != pool)
            Engine::Debug::LogError("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", pool->name);
        return it->second;
    }
    return m->Register(std::move(pool));
}

std::shared_ptr<Pool> PoolManager::Register(std::shared_ptr<Pool> pool) {
    // Expects a non-null pool with a free name, as AddPool has checked: emplace would keep an
    // older entry while the list still gained the new pool.
    poolsDictionary.emplace(pool->name, pool);
    poolsList.push_back(pool);
    pool->Initialize();
    return pool;
}

GameObject* PoolManager::SpawnObject(const ObjectTemplate& templ, Engine::Transform* parent) {
    ++spawnedObjectAmount;
    return templ.Instantiate(parent);
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int index) const {
    // The sign test must come before the cast, which would turn -1 into a huge index. An empty
    // slot counts as assigned too.
    if (index < 0 || static_cast<std::size_t>(index) >= poolsList.size() || !poolsList[static_cast<std::size_t>(index)])
        return true;
    return poolsList[static_cast<std::size_t>(index)]->IsAllTemplatesAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= poolsList.size() || !poolsList[static_cast<std::size_t>(index)])
        return;
    poolsList[static_cast<std::size_t>(index)]->RecalculateWeights();
}

}  // namespace Orvane

namespace Engine {

void FieldCodec<std::shared_ptr<Orvane::Pool>>::Read(const Json& j, std::shared_ptr<Orvane::Pool>& out, ReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a pool object, got " + std::string(j.type_name()));
    // A new pool is made instead of refilling the old one, so other holders of the previous
    // pointer see no change.
    out = std::make_shared<Orvane::Pool>();
    FieldsOf<Orvane::Pool>().ReadObject(out.get(), j, ctx);
}

Json FieldCodec<std::shared_ptr<Orvane::Pool>>::Write(const std::shared_ptr<Orvane::Pool>& v, WriteContext& ctx) {
    return v ? FieldsOf<Orvane::Pool>().WriteObject(v.get(), ctx) : Json(nullptr);
}

void FieldCodec<std::shared_ptr<Orvane::Pool>>::Copy(const std::shared_ptr<Orvane::Pool>& source,
                                                     std::shared_ptr<Orvane::Pool>& target, CopyContext& ctx) {
    if (!source) {
        target.reset();
        return;
    }
    // A copied manager gets pools of the same settings and no copies of its own.
    target = std::make_shared<Orvane::Pool>();
    FieldsOf<Orvane::Pool>().CopyObject(source.get(), target.get(), ctx);
}

}  // namespace Engine
