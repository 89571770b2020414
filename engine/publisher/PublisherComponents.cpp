/*
 * Ties the publisher settings class and its two enums to text names in the component registry; an
 * enumerator added to either enum needs its own pair here to get a name.
 */
#include "engine/publisher/PublisherComponents.h"

#include "engine/publisher/PublisherSettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterPublisherComponents(ComponentRegistry& registry) {
    registry.Register<PublisherSettings>("PublisherSettings");
    registry.Enum<RewardedOutcome>({{"Granted", RewardedOutcome::Granted},
                                    {"Closed", RewardedOutcome::Closed},
                                    {"Failed", RewardedOutcome::Failed}});
    registry.Enum<ReportThread>({{"Main", ReportThread::Main}, {"Worker", ReportThread::Worker}});
}

}  // namespace Engine
