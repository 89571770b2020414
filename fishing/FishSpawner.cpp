#include "fishing/FishSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishesDatabase.h"
#include "framework/pool/PoolManager.h"

namespace Orvane::Kelporia::Fishing {

FishSpawner::FishSpawner(std::shared_ptr<FishesDatabase> database_) : database(std::move(database_)) {
    // A level without fishing data has an empty spawner; asking it for a fish says so.
    if (!database) return;
    for (const FishCase& fish : database->Fishes()) {
        const std::string name = PoolName(fish.type);
        // A pool of that name from an earlier level is reused, so its fish are not made twice.
        auto pool = PoolManager::GetGenericPool<FishBehavior>(name);
        if (!pool) {
            pool = std::make_shared<PoolGeneric<FishBehavior>>(
                PoolSettings(name, ObjectTemplate(fish.fishTemplate), POOL_SIZE, true));
            PoolManager::AddPool(pool);
        }
        pools[fish.type] = pool;
    }
}

std::string FishSpawner::PoolName(FishType type) { return "Fishing: " + FishTypeName(type); }

FishBehavior* FishSpawner::SpawnFish(FishType type, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation) {
    auto it = pools.find(type);
    if (it == pools.end() || !it->second) {
        Engine::Debug::LogError("[Fishing]: There is no fish of type " + FishTypeName(type) + " in the database");
        return nullptr;
    }
    FishBehavior* fish = it->second->GetPooledComponent(true);
    if (!fish) {
        Engine::Debug::LogError("[Fishing]: The template of " + FishTypeName(type) + " has no FishBehavior");
        return nullptr;
    }
    fish->transform().SetPositionAndRotation(position, rotation);
    return fish;
}

}  // namespace Orvane::Kelporia::Fishing
