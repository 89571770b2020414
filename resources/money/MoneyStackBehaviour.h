#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/save/SimpleIntSave.h"
#include "resources/money/MoneyStackData.h"
#include "resources/money/MoneyStackLayer.h"

namespace Orvane::Kelporia {

class MoneyStackExplosionBehavior;
class MoneyStackFlightBehavior;
class MoneyStackPickupBehavior;

// A pile of bills in the world where an area's income waits for the player. Money added lays
// bills out layer by layer and is kept in the stack's one-number save record; the player
// standing on the stack throws every bill into the air, and the amount times the income
// multiplier reaches the money balance half a second later.
class MoneyStackBehaviour final : public Engine::Behaviour {
public:
    static constexpr float CREDIT_DELAY = 0.5f;  // seconds from the pick to the balance
    static constexpr float REPORT_DELAY = 1.5f;  // seconds after the last pick before analytics hears
    static constexpr float NO_REPORT = std::numeric_limits<float>::lowest();

    const char* TypeName() const override { return "MoneyStackBehaviour"; }
    static void Reflect(Engine::TypeBuilder<MoneyStackBehaviour>& t);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // The layout, before binding (a stack already bound lays its money out again with it).
    void Init(std::shared_ptr<MoneyStackData> data);
    // Binds the stack to its save record and lays the saved money out.
    void Init(int hash);
    void InitWithMoney(int hash, int moneyAmount);
    // Money paid into the stack; new bills slide in from above it, or fly from `position`.
    void AddMoney(int amount);
    void AddMoney(int amount, const Engine::Vector3& position);

    // The save key "{name}_L{level}_D{dock}_N{number}:moneyStack", hashed.
    static int GetMoneyStackHash(const std::string& name, int level, int dock, int number);

    int Amount() const { return save ? save->value : 0; }
    void SetAmount(int value) {
        if (save) save->value = value;
    }
    const std::shared_ptr<MoneyStackData>& Data() const { return data; }
    Engine::Event<>& OnMoneyPickedUp() { return onMoneyPickedUp; }

    // The shared multiplier of every picked amount (the selected skin's income boost).
    static float BoostIncomeMultiplier() { return boostIncomeMultiplier; }
    static void SetBoostIncomeMultiplier(float value) { boostIncomeMultiplier = value; }

    // After every pick: the amount credited and where its floating text rises (above the player).
    static Engine::Event<int, const Engine::Vector3&>& OnAnyPicked();
    // The picks of one stack summed once the player has stopped picking there for a moment:
    // the amount and the stack's analytics source.
    static Engine::Event<float, const std::string&>& OnPicksReported();

    // The pick's bookkeeping for analytics without a pick.
    void OnMoneyPicked(int amount);
    Engine::Routine PickMoney();
    void ReportPickedAmount();
    // What a pick pays for `amount`: the multiplier times it, truncated, 0 for NaN, clamped.
    static int PickedAmount(float multiplier, int amount);

    const std::vector<std::unique_ptr<MoneyStackLayer>>& Layers() const { return layers; }
    bool IsPlayerInZone() const { return isPlayerInZone; }
    bool IsPickingUpMoney() const { return isPickingUpMoney; }
    int TempPickedAmount() const { return tempPickedAmount; }
    float LastPickedTime() const { return lastPickedTime; }
    MoneyStackExplosionBehavior* Explosion() const { return explosion.get(); }
    MoneyStackFlightBehavior* Flight() const { return flight.get(); }
    MoneyStackPickupBehavior* Pickup() const { return pickup.get(); }

    std::shared_ptr<MoneyStackData> data;
    std::string analyticsSourceID;

private:
    void EnsureCompanions();
    // Returns every bill to its pool and lays the saved amount out again.
    void RebuildLayers();
    void ClearLayers();
    void AddToSave(long long amount);
    template <class F>
    void Add(int amount, F&& addToLayer);

    std::shared_ptr<SimpleIntSave> save;
    std::vector<std::unique_ptr<MoneyStackLayer>> layers;
    Engine::Handle<MoneyStackPickupBehavior> pickup;
    Engine::Handle<MoneyStackFlightBehavior> flight;
    Engine::Handle<MoneyStackExplosionBehavior> explosion;
    Engine::Event<> onMoneyPickedUp;
    bool isPlayerInZone = false;
    int tempPickedAmount = 0;
    float lastPickedTime = NO_REPORT;
    bool isPickingUpMoney = false;

    static inline float boostIncomeMultiplier = 1.0f;
};

}  // namespace Orvane::Kelporia
