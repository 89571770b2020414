/*
 * Sends the worker to a random point of the source pile and then polls its stack until it is full
 * or the source fails. The first item to arrive settles how much this trip may carry, since only
 * then is the layer asked for a limit. The capacity is reset at the start so that the limit of an
 * earlier trip does not carry over.
 */
#include "characters/workers/PickUpFishAction.h"

#include <algorithm>

#include "characters/workers/WorkerBehavior.h"
#include "port/level/GameplayLayerBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

void PickUpFishAction::OnStart() {
    WorkerAction::OnStart();
    extractorReached = false;
    GameplayLayerBehavior* layer = Layer();
    EntityStorageBehavior* storage = layer ? worker->Storage() : nullptr;
    if (!storage) {
        shouldExit = true;
        return;
    }
    initialStorageCount = storage->Count();
    storage->ResetStorageCapacity();
    extractor = layer->GetSourcePileExtractor(worker);
    ResourcePileExtractorBehavior* source = extractor.get();
    // A missing, empty or closed source gives no walk and no subscription; shouldExit makes the
    // next OnUpdate fail.
    if (source && !source->IsEmpty() && source->IsAvailable()) {
        shouldExit = false;
        subscribedLayer_ = layer;
        extractorChanged_ = layer->OnPileExtractorChanged.Add(
            &worker->gameObject(), [this](ResourcePileExtractorBehavior* e) { OnPileExtractorChanged(e); });
        WalkTo(source->GetRandomPosition());
    } else {
        shouldExit = true;
    }
}

Engine::TaskStatus PickUpFishAction::OnUpdate() {
    ResourcePileExtractorBehavior* source = extractor.get();
    EntityStorageBehavior* storage = HasWorker() ? worker->Storage() : nullptr;
    // A source that is gone counts as empty.
    if (shouldExit || !storage || !source || source->IsEmpty()) return Engine::TaskStatus::Failure;
    if (storage->IsFull()) return Engine::TaskStatus::Success;
    // An unchanged count means nothing has been loaded yet. Once it changes, extractorReached
    // keeps the limit from being asked for again in this run.
    if (extractorReached || storage->Count() == initialStorageCount) return Engine::TaskStatus::Running;
    extractorReached = true;
    GameplayLayerBehavior* layer = Layer();
    const int limit = layer ? layer->GetTargetRequirementLimit(worker) : -1;
    // A limit above what the stack can hold would never let it count as full.
    if (limit != -1) storage->LimitStorageCapacity(std::min(limit, static_cast<int>(storage->slots.size())));
    return Engine::TaskStatus::Running;
}

// Items already loaded and a limit already set are kept; only the destination changes. A null pile
// leaves the handle empty, so the next OnUpdate fails.
void PickUpFishAction::OnPileExtractorChanged(ResourcePileExtractorBehavior* newExtractor) {
    extractor = newExtractor;
    if (newExtractor) WalkTo(newExtractor->GetRandomPosition());
}

void PickUpFishAction::OnEnd() {
    if (subscribedLayer_ && subscribedLayer_->IsAlive()) subscribedLayer_->OnPileExtractorChanged.Remove(extractorChanged_);
    subscribedLayer_ = nullptr;
    extractorChanged_ = {};
}

}  // namespace Orvane::Kelporia
