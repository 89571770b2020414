#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/core/DuoVector3.h"
#include "framework/tween/TweenCase.h"
#include "resources/storage/AbstractStorage.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class BoxResourceBehavior;
class MarketCounterBehavior;
class MarketCustomerBehavior;

// Packs the served customer's goods: the packing zone hands it the customer's items one by one,
// each flies along a random curve into the open box, and the box closes once nothing is in
// flight. A storage to the zone, it takes any number while a box is open and none otherwise.
class CounterPackerBehavior : public AbstractStorage {
public:
    const char* TypeName() const override { return "CounterPackerBehavior"; }

    static constexpr float CHECK_DELAY = 0.2f;    // seconds from the box's appearance to the first close check
    static constexpr float FLIGHT_SPEED = 10.0f;  // metres per second of an item's flight

    struct FlightCase {
        Engine::Handle<ResourceBehavior> resource;
        Engine::Vector3 startPosition{0.0f};
        Engine::Vector3 endPosition{0.0f};
        Engine::Vector3 key1{0.0f};
        Engine::Vector3 key2{0.0f};
        Engine::Quaternion startRotation{1, 0, 0, 0};
        Engine::Quaternion endRotation{1, 0, 0, 0};
        float time = 0;      // seconds flown
        float duration = 0;  // seconds
    };

    ResourceType boxResourceType = ResourceType::Box;
    Engine::Handle<Engine::Transform> packPoint;  // the open box's place and every flight's end
    DuoVector3 key1;  // offset of the first control point from the item's start
    DuoVector3 key2;  // offset of the second control point from the packing point
    Engine::Handle<EntityStorageExtractorBehavior> extractor;  // the packing zone; its destination is this

    std::vector<FlightCase> flightCases;
    std::vector<Engine::Handle<ResourceBehavior>> fishes;  // the items received for the current box
    Engine::Handle<BoxResourceBehavior> box;
    bool checkForFlying = false;
    bool boxAvailable = false;

    MarketCounterBehavior* Counter() const { return counter.get(); }
    void SetCounter(MarketCounterBehavior* value) { counter = value; }

    bool IsFull() const override { return !boxAvailable; }
    bool IsEmpty() const override { return boxAvailable; }
    int Capacity() const override { return INT_MAX; }
    int Count() const override { return 0; }
    bool IsVisible() const override { return true; }
    bool Store(ResourceBehavior* item) override;
    bool StoreInstant(ResourceBehavior*) override { return false; }
    bool StoreInstant(const std::vector<ResourceBehavior*>&) override { return false; }
    ResourceBehavior* Withdraw(ResourceType) override { return nullptr; }
    ResourceBehavior* WithdrawFromTop() override { return nullptr; }

    // Opens a box at the packing point and starts drawing the customer's goods into it.
    void SpawnBox(MarketCustomerBehavior* customer);
    void OnBoxClosed();
    // Drops the box, the goods and the flights of the packing under way.
    void Clear();

    void Update() override;

    static void Reflect(Engine::TypeBuilder<CounterPackerBehavior>& t);

private:
    void ReturnFishes();
    void Unsubscribe();

    Engine::Handle<MarketCounterBehavior> counter;
    std::shared_ptr<TweenCase> checkCase;  // the pending start of the close checks
    Engine::Connection boxClosedConnection{};
};

}  // namespace Orvane::Kelporia
