#pragma once
#include <string>

#include "engine/scene/DataAsset.h"
#include "progression/ui/RVType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// The texts of one kind of rewarded offer in the reward window and its placement name.
class RewardedData : public Engine::DataAsset {
public:
    RVType type = RVType::Seagull;
    std::string title;
    std::string button;
    std::string lose;
    std::string description;         // "{0}"… take the caller's description values; may be empty
    std::string analyticsEventName;  // the rewarded placement reported with the video

    static void Reflect(Engine::TypeBuilder<RewardedData>& t);
};

}  // namespace Orvane::Kelporia
