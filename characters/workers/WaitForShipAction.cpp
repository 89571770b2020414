/*
 * Polls the layer without moving the worker, and fails as soon as the worker carries items.
 */
#include "characters/workers/WaitForShipAction.h"

#include "characters/workers/WorkerBehavior.h"
#include "port/level/GameplayLayerBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

Engine::TaskStatus WaitForShipAction::OnUpdate() {
    GameplayLayerBehavior* layer = Layer();
    if (!layer || worker->PileCount() > 0) return Engine::TaskStatus::Failure;
    ResourcePileExtractorBehavior* source = layer->GetSourcePileExtractor(worker);
    // Tested before the zone, so a ready source means success wherever the worker stands; the zone
    // matters only while there is nothing to fetch.
    if (source && source->IsAvailable() && !source->IsEmpty()) return Engine::TaskStatus::Success;
    return layer->IsInsideTurningZone(WorkerPosition()) ? Engine::TaskStatus::Running : Engine::TaskStatus::Failure;
}

}  // namespace Orvane::Kelporia
