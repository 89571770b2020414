/*
 * Runs one packing at a time. SpawnBox opens a box and lets the zone feed items to Store, Update
 * flies them in, and once the first delay has passed and no flight is left it tells the box to
 * close. The box's event then leads to OnBoxClosed, which hides the goods and passes the box to
 * the counter. IsFull reports the reverse of boxAvailable, so that flag opens and shuts the
 * supply. Clear abandons the packing at any stage.
 */
#include "characters/market/CounterPackerBehavior.h"

#include <glm/geometric.hpp>

#include "characters/market/BoxResourceBehavior.h"
#include "characters/market/MarketCounterBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "framework/tween/Tween.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

void CounterPackerBehavior::SpawnBox(MarketCustomerBehavior* customer) {
    ResourceBehavior* item = ResourceManager::GetResource(boxResourceType);
    BoxResourceBehavior* opened = item ? item->GetComponent<BoxResourceBehavior>() : nullptr;
    if (!opened) {
        // Without a box the goods cannot be packed: the customer leaves with what it has.
        Engine::Debug::LogError("[Counter Packer]: The item of kind {} is no box", ResourceTypeName(boxResourceType));
        // An item of the wrong kind has still been taken from the pool, so it is switched off to
        // go back.
        if (item) item->gameObject().SetActive(false);
        if (MarketCounterBehavior* c = counter.get()) c->BoxClosed(nullptr);
        return;
    }
    // Has to come before box is assigned: Unsubscribe removes the connection from the box held at
    // that moment, and with the new one in place the old would stay subscribed.
    Unsubscribe();
    box = opened;
    const Engine::Transform* at = packPoint.get();
    opened->transform().SetPosition(at ? at->position() : transform().position());
    opened->transform().SetRotation(at ? at->rotation() : transform().rotation());
    opened->transform().SetLocalScale(Engine::Vector3(1.0f));
    boxAvailable = true;
    boxClosedConnection = opened->OnBoxClosed.Add(this, &CounterPackerBehavior::OnBoxClosed);
    if (EntityStorageExtractorBehavior* zone = extractor.get()) zone->AddCustomer(customer);
    if (checkCase) checkCase->Kill();
    Engine::Handle<CounterPackerBehavior> self(this);
    // The delay gives the zone time to send a first item; without it Update would find nothing in
    // flight and close an empty box. The lambda holds a handle, so a packer that is gone by then
    // is found as null.
    checkCase = Tween::DelayedCall(CHECK_DELAY, [self] {
        if (CounterPackerBehavior* p = self.get()) p->checkForFlying = true;
    });
}

bool CounterPackerBehavior::Store(ResourceBehavior* item) {
    if (!item) {
        Engine::Debug::LogError("Trying to store null ref resource");
        return false;
    }
    // Kept apart from the flight, whose entry is erased on landing, so that ReturnFishes can still
    // hide every item received.
    fishes.emplace_back(item);
    FlightCase flight;
    flight.resource = item;
    flight.startPosition = item->transform().position();
    const Engine::Transform* at = packPoint.get();
    flight.endPosition = at ? at->position() : transform().position();
    flight.key1 = flight.startPosition + key1.RandomBetween();
    flight.key2 = flight.endPosition + key2.RandomBetween();
    flight.startRotation = item->transform().rotation();
    flight.endRotation = at ? at->rotation() : transform().rotation();
    // An item 5 metres away flies for 5 / 10 = 0.5 seconds. A distance of 0 gives a duration of 0,
    // which Update ends before it would divide by it.
    flight.duration = glm::distance(flight.startPosition, flight.endPosition) / FLIGHT_SPEED;
    flight.time = 0;
    flightCases.push_back(flight);
    return true;
}

void CounterPackerBehavior::Update() {
    if (!flightCases.empty()) {
        const float dt = Engine::Time::deltaTime();
        // The index moves on only past a flight that stays, because erasing one shifts the next
        // into the same slot.
        for (std::size_t i = 0; i < flightCases.size();) {
            FlightCase& f = flightCases[i];
            f.time += dt;
            ResourceBehavior* item = f.resource.get();
            if (f.time >= f.duration) {
                if (item) {
                    item->transform().SetPosition(f.endPosition);
                    item->transform().SetRotation(f.endRotation);
                }
                flightCases.erase(flightCases.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (item) {
                const float t = f.time / f.duration;
                item->transform().SetPosition(Bezier::EvaluateCubic(f.startPosition, f.key1, f.key2, f.endPosition, t));
                item->transform().SetRotation(Engine::Math::Slerp(f.startRotation, f.endRotation, t));
            }
            ++i;
        }
        // Even if the last flight has just landed, closing waits for the next update, so an item
        // stored in between still gets its flight.
        return;
    }
    if (!checkForFlying) return;
    // Both flags drop before CloseBox: the closing starts only once, no more goods are accepted
    // during the animation, and a box without an animator reaches OnBoxClosed before CloseBox
    // returns.
    checkForFlying = false;
    boxAvailable = false;
    if (BoxResourceBehavior* b = box.get()) {
        b->CloseBox();
    } else if (MarketCounterBehavior* c = counter.get()) {
        // The box went away while open: hand over nothing rather than keep the customer waiting.
        ReturnFishes();
        c->BoxClosed(nullptr);
    }
}

void CounterPackerBehavior::OnBoxClosed() {
    Unsubscribe();
    ReturnFishes();
    BoxResourceBehavior* closed = box.get();
    // Let go before the counter gets the box, so that a later Clear cannot empty one the customer
    // already carries.
    box = nullptr;
    boxAvailable = false;
    if (MarketCounterBehavior* c = counter.get()) c->BoxClosed(closed);
}

void CounterPackerBehavior::Clear() {
    // A check left pending could fire after the reset, and Update, finding no box, would report
    // the end of a packing already dropped.
    if (checkCase) checkCase->Kill();
    checkCase.reset();
    checkForFlying = false;
    boxAvailable = false;
    if (BoxResourceBehavior* b = box.get()) {
        Unsubscribe();
        b->Clear();
    }
    box = nullptr;
    if (EntityStorageExtractorBehavior* zone = extractor.get()) zone->Clear();
    ReturnFishes();
    flightCases.clear();
}

void CounterPackerBehavior::ReturnFishes() {
    for (auto& fish : fishes)
        if (ResourceBehavior* f = fish.get()) f->gameObject().SetActive(false);
    fishes.clear();
}

void CounterPackerBehavior::Unsubscribe() {
    // A second call finds the connection already emptied, so the callers need not check first.
    if (!boxClosedConnection) return;
    if (BoxResourceBehavior* b = box.get()) b->OnBoxClosed.Remove(boxClosedConnection);
    boxClosedConnection = {};
}

void CounterPackerBehavior::Reflect(Engine::TypeBuilder<CounterPackerBehavior>& t) {
    t.Base<AbstractStorage>()
        .Field("boxResourceType", &CounterPackerBehavior::boxResourceType)
        .Field("packPoint", &CounterPackerBehavior::packPoint)
        .Field("key1", &CounterPackerBehavior::key1)
        .Field("key2", &CounterPackerBehavior::key2)
        .Field("extractor", &CounterPackerBehavior::extractor);
}

}  // namespace Orvane::Kelporia
