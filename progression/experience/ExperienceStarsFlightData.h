#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/DuoFloat.h"
#include "framework/core/DuoVector3.h"

namespace Orvane::Kelporia {

// How the stars of an experience gain fly: a burst outwards from the player, then a curve into
// the bar's star icon. Every range is drawn anew for each star.
class ExperienceStarsFlightData : public Engine::DataAsset {
public:
    // The burst: progress -> fraction of the way out, progress -> star scale.
    Engine::AnimationCurve pathCurve1 = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve starsScale1 = Engine::AnimationCurve::Constant(0, 1, 1);
    DuoFloat firstStageDistance{80.0f, 160.0f};  // interface units
    DuoFloat firstStageDuration{0.2f, 0.3f};     // seconds

    // The curve into the icon through two control points.
    Engine::AnimationCurve pathCurve2 = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve starsScale2 = Engine::AnimationCurve::Constant(0, 1, 1);
    DuoFloat key1{150.0f, 250.0f};  // distance of the first control point along the burst
    DuoVector3 key2{Engine::Vector3(-100, -200, 0), Engine::Vector3(100, -100, 0)};  // near the icon, x and y
    DuoFloat secondStageDuration{0.5f, 0.8f};  // seconds

    static void Reflect(Engine::TypeBuilder<ExperienceStarsFlightData>& t);
};

}  // namespace Orvane::Kelporia
