#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolGeneric.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceDatabase.h"

namespace Orvane::Kelporia {

// The scene's item pools, one per kind of the database, built when the manager is created.
// Items are never made or destroyed in play: they are taken from here and given back by
// deactivating them.
class ResourceManager final : public Engine::Behaviour {
public:
    using ItemPool = PoolGeneric<ResourceBehavior>;

    const char* TypeName() const override { return "ResourceManager"; }

    std::shared_ptr<ResourceDatabase> database;

    void Awake() override;
    void OnDestroy() override;

    static ResourceManager* instance() { return instance_.get(); }
    static const std::map<ResourceType, std::shared_ptr<ItemPool>>& resources() { return resources_; }
    // Filled by no operation of the game; position baking supplies its own dummies.
    static std::map<ResourceType, std::shared_ptr<Pool>>& dummyResources() { return dummyResources_; }

    // A free item of the kind, activated; the pool grows when none is free. Null, with an
    // error, for a kind that has no row.
    static ResourceBehavior* GetResource(ResourceType type);
    // `amount` free items of the kind, activated (empty for 0 or less, or a kind without a row).
    static std::vector<ResourceBehavior*> GetResources(ResourceType type, int amount);
    static const ResourceData* GetResourceData(ResourceType type);
    static std::shared_ptr<Engine::Sprite> GetIcon(ResourceType type);
    // A free dummy of the kind, activated; null when there is none.
    static Engine::GameObject* GetDummy(ResourceType type);
    // Every pool takes back all its items (parents left as they are).
    static void Clear();

    static void Reflect(Engine::TypeBuilder<ResourceManager>& t);

private:
    static ItemPool* PoolOf(ResourceType type);

    static Engine::Handle<ResourceManager> instance_;
    static std::map<ResourceType, std::shared_ptr<ItemPool>> resources_;
    static std::map<ResourceType, std::shared_ptr<Pool>> dummyResources_;
};

}  // namespace Orvane::Kelporia
