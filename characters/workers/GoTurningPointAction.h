#pragma once
#include "characters/workers/WorkerAction.h"
#include "engine/core/Event.h"

namespace Orvane::Kelporia {

class ResourcePileExtractorBehavior;

// Walks an empty-handed worker into the ship's turning zone; placed again whenever the layer
// takes a new source pile. Fails when the worker turns out to carry something.
class GoTurningPointAction : public WorkerAction {
public:
    bool isInside = false;
    bool hasFish = false;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Place();

    Engine::Connection extractorChanged_;
    GameplayLayerBehavior* subscribedLayer_ = nullptr;
};

}  // namespace Orvane::Kelporia
