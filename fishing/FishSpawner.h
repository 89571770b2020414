#pragma once
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "fishing/FishType.h"
#include "framework/pool/PoolGeneric.h"

namespace Orvane::Kelporia::Fishing {

class FishBehavior;
class FishesDatabase;

// Hands out swimming fish from one pool per kind of the database.
class FishSpawner {
public:
    static constexpr int POOL_SIZE = 3;

    explicit FishSpawner(std::shared_ptr<FishesDatabase> database);

    // The pool's name of a kind: "Fishing: " and the kind's name.
    static std::string PoolName(FishType type);

    // A fish of that kind at the given place, activated; the caller then spawns it. Null (with
    // an error) for a kind the database does not list.
    FishBehavior* SpawnFish(FishType type, const Engine::Vector3& position, const Engine::Quaternion& rotation);

    const std::shared_ptr<FishesDatabase>& Database() const { return database; }
    const std::map<FishType, std::shared_ptr<PoolGeneric<FishBehavior>>>& Pools() const { return pools; }

private:
    std::shared_ptr<FishesDatabase> database;
    std::map<FishType, std::shared_ptr<PoolGeneric<FishBehavior>>> pools;
};

}  // namespace Orvane::Kelporia::Fishing
