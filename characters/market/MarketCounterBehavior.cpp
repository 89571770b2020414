/*
 * Takes a customer from payment to boxed goods. ProcessCustomer pays the money pile, marks the
 * counter busy and starts the packer; the packer calls BoxClosed when done, which hands over the
 * box and frees the counter. Clear abandons the service midway. Awake has to run before the first
 * customer, since the packer reaches the counter only through the link made there.
 */
#include "characters/market/MarketCounterBehavior.h"

#include "characters/market/BoxResourceBehavior.h"
#include "characters/market/CounterPackerBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {

void MarketCounterBehavior::Awake() {
    if (CounterPackerBehavior* p = packer.get()) p->SetCounter(this);
}

Engine::Vector3 MarketCounterBehavior::CounterPosition() const {
    const Engine::Transform* point = counterPoint.get();
    return point ? point->position() : transform().position();
}

void MarketCounterBehavior::Init(MoneyStackBehaviour* pile) {
    moneyPile = pile;
    isBusy = false;
}

int MarketCounterBehavior::GetProductPrice(ResourceType resource) {
    const ResourceData* data = ResourceManager::GetResourceData(resource);
    if (!data) {
        Engine::Debug::LogError("[Market Counter]: There is no resource data for {}, the goods are free",
                                ResourceTypeName(resource));
        return 0;
    }
    const bool rawFish = resource == ResourceType::Fish_1 || resource == ResourceType::Fish_2 || resource == ResourceType::Fish_3;
    // A Fish_1 whose data says 5 costs 5 + 3 = 8, while goods outside the three raw kinds cost the
    // plain 5.
    return data->price + (rawFish ? RAW_FISH_SURCHARGE : 0);
}

void MarketCounterBehavior::ProcessCustomer(MarketCustomerBehavior* served) {
    if (!served) return;
    SimpleEntityStorageBehavior* carried = served->Storage();
    if (carried) {
        // Charges by CustomHeight, which the customer took from its stall, and not by counting
        // items: 8 each at a height of 4 makes 32. This comes before SpawnBox, which sets the zone
        // drawing goods out of the same storage.
        const int amount = GetProductPrice(carried->CurrentResourceType()) * carried->CustomHeight();
        const Engine::Vector3 from = served->transform().position() + Engine::Vector3(0, 3, 0) + Engine::Vector3(0, 0, 1);
        if (MoneyStackBehaviour* pile = moneyPile.get(); pile && amount > 0) {
            pile->AddMoney(amount, from);
        } else if (!pile) {
            Engine::Debug::LogError("[Market Counter]: '{}' has no money stack to pay into", gameObject().name());
        }
    }
    // Set before SpawnBox, which calls BoxClosed at once if it gets no box; set afterwards, they
    // would leave the counter busy with no packing under way.
    customer = served;
    isBusy = true;
    if (CounterPackerBehavior* p = packer.get()) p->SpawnBox(served);
}

void MarketCounterBehavior::BoxClosed(BoxResourceBehavior* box) {
    CounterPackerBehavior* p = packer.get();
    MarketCustomerBehavior* served = customer.get();
    if (p && served)
        if (EntityStorageExtractorBehavior* zone = p->extractor.get()) zone->OnCustomerDisabled(served);
    bool stored = false;
    if (served) {
        // Comes before Store, because it switches the customer's storage to the box data if there
        // is any. It runs for a null box too, so the customer is not kept waiting.
        served->SetBoxData();
        if (box)
            if (SimpleEntityStorageBehavior* carried = served->Storage()) stored = carried->Store(box);
    }
    if (box) {
        if (stored) {
            box->Shrink();
        } else {
            // Nobody can take it: it goes back to its pool rather than stay on the counter.
            box->gameObject().SetActive(false);
        }
    }
    isBusy = false;
    customer = nullptr;
    if (Engine::Animator* a = counterAnimator.get()) a->SetTrigger("Work");
}

void MarketCounterBehavior::Clear() {
    // The packer goes first and drops its subscription, so this box can no longer report its
    // closing for a customer let go below.
    if (CounterPackerBehavior* p = packer.get()) p->Clear();
    MarketCustomerBehavior* served = customer.get();
    // Free again: a counter left busy would hold every later customer in the queue.
    isBusy = false;
    customer = nullptr;
    if (served) served->ResetCustomer();
}

void MarketCounterBehavior::Reflect(Engine::TypeBuilder<MarketCounterBehavior>& t) {
    t.Field("counterPoint", &MarketCounterBehavior::counterPoint)
        .Field("counterAnimator", &MarketCounterBehavior::counterAnimator)
        .Field("packer", &MarketCounterBehavior::packer);
}

}  // namespace Orvane::Kelporia
