/*
 * Binds the settings fields to text names through TypeBuilder, one Reflect for each type.
 * PublisherSettings has vectors of the two smaller types, whose elements are described by their
 * own Reflect; a new member needs a Field call here, and the string is its outside name.
 */
#include "engine/publisher/PublisherSettings.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void RemoteInteger::Reflect(TypeBuilder<RemoteInteger>& t) {
    t.Field("name", &RemoteInteger::name).Field("value", &RemoteInteger::value);
}

void AbVariant::Reflect(TypeBuilder<AbVariant>& t) {
    t.Field("test", &AbVariant::test).Field("variant", &AbVariant::variant);
}

void PublisherSettings::Reflect(TypeBuilder<PublisherSettings>& t) {
    t.Field("readyDelay", &PublisherSettings::readyDelay)
        .Field("fill", &PublisherSettings::fill)
        .Field("rewardedOutcome", &PublisherSettings::rewardedOutcome)
        .Field("reportThread", &PublisherSettings::reportThread)
        .Field("playSecondsAtStart", &PublisherSettings::playSecondsAtStart)
        .Field("remoteIntegers", &PublisherSettings::remoteIntegers)
        .Field("abVariants", &PublisherSettings::abVariants);
}

}  // namespace Engine
