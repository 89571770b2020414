/*
 * Forwards the engine's frame and pause callbacks to the static AdsManager, which keeps the state.
 */
#include "integration/ads/AdEventExecutor.h"

#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void AdEventExecutor::Update() { AdsManager::Update(); }

void AdEventExecutor::OnApplicationPause(bool paused) { AdsManager::OnApplicationPause(paused); }

}  // namespace Orvane::Kelporia
