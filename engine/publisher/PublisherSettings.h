#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

template <class T>
class TypeBuilder;

// What a rewarded video that is shown ends with.
enum class RewardedOutcome {
    Granted = 0,  // "rewarded", then "closed"
    Closed = 1,   // "closed" without a reward
    Failed = 2,   // "show failed"
};

// The thread on which the service delivers its reports (readiness, banners, videos).
enum class ReportThread {
    Main = 0,    // inside the frame, on the main thread
    Worker = 1,  // on a thread of the service's own; the frame waits until it is delivered
};

// One remote-configuration integer.
struct RemoteInteger {
    std::string name;
    int value = 0;
    static void Reflect(TypeBuilder<RemoteInteger>& t);
};

// The variant of one A/B test that this player is in.
struct AbVariant {
    std::string test;
    std::string variant;
    static void Reflect(TypeBuilder<AbVariant>& t);
};

// How the stand-in of the publisher's service behaves: assets/data/PublisherSettings.json.
class PublisherSettings : public DataAsset {
public:
    static constexpr const char* kAssetName = "PublisherSettings";

    double readyDelay = 0.5;  ///< real seconds from the start of the run until the service is ready, >= 0
    bool fill = true;         ///< adverts are available and banners load
    RewardedOutcome rewardedOutcome = RewardedOutcome::Granted;
    ReportThread reportThread = ReportThread::Worker;
    std::int64_t playSecondsAtStart = 0;  ///< gameplay seconds counted before this run, >= 0
    std::vector<RemoteInteger> remoteIntegers;
    std::vector<AbVariant> abVariants;

    static void Reflect(TypeBuilder<PublisherSettings>& t);
};

}  // namespace Engine
