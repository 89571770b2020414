#pragma once
#include "characters/customers/CustomerBehavior.h"
#include "characters/market/MarketState.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class MarketPlaceBehavior;
struct ResourceData;
class StallBehavior;

// A market customer: picks a stall, waits at one of its places until its stack is full, pays
// and has the goods boxed at the counter, and walks out with the box.
class MarketCustomerBehavior : public CustomerBehavior {
public:
    const char* TypeName() const override { return "MarketCustomerBehavior"; }

    static constexpr float STALL_REACHED_SQR = 1.2f;    // squared metres from the held place
    static constexpr float COUNTER_REACHED_SQR = 2.0f;  // squared metres from the counter point
    static constexpr float QUEUE_DISTANCE = 2.5f;       // metres behind the customer being served

    Engine::Vector3 marketPosition{0.0f};  // the place held at the stall
    MarketState marketState = MarketState::None;
    int stallID = 0;  // index in the market place's stall slots
    Engine::Handle<MarketPlaceBehavior> marketplace;

    // The stall now standing in the chosen slot, or null.
    StallBehavior* Stall() const;

    void StartBehaviour(MarketPlaceBehavior* marketplace);
    // The box is closed: the stack takes the box layout and the customer leaves.
    void SetBoxData();
    // Sends a customer still heading for or waiting at its stall to a place of the slot's current stall.
    void OnMarketUpdated() override;
    // The badge takes the icon of the market place's converted kind.
    void UpdateCustomerIcons() override;

    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<MarketCustomerBehavior>& t);

private:
    Engine::Routine StallRoutine();
    void SetBadgeIcon(const ResourceData* resource);
    void TakePosition();
    void ReleasePosition();
    void SetDestination(const Engine::Vector3& point);
    void LookAt(const Engine::Vector3& point);
    bool IsStorageFull() const;

    Engine::RoutineHandle stallRoutine;
    Engine::Handle<StallBehavior> heldStall;  // the stall object marketPosition was taken from
    bool holdsPosition = false;
    bool countedBySpawner = false;  // still in the spawner's count
};

}  // namespace Orvane::Kelporia
