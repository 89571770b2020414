/*
 * Routes clip events by exact name to the rod's own methods; other names are ignored.
 */
#include "fishing/FishingRodBehavior.h"

namespace Orvane::Kelporia::Fishing {

void FishingRodBehavior::OnAnimationEvent(const std::string& name) {
    if (name == "SpawnFloat")
        SpawnFloat();
    else if (name == "OnRodHidden")
        OnRodHidden();
}

}  // namespace Orvane::Kelporia::Fishing
