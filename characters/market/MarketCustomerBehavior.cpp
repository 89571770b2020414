/*
 * Leads a customer from a stall to the counter and out again. StartBehaviour picks the stall,
 * prepares the storage, takes a standing place and starts StallRoutine, which looks at marketState
 * frame by frame. Others push it onward: a full storage ends the wait at the stall, and SetBoxData
 * ends the one at the counter. Two things are owed back, the standing place marked by
 * holdsPosition and the spawner's count marked by countedBySpawner; whatever the routine has not
 * yet returned, OnDisable does.
 */
#include "characters/market/MarketCustomerBehavior.h"

#include <glm/geometric.hpp>

#include "characters/market/MarketCounterBehavior.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

namespace {

// Squared, so callers compare with squared limits and need no root: points 3 apart on one axis and
// 4 on another give 25, not 5.
float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

StallBehavior* MarketCustomerBehavior::Stall() const {
    MarketPlaceBehavior* mp = marketplace.get();
    // An index of -1, one at or past the end of the list and a lost market place all give null, so
    // callers have a single case to check.
    if (!mp || stallID < 0 || static_cast<std::size_t>(stallID) >= mp->stalls.size()) return nullptr;
    return mp->stalls[static_cast<std::size_t>(stallID)].Stall.get();
}

bool MarketCustomerBehavior::IsStorageFull() const {
    const SimpleEntityStorageBehavior* s = storage.get();
    return s && s->IsFull();
}

void MarketCustomerBehavior::StartBehaviour(MarketPlaceBehavior* place) {
    marketplace = place;
    currentBehavior = BehaviorType::Market;
    // Recorded before the checks that can end in ResetCustomer, so the count is already known if
    // the customer is disabled without reaching a stall.
    countedBySpawner = place && place->Spawner();
    stallID = place ? place->GetIndexOfAwailableStall() : 0;
    StallBehavior* stall = Stall();
    SimpleEntityStorageBehavior* s = storage.get();
    if (!stall || !s) {
        Engine::Debug::LogWarning("Market customer '{}' has no stall to go to", gameObject().name());
        ResetCustomer();
        return;
    }
    // A customer that left with a box before takes loose goods again.
    if (defaultData && s->data != defaultData) s->ChangeDataAtEmptyStorage(defaultData);
    s->ResetCustomHeight(stall->customersStorageHeight);
    // Undoes the lock that SetBoxData put on when the customer last left with a box.
    s->UnlockStorage();
    const ResourceData* goods = ResourceManager::GetResourceData(stall->RequiredResource());
    if (CarUIIndicator* badge = indicator.get()) {
        badge->Init(s->Capacity(), goods ? goods->MinimalisticIcon() : nullptr,
                    goods ? goods->MinimalisticIconColor() : Engine::Color{1, 1, 1, 1});
        badge->Show(false);
    }
    s->requiredResource = stall->RequiredResource();
    TakePosition();
    SetDestination(marketPosition);
    marketState = MarketState::MovingToTheStall;
    stallRoutine = StartCoroutine(StallRoutine());
}

void MarketCustomerBehavior::TakePosition() {
    StallBehavior* stall = Stall();
    if (!stall) return;
    marketPosition = stall->GetCustomerPosition();
    // The stall itself is remembered, not its index, so the place returns to the stall that gave
    // it even if stallID points elsewhere by then.
    heldStall = stall;
    holdsPosition = true;
}

void MarketCustomerBehavior::ReleasePosition() {
    // The flag makes a second call harmless: the routine releases the place on leaving the stall,
    // and OnDisable calls again later.
    if (holdsPosition)
        if (StallBehavior* stall = heldStall.get()) stall->OnPositionReleased(marketPosition);
    holdsPosition = false;
    heldStall = nullptr;
}

void MarketCustomerBehavior::SetDestination(const Engine::Vector3& point) {
    Engine::NavMeshAgent* a = agent.get();
    // Before the mesh is built the agent is asleep; the stall walk asks again every frame.
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh()) return;
    a->SetDestination(point);
}

