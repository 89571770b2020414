/*
 * Binds the offer's field names to its members; a member added to the class is not filled from
 * data until it is listed here.
 */
#include "progression/ui/RewardedData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void RewardedData::Reflect(Engine::TypeBuilder<RewardedData>& t) {
    t.Field("type", &RewardedData::type)
        .Field("title", &RewardedData::title)
        .Field("button", &RewardedData::button)
        .Field("lose", &RewardedData::lose)
        .Field("description", &RewardedData::description)
        .Field("analyticsEventName", &RewardedData::analyticsEventName);
}

}  // namespace Orvane::Kelporia
