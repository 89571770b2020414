#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class CoffeePointBehavior;
class EntityStorageExtractorBehavior;
class MoneyStackBehaviour;
class MoneyStackData;
class ResourcePileExtractorBehavior;
class UpgradePurchaseZoneBehavior;
class WorkerBehavior;
struct PierData;

using SimplePileExtractorCallback = Engine::Event<ResourcePileExtractorBehavior*>;

// A working area of a level (a pier, a market place, a food place): its money stack, the
// waiting points of its crew, the hoverboard offer's candidate points, its dock number, its
// current source pile and its pier data. The crew's tasks ask it where to fetch and deliver.
class GameplayLayerBehavior : public Engine::Behaviour {
public:
    // A place where an idle crew member waits. Worker is set exactly while IsOccupied.
    struct WorkerWaitingPointData {
        Engine::Handle<Engine::Transform> point;
        bool IsOccupied = false;
        Engine::Handle<WorkerBehavior> Worker;

        static void Reflect(Engine::TypeBuilder<WorkerWaitingPointData>& t);
    };

    Engine::Handle<MoneyStackBehaviour> moneyStack;
    std::shared_ptr<MoneyStackData> moneyStackData;
    std::vector<Engine::Handle<Engine::Transform>> hoverboardRVPoints;
    std::vector<WorkerWaitingPointData> workersWaitingPoints;
    // Raised by the owner after it set a new source extractor; setting PileExtractor alone does not.
    SimplePileExtractorCallback OnPileExtractorChanged;

    MoneyStackBehaviour* MoneyPile() const { return moneyStack.get(); }
    const std::shared_ptr<MoneyStackData>& MoneyStackDataAsset() const { return moneyStackData; }
    int DockNumber() const { return dockNumber; }  // 1-based
    void SetDockNumber(int value) { dockNumber = value; }
    const PierData* GetPierData() const { return pierData; }
    void SetPierData(const PierData* data) { pierData = data; }
    ResourcePileExtractorBehavior* PileExtractor() const { return pileExtractor.get(); }
    void SetPileExtractor(ResourcePileExtractorBehavior* extractor);
    // The pier's own coffee point; the market place and the food place take their pier's.
    CoffeePointBehavior* GetCoffeePointBehavior() const { return coffeePoint.get(); }
    // The coffee point's effect is running; false while the layer has no coffee point.
    bool IsCoffeEffectActive() const;

    // Takes the first free waiting point for the worker; null (warned) when all are held.
    Engine::Transform* AssignWorkerWaitingPoint(WorkerBehavior* worker);
    // Frees the point the worker holds, if any.
    void ReleaseWorkerWaitingPoint(WorkerBehavior* worker);
    void InvokeOnPileExtractorChanged(ResourcePileExtractorBehavior* extractor);

    virtual void RemoveWorkerFromPileExtractor(WorkerBehavior* worker) = 0;
    virtual bool IsInsideTurningZone(const Engine::Vector3& position) const = 0;
    virtual Engine::Vector3 GetRandomTurningPoint() const = 0;
    // Binds the money stack to its data and to its saved amount under the layer's name, the
    // level number and the dock number (set the dock number first).
    virtual void InitMoneyData();
    virtual EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) = 0;
    virtual bool HasAvailableExtractor(WorkerBehavior* worker) = 0;
    // How many items the worker may take at most; -1 for no limit.
    virtual int GetTargetRequirementLimit(WorkerBehavior* /*worker*/) { return -1; }
    virtual ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior* worker) = 0;
    // The hoverboard point nearest to the player (the earlier of equal ones); zero without points.
    virtual Engine::Vector3 GetClosestHoverboardPoint() const;
    virtual UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const = 0;
    virtual int GetTheMostExpenciveUpgradePrice() const = 0;

    static void Reflect(Engine::TypeBuilder<GameplayLayerBehavior>& t);

protected:
    int dockNumber = 0;
    const PierData* pierData = nullptr;  // owned by the level database
    Engine::Handle<ResourcePileExtractorBehavior> pileExtractor;
    Engine::Handle<CoffeePointBehavior> coffeePoint;
};

// The point of `points` nearest to `from`; strictly nearer replaces, so the first of equals wins.
Engine::Vector3 ClosestPoint(const std::vector<Engine::Vector3>& points, const Engine::Vector3& from);

}  // namespace Orvane::Kelporia
