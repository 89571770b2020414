#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class BoxResourceBehavior;
class CounterPackerBehavior;
class MarketCustomerBehavior;
class MoneyStackBehaviour;

// The market's till: serves one customer at a time, takes the price of its goods into the
// market place's money stack and has the packer box them.
class MarketCounterBehavior : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "MarketCounterBehavior"; }

    static constexpr int RAW_FISH_SURCHARGE = 3;  // money added to the price of each live fish

    Engine::Handle<Engine::Transform> counterPoint;  // where the served customer stands
    Engine::Handle<Engine::Animator> counterAnimator;
    Engine::Handle<CounterPackerBehavior> packer;
    Engine::Handle<MoneyStackBehaviour> moneyPile;

    Engine::Vector3 CounterPosition() const;
    bool IsBusy() const { return isBusy; }
    MarketCustomerBehavior* Customer() const { return customer.get(); }

    void Init(MoneyStackBehaviour* moneyPile);
    // Pays for the customer's goods and starts packing them.
    void ProcessCustomer(MarketCustomerBehavior* customer);
    // The price of one item of the kind; 0, logged, for a kind the database lacks.
    static int GetProductPrice(ResourceType resource);
    // The box is closed: the customer takes it and leaves.
    void BoxClosed(BoxResourceBehavior* box);
    // Drops the packing under way and sends the customer being served back to its pool.
    void Clear();

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<MarketCounterBehavior>& t);

private:
    bool isBusy = false;
    Engine::Handle<MarketCustomerBehavior> customer;
};

}  // namespace Orvane::Kelporia
