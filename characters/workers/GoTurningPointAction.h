#pragma once
#include "characters/workers/WorkerAction.h"
#include "engine/core/Event.h"

namespace Orvane::Kelporia {

class ResourcePileExtractorBehavior;

// Walks an empty-handed worker into the ship's turning zone; placed again whenever the layer
// takes a new source pile. Fails when the worker turns out to carry something. Arriving at the
// turning point it walked to also ends the walk: a point at the zone's very edge leaves the
// agent stopped a few centimetres short of it, outside the zone.
class GoTurningPointAction : public WorkerAction {
public:
    static constexpr float ARRIVED_DISTANCE = 0.1f;  // metres of path left that count as arrived

    bool isInside = false;
    bool hasFish = false;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Place();

    bool walking_ = false;  // sent to a turning point in this run
    Engine::Connection extractorChanged_;
    GameplayLayerBehavior* subscribedLayer_ = nullptr;
};

}  // namespace Orvane::Kelporia
