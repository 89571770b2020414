#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/jobs/JobHandle.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

// Flies every item of every storage into its slot along a curved path, turning it into the
// slot's orientation. One per game scene. The per-item maths runs as one parallel job a frame:
// scheduled in update, completed and applied in late update. Between the two (the job window)
// the case list and both arrays belong to the job: a flight asked for then waits for the next
// frame, a removal only marks its case.
class ResourcePileFlightBehavior final : public Engine::Behaviour {
public:
    using Slot = StorageBehavior::Slot;
    using SlotRef = StorageBehavior::SlotRef;

    // What the job reads for one flight: plain values only.
    struct FlightData {
        Engine::Vector4 key1{0.0f};  // xyz: first control offset from the start, storage frame; w: elapsed seconds
        Engine::Vector4 key2{0.0f};  // xyz: second control offset from the target, storage frame; w: duration seconds
        Engine::Vector3 startPosition{0.0f};
        Engine::Quaternion startRotation{1, 0, 0, 0};
        Engine::Vector3 storagePosition{0.0f};
        Engine::Quaternion storageRotation{1, 0, 0, 0};
        Engine::Vector3 adjustedLocalPos{0.0f};
        Engine::Quaternion adjustedLocalRotation{1, 0, 0, 0};
    };
    // What the job writes: the item's new world placement, and in position.w the eased progress.
    struct ResultData {
        Engine::Vector4 position{0.0f};
        Engine::Quaternion rotation{1, 0, 0, 0};
    };
    struct ItemFlightCase {
        Engine::Handle<StorageBehavior> storage;
        SlotRef slot;
        Engine::Handle<ResourceBehavior> item;
        FlightData data;
        bool notified = false;    // the storage was told the flight is nearly done
        bool removeMark = false;  // cancelled inside the job window; unlinked after it
        Engine::Transform* itemTransform = nullptr;  // the item's; the item is checked alive at each update

        void Clone(const ItemFlightCase& other) { *this = other; }
    };
    struct ItemsFlightJob {
        const FlightData* info = nullptr;
        ResultData* resultInfo = nullptr;

        void Execute(std::size_t index) const;
        static Engine::Vector3 Quadratic(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                                         float t);
    };

    static constexpr std::size_t kBatchSize = 4;  // flights per work unit of the job

    const char* TypeName() const override { return "ResourcePileFlightBehavior"; }

    static ResourcePileFlightBehavior* Instance() { return instance_.get(); }
    // Flights being animated (marked ones included; those waiting for the next frame not).
    int Count() const { return static_cast<int>(flightCases.size()); }
    bool IsEmpty() const { return flightCases.empty(); }
    // The job window is open.
    bool isFlying() const { return isFlying_; }
    const std::vector<ItemFlightCase>& FlightCases() const { return flightCases; }
    const std::vector<ItemFlightCase>& NewFlightCases() const { return newFlightCases; }

    // Starts flying the slot's item into the slot. With the storage gone the item goes back to
    // its pool; with no speed it lands at once.
    void Fly(StorageBehavior* storage, const SlotRef& slot);
    // A case for the slot exists in either list, marked or not.
    bool Has(const Slot* slot) const;
    // Cancels the slot's first live flight (unlinked now, or marked inside the job window).
    void Remove(const Slot* slot);
    // The slot's live flight carries the slot's current item on.
    void ChangeItem(const Slot* slot);
    // Cancels every flight of the storage; their items go back to their pools.
    void Clear(StorageBehavior* storage);

    // The landing: the item becomes the storage's child at the slot's shown place, unit scale,
    // and rests there.
    static void Land(StorageBehavior& storage, Slot& slot, ResourceBehavior& item);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Engine::TypeBuilder<ResourcePileFlightBehavior>& t);

private:
    bool Busy() const { return isFlying_ || walking_; }
    void MergeNewCases();
    // Advances every flight, lands those that are due and fills the job's input for the rest.
    std::size_t AdvanceAndFill(float dt);
    void Schedule(std::size_t count);
    // Closes the job window. From late update the items checked at update are still there
    // (objects are freed only at the end of a frame); from a disable or destroy hook they are
    // checked again.
    void CompleteAndApply(bool checkItems);
    ItemFlightCase* FindLive(const Slot* slot, std::vector<ItemFlightCase>** owner);

    std::vector<ItemFlightCase> flightCases;     // in the order they were added
    std::vector<ItemFlightCase> newFlightCases;  // asked for inside the job window
    std::vector<FlightData> info_;               // the job's input, one per case, kept between frames
    std::vector<ResultData> results_;            // the job's output
    std::size_t scheduled_ = 0;                  // cases the open job covers
    ItemsFlightJob job;
    Engine::JobHandle handle;
    bool isFlying_ = false;
    bool isMarked = false;
    bool walking_ = false;  // a walk over the cases runs game callbacks

    static Engine::Handle<ResourcePileFlightBehavior> instance_;
};

}  // namespace Orvane::Kelporia
