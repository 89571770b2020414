/*
 * Runs a customer's visit as one chain of coroutines: wait for a table, walk to a seat, eat the
 * order, leave. StartBehaviour fills in the order and starts the chain, and each stage awaits the
 * next, so StopAllCoroutines ends the visit wherever it stands. State doubles as the stop signal,
 * since the waiting loops run only while it holds their stage's value. The table, the chef bar and
 * the spawner are reached through handles read again after waits, because they may go away in
 * between.
 */
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"

#include <glm/geometric.hpp>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceData.h"

namespace Orvane::Kelporia {

namespace {

// Stays squared to spare the root, so limits compared with it must be squared too.
float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Looked up through the food place at each use instead of being kept, so a chef bar replaced
// during the visit is picked up.
ChefBarBehavior* FoodPlaceCustomerBehavior::ChefBar() const {
    const FoodPlaceBehavior* place = foodplace.get();
    return place ? place->ChefBar() : nullptr;
}

void FoodPlaceCustomerBehavior::StartBehaviour(FoodPlaceBehavior* place) {
    foodplace = place;
    currentBehavior = BehaviorType::FoodPlace;
    SimpleEntityStorageBehavior* s = storage.get();
    if (s) {
        s->LockStorage();
        s->Clear();
    }
    State = FoodPlaceState::WaitingForEmptyTable;
    const ChefBarBehavior* bar = ChefBar();
    // Without a chef bar the order falls back to one dish.
    FoodRequirement = bar ? bar->ClientOrderSize().RandomBetween() : 1;
    FoodReceived = 0;
    const ResourceData* dish = place ? place->DishResource() : nullptr;
    if (CarUIIndicator* badge = indicator.get()) {
        badge->Init(FoodRequirement, dish ? dish->MinimalisticIcon() : nullptr,
                    dish ? dish->MinimalisticIconColor() : Engine::Color{1, 1, 1, 1});
        badge->UpdateAmount(0);
        badge->Show(false);
    }
    if (s) s->requiredResource = dish ? dish->type : ResourceType::None;
    // Started last: the coroutine goes on waiting only while State is WaitingForEmptyTable, which
    // is set above.
    StartCoroutine(WaitingForAvailableTable());
}

void FoodPlaceCustomerBehavior::SetDestination(const Engine::Vector3& point) {
    Engine::NavMeshAgent* a = agent.get();
    // Before the mesh is built the agent is asleep; the walk to the seat asks again every frame.
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh()) return;
    a->SetDestination(point);
}

void FoodPlaceCustomerBehavior::SetObstacleMode(bool obstacle) {
    // The obstacle first off, so the agent never stands inside its own carving.
    if (!obstacle)
        if (Engine::NavMeshObstacle* o = navmeshObstacle.get()) o->SetEnabled(false);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(!obstacle);
    if (obstacle)
        if (Engine::NavMeshObstacle* o = navmeshObstacle.get()) o->SetEnabled(true);
}

// Chairs start at scale 0 from FoodPlaceTable::Init; 1 grows the chair in on sitting down and 0
// shrinks it away on leaving.
void FoodPlaceCustomerBehavior::ScaleChair(float to) {
    Engine::GameObject* chair = tablePositionData ? tablePositionData->Chair() : nullptr;
    if (chair) KeepTween(TweenExtensions::DOScale(chair->transform(), to, CHAIR_TIME));
}

Engine::Routine FoodPlaceCustomerBehavior::WaitingForAvailableTable() {
    foodPlaceTable = nullptr;
    tablePositionData = nullptr;
    co_await Engine::WaitForNextFrame();
    ChefBarBehavior* bar = ChefBar();
    FoodPlaceTable* table = bar ? bar->GetAvailableTable() : nullptr;
    while (State == FoodPlaceState::WaitingForEmptyTable && !table) {
        co_await Engine::WaitForNextFrame();
        bar = ChefBar();
        table = bar ? bar->GetAvailableTable() : nullptr;
    }
    // Reached without a table only when State changed during the wait, meaning the visit was
    // called off.
    if (!table) co_return;
    foodPlaceTable = table;
    // No co_await lies between finding the table and occupying it, so no other customer's
    // coroutine gets a turn in between.
    table->OcupyTable(this);
    State = FoodPlaceState::MovingToTheTable;
    if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
    co_await WaitingForTableReaching();
}

Engine::Routine FoodPlaceCustomerBehavior::WaitingForTableReaching() {
    FoodPlaceTable* table = foodPlaceTable.get();
    // Points into the table's own seat list, so it is good only as long as the table lives and
    // that list keeps its size.
    tablePositionData = table ? table->GetAvailablePosition() : nullptr;
    if (!tablePositionData) {
        // A table without seats: eat standing where the customer is.
        State = FoodPlaceState::Eating;
    } else {
        Engine::Vector3 seat = tablePositionData->CustomerPosition();
        seat.y = transform().position().y;
        SetDestination(seat);
    }
    if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
    // OnDisable clears the seat pointer and State together, so testing State first keeps the loop
    // from using a null seat.
    while (State == FoodPlaceState::MovingToTheTable) {
        const Engine::Vector3 seat = tablePositionData->CustomerPosition();
        if (const Engine::NavMeshAgent* a = agent.get(); a && a->velocity() == Engine::Vector3(0.0f)) SetDestination(seat);
        // The limit is squared: at 1 m the value is 1.0, below 1.2, and the customer has arrived;
        // at 1.1 m it is 1.21 and the walk goes on.
        if (SqrDistance(transform().position(), seat) < SEAT_REACHED_SQR) State = FoodPlaceState::Eating;
        co_await Engine::WaitForNextFrame();
    }
    // Making its own position the destination ends the walk short of the exact seat point.
    SetDestination(transform().position());
    State = FoodPlaceState::Eating;
    co_await Engine::WaitForNextFrame();

    if ((table = foodPlaceTable.get())) {
        Engine::Vector3 at = table->transform().position();
        at.y = transform().position().y;
        // The table's point was moved to the customer's height, so the turn is level; the distance
        // test skips a LookAt with no direction.
        if (SqrDistance(at, transform().position()) > 1e-8f) transform().LookAt(at);
    }
    ScaleChair(1.0f);
    if (Engine::Animator* anim = animator.get()) anim->SetBool(SIT_HASH, true);
    co_await WaitingForEatingCompleted();
}

Engine::Routine FoodPlaceCustomerBehavior::WaitingForEatingCompleted() {
    SetObstacleMode(true);
    // There is no time limit: an empty table is looked at again each frame until a dish comes or
    // State changes.
    while (FoodReceived < FoodRequirement && State == FoodPlaceState::Eating) {
        FoodPlaceTable* table = foodPlaceTable.get();
        StorageBehavior* dishes = table ? table->DishesStorage() : nullptr;
        if (!dishes || dishes->IsEmpty()) {
            co_await Engine::WaitForNextFrame();
            continue;
        }
        ResourceBehavior* dish = dishes->WithdrawFromTop();
        if (!dish) {
            co_await Engine::WaitForNextFrame();
            continue;
        }
        // Once withdrawn, the dish is no longer in the table's storage; this handle is how
        // ResetCustomer finds it if the meal is cut short.
        resourceBeingEaten = dish;
        const Engine::Vector3 plate = tablePositionData ? tablePositionData->DishPosition() : dish->transform().position();
        KeepTween(TweenExtensions::DOMove(dish->transform(), plate, DISH_MOVE_TIME)->SetEasing(Ease::Type::SineIn));
        // Counted when taken, not when finished: with an order of 3, WaitingForFoodAmount drops to
        // 2 as the first dish leaves the table, while the badge changes only after it is eaten.
        ++FoodReceived;
        if (Engine::Animator* anim = animator.get()) anim->SetBool(EAT_HASH, true);
        co_await Engine::WaitForSeconds(dishConsumptionTime);
        if (Engine::Animator* anim = animator.get()) anim->SetBool(EAT_HASH, false);
        // Read again from the handle because the dish may have been destroyed during the wait.
        if (ResourceBehavior* eaten = resourceBeingEaten.get()) eaten->gameObject().SetActive(false);
        resourceBeingEaten = nullptr;
        if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
        RefreshIndicator(FoodReceived);
        co_await Engine::WaitForNextFrame();
    }

    // Has to come before the walk out: it turns the agent back on, and SetDestination ignores a
    // disabled agent.
    SetObstacleMode(false);
    ScaleChair(0.0f);
    if (Engine::Animator* anim = animator.get()) anim->SetBool(SIT_HASH, false);
    // Frees the table before the customer has walked away, so the next one can already claim it.
    if (FoodPlaceTable* table = foodPlaceTable.get()) table->OnTableReleased();
    if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
    RefreshIndicator(FoodReceived);

    FoodPlaceBehavior* place = foodplace.get();
    FoodPlaceCustomersSpawner* spawner = place ? place->Spawner() : nullptr;
    // The agent was off for the whole meal, so it is set down at the customer's position before it
    // is given a destination.
    if (Engine::NavMeshAgent* a = agent.get()) a->Warp(transform().position());
    if (spawner) SetDestination(spawner->GetRandomSpawnPoint());
    if (Engine::ParticleSystem* hearts = heartsParticle.get()) {
        hearts->gameObject().SetActive(true);
        hearts->Play();
    }
    if (Engine::ParticleSystem* trail = heartsTrail.get()) trail->gameObject().SetActive(true);

    if (ChefBarBehavior* bar = ChefBar()) bar->OnCustomerServed(this);
    // From here the customer no longer counts against the spawner's cap, although it is still
    // walking out.
    ForgetCustomer();
    co_await WaitingForExit();
}

// May run several times in one visit; the spawner ignores a customer that is not in its list.
void FoodPlaceCustomerBehavior::ForgetCustomer() {
    FoodPlaceBehavior* place = foodplace.get();
    if (FoodPlaceCustomersSpawner* spawner = place ? place->Spawner() : nullptr) spawner->OnCustomerReset(this);
}

// Can interrupt any stage, so the obstacle and agent are first put back to their walking setup,
// which a cut-off meal would not do. The table is not released here; OnDisable and
// FoodPlaceTable::Clear see to that.
void FoodPlaceCustomerBehavior::ResetCustomer() {
    if (Engine::NavMeshObstacle* o = navmeshObstacle.get()) o->SetEnabled(false);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(true);
    StopAllCoroutines();
    ForgetCustomer();
    State = FoodPlaceState::None;
    if (ResourceBehavior* eaten = resourceBeingEaten.get()) eaten->gameObject().SetActive(false);
    resourceBeingEaten = nullptr;
    CustomerBehavior::ResetCustomer();
}

void FoodPlaceCustomerBehavior::OnDisable() {
    // Taken back while it still holds a table (a reset, or the pool taking it): the table is free.
    if (FoodPlaceTable* table = foodPlaceTable.get(); table && table->Customer() == this) table->OnTableReleased();
    foodPlaceTable = nullptr;
    tablePositionData = nullptr;
    ForgetCustomer();
    State = FoodPlaceState::None;
}

// Without a dish the badge keeps its present icon and colour.
void FoodPlaceCustomerBehavior::UpdateCustomerIcons() {
    const FoodPlaceBehavior* place = foodplace.get();
    const ResourceData* dish = place ? place->DishResource() : nullptr;
    CarUIIndicator* badge = indicator.get();
    if (!badge || !dish) return;
    badge->SetIcon(dish->MinimalisticIcon());
    badge->SetIconColor(dish->MinimalisticIconColor());
}

// Registers no fields of its own, since the visit's state is filled in at run time.
void FoodPlaceCustomerBehavior::Reflect(Engine::TypeBuilder<FoodPlaceCustomerBehavior>& t) { t.Base<CustomerBehavior>(); }

}  // namespace Orvane::Kelporia
