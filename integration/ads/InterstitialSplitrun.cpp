/*
 * Copies the remote delays into the advertising manager, each independently: a first delay of 0
 * with a timer of 90 changes only the timer.
 */
#include "integration/ads/InterstitialSplitrun.h"

#include "integration/ads/AdsManager.h"
#include "integration/ads/DVR.h"

namespace Orvane::Kelporia {

void InterstitialSplitrun::OnSplitrunVariablesLoaded() {
    const int first = DVR::FIRST_IS();
    const int timer = DVR::IS_TIMER();
    if (first != 0) AdsManager::OverrideInterstitialFirstDelayTime(first);
    if (timer != 0) AdsManager::OverrideInterstitialDelayTime(timer);
}

}  // namespace Orvane::Kelporia
