/*
 * Asks the publisher service for each delay on every call, caching nothing, with DEFAULT_VALUE
 * passed as the fallback.
 */
#include "integration/ads/DVR.h"

#include "engine/publisher/PublisherService.h"

namespace Orvane::Kelporia {

int DVR::FIRST_IS() { return Engine::PublisherService::Current().GetRemoteInt(FIRST_IS_NAME, DEFAULT_VALUE); }

int DVR::IS_TIMER() { return Engine::PublisherService::Current().GetRemoteInt(IS_TIMER_NAME, DEFAULT_VALUE); }

}  // namespace Orvane::Kelporia
