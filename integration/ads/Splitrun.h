#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "integration/ads/ISplitrunObject.h"

namespace Orvane::Kelporia {

// Runs A/B-test objects once the publisher's remote configuration is ready. The configuration
// may report on another thread; the objects always run on the main thread.
class Splitrun {
public:
    // Runs the waiting objects now if the configuration is ready, else once it is.
    static void Initialise();
    // Runs the object now if the configuration is ready, else keeps it waiting.
    static void InvokeOrSubscribe(std::shared_ptr<ISplitrunObject> splitrunObject);

    static std::size_t waitingCount() { return splitrunObjects_.size(); }
    // Forgets the waiting objects and the subscription (tests).
    static void Reset();

private:
    static void OnSplitrunInitialised();

    static inline std::vector<std::shared_ptr<ISplitrunObject>> splitrunObjects_;
    static inline Engine::Event<>::Scoped readyConnection_;
};

}  // namespace Orvane::Kelporia
