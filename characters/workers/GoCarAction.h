#pragma once
#include "characters/workers/WorkerAction.h"
#include "engine/core/Handle.h"

namespace Orvane::Kelporia {

class EntityStorageExtractorBehavior;

// Delivers the worker's load to the layer's target zone. The stack stays locked while the
// path left is longer than the worker's unlock distance, so only the destination empties it;
// a missing, full or switched-off target, or arriving outside its zone, asks for a new one.
class GoCarAction : public WorkerAction {
public:
    static constexpr float ARRIVAL_DISTANCE = 0.05f;  // metres of path left that count as arrived

    Engine::Handle<EntityStorageExtractorBehavior> extractor;
    bool isFirstFrame = false;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;

private:
    void WalkToExtractor();
};

}  // namespace Orvane::Kelporia
