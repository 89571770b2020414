#pragma once
#include <cstdint>

#include "characters/customers/CustomerBehavior.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class ChefBarBehavior;
class FoodPlaceBehavior;
class FoodPlaceTable;
struct TablePositionData;

// A food-place customer: waits for a free table, sits, eats the dishes the waiters bring one by
// one, pays for the whole order and walks out.
class FoodPlaceCustomerBehavior : public CustomerBehavior {
public:
    enum class FoodPlaceState : std::int32_t {
        None = 0,
        WaitingForEmptyTable = 1,
        MovingToTheTable = 2,
        Eating = 3,
        MovingToMoneyPoint = 4,  // declared for the data; a visit never enters it
        Leaving = 5,             // declared for the data; a visit never enters it
    };

    const char* TypeName() const override { return "FoodPlaceCustomerBehavior"; }

    static constexpr float SEAT_REACHED_SQR = 1.2f;  // squared metres from the seat
    static constexpr float CHAIR_TIME = 0.3f;        // seconds of the chair's scale
    static constexpr float DISH_MOVE_TIME = 0.3f;    // seconds of the dish's move to the plate

    FoodPlaceState State = FoodPlaceState::None;
    int FoodRequirement = 0;  // dishes ordered
    int FoodReceived = 0;     // dishes taken from the table so far

    int WaitingForFoodAmount() const { return FoodRequirement - FoodReceived; }
    FoodPlaceTable* Table() const { return foodPlaceTable.get(); }
    FoodPlaceBehavior* FoodPlace() const { return foodplace.get(); }
    ResourceBehavior* ResourceBeingEaten() const { return resourceBeingEaten.get(); }

    void StartBehaviour(FoodPlaceBehavior* foodPlace);
    void ResetCustomer() override;
    void OnMarketUpdated() override {}
    // The badge takes the icon of the food place's dish.
    void UpdateCustomerIcons() override;

    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<FoodPlaceCustomerBehavior>& t);

private:
    ChefBarBehavior* ChefBar() const;
    Engine::Routine WaitingForAvailableTable();
    Engine::Routine WaitingForTableReaching();
    Engine::Routine WaitingForEatingCompleted();
    void SetDestination(const Engine::Vector3& point);
    void SetObstacleMode(bool obstacle);
    void ScaleChair(float to);
    void ForgetCustomer();

    Engine::Handle<FoodPlaceTable> foodPlaceTable;
    TablePositionData* tablePositionData = nullptr;  // a seat of foodPlaceTable
    Engine::Handle<ResourceBehavior> resourceBeingEaten;
    Engine::Handle<FoodPlaceBehavior> foodplace;
};

}  // namespace Orvane::Kelporia
