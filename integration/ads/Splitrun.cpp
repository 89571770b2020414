/*
 * Holds A/B-test objects in a static list until the publisher's service reports ready, then runs
 * them in the order they were added and empties the list. An object that arrives when the service
 * is already ready bypasses the list.
 */
#include "integration/ads/Splitrun.h"

#include "engine/publisher/PublisherService.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void Splitrun::Initialise() {
    Engine::PublisherService& service = Engine::PublisherService::Current();
    if (service.IsInitialized()) {
        OnSplitrunInitialised();
        return;
    }
    readyConnection_ =
        service.initialized.Connect([] { AdsManager::CallEventInMainThread(&Splitrun::OnSplitrunInitialised); });
}

void Splitrun::InvokeOrSubscribe(std::shared_ptr<ISplitrunObject> splitrunObject) {
    if (!splitrunObject) return;
    if (Engine::PublisherService::Current().IsInitialized())
        splitrunObject->OnSplitrunVariablesLoaded();
    else
        splitrunObjects_.push_back(std::move(splitrunObject));
}

void Splitrun::OnSplitrunInitialised() {
    readyConnection_.Reset();
    // By index with the count read each time: an object may add another.
    for (std::size_t i = 0; i < splitrunObjects_.size(); ++i) {
        // Holds its own pointer to the object, since a callback that adds another can reallocate
        // the vector and would leave a reference to the element dangling.
        std::shared_ptr<ISplitrunObject> o = splitrunObjects_[i];
        o->OnSplitrunVariablesLoaded();
    }
    splitrunObjects_.clear();
}

void Splitrun::Reset() {
    readyConnection_.Reset();
    splitrunObjects_.clear();
}

}  // namespace Orvane::Kelporia
