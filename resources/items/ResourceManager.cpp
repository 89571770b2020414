/*
 * Builds one pool per database row when the manager wakes, and hands out items through static
 * functions, so callers need no manager at hand. The pools sit in static maps that the manager
 * woken last has filled. Before any manager wakes the maps are empty, and GetResource logs an
 * error and returns null. Look-ups of row data go through the current manager to its database, not
 * through the pools.
 */
#include "resources/items/ResourceManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/PoolSettings.h"

namespace Orvane::Kelporia {

Engine::Handle<ResourceManager> ResourceManager::instance_;
std::map<ResourceType, std::shared_ptr<ResourceManager::ItemPool>> ResourceManager::resources_;
std::map<ResourceType, std::shared_ptr<Pool>> ResourceManager::dummyResources_;

void ResourceManager::Awake() {
    // Waking takes over from an earlier manager. The maps are emptied before the database check,
    // so a manager without a database offers no leftover pools.
    instance_ = this;
    resources_.clear();
    dummyResources_.clear();
    if (!database) {
        Engine::Debug::LogError("[ResourceManager] '{}' has no resource database: no item can be handed out",
                                gameObject().name());
        return;
    }
    for (const ResourceData& row : database->resources) {
        // The first row wins here, as it does in ResourceDatabase::Find, so a pool and the data
        // looked up for its kind agree.
        if (resources_.count(row.type)) {
            Engine::Debug::LogError("[ResourceManager] Resource database '{}' lists {} twice; the later row is ignored",
                                    database->name(), ResourceTypeName(row.type));
            continue;
        }
        PoolSettings settings;
        settings.SetName("Resource " + ResourceTypeName(row.type))
            .SetType(PoolType::Single)
            .SetSingleTemplate(ObjectTemplate(row.templ))
            .SetSize(row.poolSize)
            .SetAutoSizeIncrement(true)
            .SetObjectsContainer(nullptr);
        resources_.emplace(row.type, std::make_shared<ItemPool>(settings));
    }
}

void ResourceManager::OnDestroy() {
    // A manager that a later one has replaced leaves the maps alone, as they now hold the later
    // one's pools.
    if (instance_.get() != this) return;
    instance_.reset();
    resources_.clear();
    dummyResources_.clear();
}

ResourceManager::ItemPool* ResourceManager::PoolOf(ResourceType type) {
    auto it = resources_.find(type);
    if (it != resources_.end()) return it->second.get();
    Engine::Debug::LogError("[ResourceManager] There is no pool of {} items: the resource database has no row for it",
                            ResourceTypeName(type));
    return nullptr;
}

ResourceBehavior* ResourceManager::GetResource(ResourceType type) {
    ItemPool* pool = PoolOf(type);
    return pool ? pool->GetPooledComponent(true) : nullptr;
}

std::vector<ResourceBehavior*> ResourceManager::GetResources(ResourceType type, int amount) {
    // Tested before the pool look-up, so asking for no items logs no error, even for a kind
    // without a row.
    if (amount <= 0) return {};
    ItemPool* pool = PoolOf(type);
    return pool ? pool->GetPooledComponents(amount, true) : std::vector<ResourceBehavior*>{};
}

const ResourceData* ResourceManager::GetResourceData(ResourceType type) {
    // The result is null without a current manager, a database or a matching row; GetIcon relies
    // on that null.
    ResourceManager* m = instance_.get();
    return m && m->database ? m->database->Find(type) : nullptr;
}

std::shared_ptr<Engine::Sprite> ResourceManager::GetIcon(ResourceType type) {
    const ResourceData* row = GetResourceData(type);
    return row ? row->icon : nullptr;
}

Engine::GameObject* ResourceManager::GetDummy(ResourceType type) {
    auto it = dummyResources_.find(type);
    return it != dummyResources_.end() && it->second ? it->second->GetPooledObject(true) : nullptr;
}

void ResourceManager::Clear() {
    for (auto& [type, pool] : resources_)
        if (pool) pool->ReturnToPoolEverything(false);
}

void ResourceManager::Reflect(Engine::TypeBuilder<ResourceManager>& t) { t.Field("database", &ResourceManager::database); }

}  // namespace Orvane::Kelporia
