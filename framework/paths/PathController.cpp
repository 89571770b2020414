/*
 * Exposes the path and its drawing settings to scene data, and can reset the assigned path to its
 * starting shape.
 */
#include "framework/paths/PathController.h"

#include "engine/scene/TypeBuilder.h"
#include "framework/paths/GeneratedPath.h"

namespace Orvane {

void PathController::Reflect(Engine::TypeBuilder<PathController>& t) {
    t.Field("path", &PathController::path)
        .Field("anchorCol", &PathController::anchorCol)
        .Field("controlCol", &PathController::controlCol)
        .Field("segmentCol", &PathController::segmentCol)
        .Field("selectedSegmentCol", &PathController::selectedSegmentCol)
        .Field("anchorDiameter", &PathController::anchorDiameter)
        .Field("controlDiameter", &PathController::controlDiameter)
        .Field("displayControlPoints", &PathController::displayControlPoints);
}

void PathController::CreatePath() {
    // Without an assigned path this does nothing, since no asset is created here. Otherwise the
    // existing points are replaced, not extended.
    if (path) path->Initialize(Engine::Vector3(0));
}

}  // namespace Orvane
