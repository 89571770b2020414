/*
 * Maps the names of animation events to calls on the float; an unknown name or a float that no
 * longer exists is ignored.
 */
#include "fishing/FishingFloatAnimHandler.h"

#include "fishing/FishingFloatBehavior.h"

namespace Orvane::Kelporia::Fishing {

void FishingFloatAnimHandler::OnAnimationEvent(const std::string& name) {
    FishingFloatBehavior* f = fishingFloat.get();
    if (!f) return;
    if (name == "TouchedWater")
        f->TouchedWater();
    else if (name == "OnSpawnEnded")
        f->OnSpawnEnded();
    else if (name == "CatchingEnded")
        f->CatchingEnded();
    else if (name == "CatchingSplash")
        f->PlaySplashParticle();
}

}  // namespace Orvane::Kelporia::Fishing
