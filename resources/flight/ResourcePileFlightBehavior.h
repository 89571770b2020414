#pragma once
#include <cstddef>
#include <cstdint>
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
    static constexpr std::uint32_t kNoInput = ~std::uint32_t{0};  // a case whose input is not written yet

    // What the job reads for one flight: plain values only. The fields set when the flight
    // starts fill the first line of memory, those the update writes every frame the second, so
    // the workers fetch one line a flight from the main thread's cache each frame.
    struct alignas(64) FlightData {
        Engine::Vector4 key2{0.0f};  // xyz: second control offset from the target, storage frame; w: duration seconds
        Engine::Vector3 startPosition{0.0f};     // the item's world placement when the flight began
        Engine::Quaternion startRotation{1, 0, 0, 0};
        float unused[2] = {0, 0};
        Engine::Vector4 key1{0.0f};  // xyz: first control offset from the start, storage frame; w: elapsed seconds
        Engine::Vector3 storagePosition{0.0f};   // this frame's
        Engine::Quaternion storageRotation{1, 0, 0, 0};
        Engine::Vector3 adjustedLocalPos{0.0f};  // the slot's, this frame
        Engine::Quaternion adjustedLocalRotation{1, 0, 0, 0};
    };
    // What the job writes: the item's new world placement, and in position.w the eased progress.
    struct ResultData {
        Engine::Vector4 position{0.0f};
        Engine::Quaternion rotation{1, 0, 0, 0};
    };
    // What a walk reads every frame comes first, so that it shares the first lines of memory.
    // Everything a frame's walks read fits the first line: the start values in `data` are read
    // once, when the job's input for the flight is first written.
    struct ItemFlightCase {
        Engine::Transform* itemTransform = nullptr;  // the item's; Forget drops the case before the item goes
        std::uint32_t inputIndex = kNoInput;         // where the job's input holds this flight's start values
        bool notified = false;    // the storage was told the flight is nearly done
        bool removeMark = false;  // cancelled inside the job window; unlinked after it
        float elapsed = 0;        // seconds flown so far
        float duration = 0;       // seconds the whole flight takes
        SlotRef slot;
        Engine::Handle<StorageBehavior> storage;
        FlightData data;
        Engine::Handle<ResourceBehavior> item;

        void Clone(const ItemFlightCase& other) { *this = other; }
    };
    struct ItemsFlightJob {
        const FlightData* info = nullptr;
        ResultData* resultInfo = nullptr;
        std::size_t stride = sizeof(FlightData);  // bytes from one input to the next

        void Execute(std::size_t index) const;
        static Engine::Vector3 Quadratic(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                                         float t);
    };

    static constexpr std::size_t kBatchSize = 32;  // flights per work unit of the job
    static constexpr std::size_t kPartSize = 512; // flights a part of the job covers: a part starts as
                                                  // soon as its input is written, and is applied as soon
                                                  // as it is done
    static constexpr std::size_t kPrefetch = 8;   // cases ahead whose memory a walk asks for early

    const char* TypeName() const override { return "ResourcePileFlightBehavior"; }
    ~ResourcePileFlightBehavior() override;

    static ResourcePileFlightBehavior* Instance() { return instance_.get(); }
    // Flights being animated (marked ones included; those waiting for the next frame not).
    int Count() const { return static_cast<int>(flightCases.size()); }
    bool IsEmpty() const { return flightCases.empty(); }
    // The job window is open.
    bool isFlying() const { return isFlying_; }
    const std::vector<ItemFlightCase>& FlightCases() const { return flightCases; }
    const std::vector<ItemFlightCase>& NewFlightCases() const { return newFlightCases; }
    // The job's input for the case at `index` of the last update (this frame's placements).
    const FlightData& JobInput(std::size_t index) const { return info_[index]; }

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
    // The item is being destroyed: its flights, in every flight service, end without touching it
    // again.
    static void Forget(const ResourceBehavior* item);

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
    // Advances every flight, lands those that are due, writes the job's input for the rest and
    // starts the job part by part; returns the flights the job covers.
    std::size_t AdvanceAndFill(float dt);
    void StartPart(std::size_t begin, std::size_t end);
    // Closes the job window. From late update the items checked at update are still there
    // (objects are freed only at the end of a frame); from a disable or destroy hook they are
    // checked again.
    void CompleteAndApply(bool checkItems);
    ItemFlightCase* FindLive(const Slot* slot, std::vector<ItemFlightCase>** owner);

    std::vector<ItemFlightCase> flightCases;     // in the order they were added
    std::vector<ItemFlightCase> newFlightCases;  // asked for inside the job window
    std::vector<FlightData> info_;               // the job's input, index by index with the cases; kept
    std::vector<ResultData> results_;            // the job's output, kept between frames
    std::size_t scheduled_ = 0;                  // cases the open job covers
    ItemsFlightJob job;
    std::vector<Engine::JobHandle> handles_;  // the job's parts, in list order
    std::vector<std::size_t> partEnds_;       // where each part ends
    bool isFlying_ = false;
    bool isMarked = false;
    bool walking_ = false;  // a walk over the cases runs game callbacks
    std::uint64_t walk_ = 0;  // counts the walks that read storage placements

    void ForgetHere(const Engine::Transform* itemTransform);

    static Engine::Handle<ResourcePileFlightBehavior> instance_;
    static std::vector<ResourcePileFlightBehavior*> services_;  // every created one, still there
};

}  // namespace Orvane::Kelporia
