#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/PoolGeneric.h"
#include "resources/money/MoneyUIBehavior.h"

namespace Orvane::Kelporia {

// Starts the interface bills that fly to the money counter, at most 21 in each one-second
// window, and steps them. One per game scene.
class MoneyUIManager final : public Engine::Behaviour {
public:
    static constexpr float TEXT_SPAWN_COOLDOWN = 1.0f;  // seconds of game time a rate window lasts
    static constexpr int MAX_EXTRA_IN_WINDOW = 20;      // requests after a window's first that still fly

    const char* TypeName() const override { return "MoneyUIManager"; }
    static void Reflect(Engine::TypeBuilder<MoneyUIManager>& t) { t.Field("moneyUIPrefab", &MoneyUIManager::moneyUIPrefab); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    static MoneyUIManager* Instance() { return instance.get(); }
    // Where interface bills live and what they fly to (the money counter); the in-game page
    // hands both over. Both measure anchored positions from the parent's top-left corner.
    static void SetFlightCanvas(Engine::RectTransform* parent, Engine::RectTransform* target);
    // Forgets the canvas only where it is still the one given.
    static void ForgetFlightCanvas(const Engine::RectTransform* parent, const Engine::RectTransform* target);
    static Engine::RectTransform* FlightParent() { return flightParent.get(); }
    static Engine::RectTransform* FlightTarget() { return flightTarget.get(); }
    // An interface bill from a world position; `prevPosition` is where it was a frame before.
    static void AddMoneyBehavior(const Engine::Vector3& position, const Engine::Vector3& prevPosition);
    void AddMoney(const Engine::Vector3& position, const Engine::Vector3& prevPosition);

    const std::vector<Engine::Handle<MoneyUIBehavior>>& FlyingBills() const { return moneyBehaviors; }
    float LastTextSpawn() const { return lastTextSpawn; }
    int SpawnedTextAmount() const { return spawnedTextAmount; }
    PoolGeneric<MoneyUIBehavior>* MoneyPool() const { return moneyPool.get(); }

    ObjectTemplate moneyUIPrefab;

private:
    std::vector<Engine::Handle<MoneyUIBehavior>> moneyBehaviors;
    std::shared_ptr<PoolGeneric<MoneyUIBehavior>> moneyPool;
    float lastTextSpawn = 0;  // game time at which the current window ends
    int spawnedTextAmount = 0;

    static inline Engine::Handle<MoneyUIManager> instance;
    static inline Engine::Handle<Engine::RectTransform> flightParent;
    static inline Engine::Handle<Engine::RectTransform> flightTarget;
};

}  // namespace Orvane::Kelporia
