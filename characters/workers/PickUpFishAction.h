#pragma once
#include "characters/workers/WorkerAction.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Orvane::Kelporia {

class ResourcePileExtractorBehavior;

// Walks into the source pile's zone and waits while the zone loads the worker's stack, up to
// the layer's limit from the first item on; follows the layer to a new source pile.
class PickUpFishAction : public WorkerAction {
public:
    Engine::Handle<ResourcePileExtractorBehavior> extractor;
    bool shouldExit = false;
    bool extractorReached = false;
    int initialStorageCount = 0;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnPileExtractorChanged(ResourcePileExtractorBehavior* newExtractor);

    Engine::Connection extractorChanged_;
    GameplayLayerBehavior* subscribedLayer_ = nullptr;
};

}  // namespace Orvane::Kelporia