void MarketCustomerBehavior::LookAt(const Engine::Vector3& point) {
    Engine::Vector3 target = point;
    // Taking its own height keeps the customer upright, turning only sideways towards higher or
    // lower points.
    target.y = transform().position().y;
    // The limit is 0.0001 squared; a point that close gives no direction to turn to.
    if (SqrDistance(target, transform().position()) > 1e-8f) transform().LookAt(target);
}

// Passes through four waits: the walk to the stall, the filling, the walk to the counter and the
// packing. Other code runs during each co_await, so the loops read marketState afresh on every
// pass.
Engine::Routine MarketCustomerBehavior::StallRoutine() {
    // Reaching the stall.
    for (;;) {
        // Arrival is noted further down and acted on a frame later, when this branch turns the
        // customer to the stall, halts it by sending it to where it stands and ends the loop. A
        // storage already full ends the walk early.
        if (marketState != MarketState::MovingToTheStall || IsStorageFull()) {
            if (StallBehavior* stall = Stall()) LookAt(stall->StallPosition());
            SetDestination(transform().position());
            marketState = MarketState::WaitingForTheStorageFill;
            break;
        }
        if (const Engine::NavMeshAgent* a = agent.get(); a && a->velocity() == Engine::Vector3(0.0f))
            SetDestination(marketPosition);
        if (SqrDistance(transform().position(), marketPosition) < STALL_REACHED_SQR)
            marketState = MarketState::WaitingForTheStorageFill;
        co_await Engine::WaitForNextFrame();
    }

    // Waiting while the stall's customer zone fills the stack.
    while (marketState == MarketState::WaitingForTheStorageFill && !IsStorageFull()) co_await Engine::WaitForNextFrame();
    if (CarUIIndicator* badge = indicator.get()) badge->Hide(false);
    ReleasePosition();
    // From here on OnMarketUpdated leaves the customer alone, so its walk to the counter is not
    // restarted.
    marketState = MarketState::MovingToTheCounter;
    if (StallBehavior* stall = Stall()) stall->BanCustomerFromMarketExtractor(this);
    MarketPlaceBehavior* place = marketplace.get();
    MarketCounterBehavior* counter = place ? place->Counter() : nullptr;
    if (!counter) {
        Engine::Debug::LogWarning("Market customer '{}' has no counter to pay at", gameObject().name());
        ResetCustomer();
        co_return;
    }
    SetDestination(counter->CounterPosition());
    // Cleared before the spawner is told, so that OnDisable does not report the same customer
    // again.
    countedBySpawner = false;
    if (MarketCustomersSpawner* spawner = place->Spawner()) spawner->OnCustomerReset(this);

    // Reaching the counter, queueing behind the customer being served.
    Engine::Handle<MarketCounterBehavior> counterHandle(counter);
    for (bool first = true;; first = false) {
        counter = counterHandle.get();
        if (!counter) {
            ResetCustomer();
            co_return;
        }
        const Engine::Vector3 counterPosition = counter->CounterPosition();
        // The first pass only sets out for the counter. Later the distance and IsBusy are tested
        // in the same pass that calls ProcessCustomer, so once packing has begun, another customer
        // arriving in that frame finds the counter taken.
        if (!first && SqrDistance(transform().position(), counterPosition) < COUNTER_REACHED_SQR && !counter->IsBusy()) {
            counter->ProcessCustomer(this);
            marketState = MarketState::Packaging;
            SetDestination(counterPosition);
        }
        if (marketState != MarketState::MovingToTheCounter) {
            LookAt(counterPosition - Engine::Vector3(0, 0, 1));
            break;
        }
        Engine::Vector3 target = counterPosition;
        // Everyone waiting aims at one point behind the served customer: if it stands at (0, 0, 5)
        // facing (0, 0, 1) and QUEUE_DISTANCE were 2, that point would be (0, 0, 3). Without a
        // served customer the target stays the counter.
        if (counter->IsBusy())
            if (const MarketCustomerBehavior* served = counter->Customer())
                target = served->transform().position() - served->transform().forward() * QUEUE_DISTANCE;
        // Asks for a path again only when the target has moved by more than 0.01, whose square is
        // 1e-4, or the agent stands still, instead of on every frame.
        if (const Engine::NavMeshAgent* a = agent.get(); !a || SqrDistance(a->destination(), target) > 1e-4f || a->velocity() == Engine::Vector3(0.0f))
            SetDestination(target);
        co_await Engine::WaitForNextFrame();
    }

    // Waiting for the packing to end, then out with the box.
    while (marketState == MarketState::Packaging) co_await Engine::WaitForNextFrame();
    if (Engine::ParticleSystem* hearts = heartsParticle.get()) {
        hearts->gameObject().SetActive(true);
        hearts->Play();
    }
    if (Engine::ParticleSystem* trail = heartsTrail.get()) trail->gameObject().SetActive(true);
    if (place = marketplace.get(); place && place->Spawner()) SetDestination(place->Spawner()->GetRandomSpawnPoint());
    stallRoutine.reset();
    co_await WaitingForExit();
    if (StallBehavior* stall = Stall()) stall->UnbanCustomerFromMarketExtractor(this);
}

