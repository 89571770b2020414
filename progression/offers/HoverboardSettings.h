#pragma once
#include "engine/scene/DataAsset.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// How the hoverboard offer comes and goes and what a ride gives. Times in seconds.
class HoverboardSettings : public Engine::DataAsset {
public:
    int hoverboardDuration = 180;         ///< a ride bought with an advert
    int hoverboardDurationTutorial = 60;  ///< the free first ride
    Engine::TemplateRef hoverboardPrefab;  // the board put under the player
    float speedMultiplier = 1.5f;          ///< on the player's target speed while riding, > 0
    float waitBeforeRVInterval = 10.0f;    ///< between checks while world offers are not allowed
    float spawnChance = 0.5f;              ///< chance of an offer at each roll [Limit: 0..1]
    float waitBeforeAskAgainInterval = 30.0f;  ///< before each roll
    Engine::TemplateRef rvObject;          // the offer in the world (holds a HoverboardRVBehavior)
    float rewardActiveDuration = 30.0f;    ///< an offer stays this long before it leaves

    static void Reflect(Engine::TypeBuilder<HoverboardSettings>& t) {
        t.Field("hoverboardDuration", &HoverboardSettings::hoverboardDuration)
            .Field("hoverboardDurationTutorial", &HoverboardSettings::hoverboardDurationTutorial)
            .Field("hoverboardPrefab", &HoverboardSettings::hoverboardPrefab)
            .Field("speedMultiplier", &HoverboardSettings::speedMultiplier)
            .Field("waitBeforeRVInterval", &HoverboardSettings::waitBeforeRVInterval)
            .Field("spawnChance", &HoverboardSettings::spawnChance)
            .Field("waitBeforeAskAgainInterval", &HoverboardSettings::waitBeforeAskAgainInterval)
            .Field("rvObject", &HoverboardSettings::rvObject)
            .Field("rewardActiveDuration", &HoverboardSettings::rewardActiveDuration);
    }
};

}  // namespace Orvane::Kelporia
