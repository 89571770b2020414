#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class MoneyStackBehaviour;
class MoneyStackData;
struct PierData;

// A working area of a level (a pier, a market place, a food place): its money stack, the
// hoverboard offer's candidate points, its dock number and its pier data.
class GameplayLayerBehavior : public Engine::Behaviour {
public:
    Engine::Handle<MoneyStackBehaviour> moneyStack;
    std::shared_ptr<MoneyStackData> moneyStackData;
    std::vector<Engine::Handle<Engine::Transform>> hoverboardRVPoints;

    MoneyStackBehaviour* MoneyPile() const { return moneyStack.get(); }
    const std::shared_ptr<MoneyStackData>& MoneyStackDataAsset() const { return moneyStackData; }
    int DockNumber() const { return dockNumber; }  // 1-based
    void SetDockNumber(int value) { dockNumber = value; }
    const PierData* GetPierData() const { return pierData; }
    void SetPierData(const PierData* data) { pierData = data; }

    // Binds the money stack to its data and to its saved amount under the layer's name, the
    // level number and the dock number (set the dock number first).
    virtual void InitMoneyData();
    // The hoverboard point nearest to the player (the earlier of equal ones); zero without points.
    virtual Engine::Vector3 GetClosestHoverboardPoint() const;

    static void Reflect(Engine::TypeBuilder<GameplayLayerBehavior>& t);

protected:
    int dockNumber = 0;
    const PierData* pierData = nullptr;  // owned by the level database
};

// The point of `points` nearest to `from`; strictly nearer replaces, so the first of equals wins.
Engine::Vector3 ClosestPoint(const std::vector<Engine::Vector3>& points, const Engine::Vector3& from);

}  // namespace Orvane::Kelporia