void MarketCustomerBehavior::SetBoxData() {
    SimpleEntityStorageBehavior* s = storage.get();
    if (s && boxData) s->ChangeData(boxData);
    SetTriggerEnabled(false);
    if (s) s->LockStorage();
    // Set last, once the storage has its box data and its lock, since this is the change
    // StallRoutine waits for.
    marketState = MarketState::Leaving;
}

void MarketCustomerBehavior::SetBadgeIcon(const ResourceData* resource) {
    CarUIIndicator* badge = indicator.get();
    if (!badge || !resource) return;
    badge->SetIcon(resource->MinimalisticIcon());
    badge->SetIconColor(resource->MinimalisticIconColor());
}

void MarketCustomerBehavior::UpdateCustomerIcons() {
    const MarketPlaceBehavior* place = marketplace.get();
    // Without a market place the null resource leaves the badge as it was.
    SetBadgeIcon(place ? place->ConvertedResource() : nullptr);
}

void MarketCustomerBehavior::OnMarketUpdated() {
    // A customer heading for the counter, being packed or leaving keeps its course; before that,
    // the walk starts over with whatever the stall now requires.
    if (marketState != MarketState::MovingToTheStall && marketState != MarketState::WaitingForTheStorageFill) return;
    // The old routine has to end before another starts below, or two would steer the same customer
    // and change its state in turn.
    if (!stallRoutine.expired()) StopCoroutine(stallRoutine);
    stallRoutine.reset();
    if (StallBehavior* stall = Stall()) {
        SetBadgeIcon(ResourceManager::GetResourceData(stall->RequiredResource()));
        if (SimpleEntityStorageBehavior* s = storage.get()) s->requiredResource = stall->RequiredResource();
    }
    // The place held so far goes back to its stall before another is taken.
    ReleasePosition();
    TakePosition();
    SetDestination(marketPosition);
    marketState = MarketState::MovingToTheStall;
    Engine::Handle<MarketCustomerBehavior> self(this);
    Tween::NextFrame([self] {
        MarketCustomerBehavior* c = self.get();
        // Only while it is still at its stall: one already on its way to pay goes on.
        if (!c || !c->gameObject().activeInHierarchy()) return;
        if (c->marketState != MarketState::MovingToTheStall && c->marketState != MarketState::WaitingForTheStorageFill) return;
        c->SetDestination(c->marketPosition);
        c->marketState = MarketState::MovingToTheStall;
    });
    stallRoutine = StartCoroutine(StallRoutine());
}

void MarketCustomerBehavior::OnDisable() {
    // A customer taken back before it left its stall frees its place and its spawner's count.
    ReleasePosition();
    if (countedBySpawner) {
        countedBySpawner = false;
        if (MarketPlaceBehavior* place = marketplace.get())
            if (MarketCustomersSpawner* spawner = place->Spawner()) spawner->OnCustomerReset(this);
    }
    stallRoutine.reset();
    // With None set, OnMarketUpdated passes over the customer until StartBehaviour sends it out
    // again.
    marketState = MarketState::None;
}

// Adds no fields to those of the base; the market place is set at run time by StartBehaviour.
void MarketCustomerBehavior::Reflect(Engine::TypeBuilder<MarketCustomerBehavior>& t) { t.Base<CustomerBehavior>(); }

}  // namespace Orvane::Kelporia
