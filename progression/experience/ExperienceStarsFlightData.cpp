/*
 * Registers the two stages of a star's flight by name: first the curves, distance and duration of
 * the burst, then the curves, control points and duration of the flight into the icon.
 * ExperienceStarsManager reads them when it launches and moves a star.
 */
#include "progression/experience/ExperienceStarsFlightData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ExperienceStarsFlightData::Reflect(Engine::TypeBuilder<ExperienceStarsFlightData>& t) {
    t.Field("pathCurve1", &ExperienceStarsFlightData::pathCurve1)
        .Field("starsScale1", &ExperienceStarsFlightData::starsScale1)
        .Field("firstStageDistance", &ExperienceStarsFlightData::firstStageDistance)
        .Field("firstStageDuration", &ExperienceStarsFlightData::firstStageDuration)
        .Field("pathCurve2", &ExperienceStarsFlightData::pathCurve2)
        .Field("starsScale2", &ExperienceStarsFlightData::starsScale2)
        .Field("key1", &ExperienceStarsFlightData::key1)
        .Field("key2", &ExperienceStarsFlightData::key2)
        .Field("secondStageDuration", &ExperienceStarsFlightData::secondStageDuration);
}

}  // namespace Orvane::Kelporia
