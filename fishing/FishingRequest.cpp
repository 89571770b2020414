/*
 * Draws the content of a customer's fish request at random. The constructors run CreateRequest
 * once and keep its result beside the total and the reward. CreateRequest settles how many
 * different kinds the request can have, then draws database entries until it has that many. The
 * last kind takes all the fish still left, so the counts of a filled request add up to fishAmount.
 */
#include "fishing/FishingRequest.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingController.h"

namespace Orvane::Kelporia::Fishing {

FishingRequest::FishingRequest(int fishAmount_, int reward_)
    : FishingRequest(fishAmount_, reward_, FishingController::FishesDatabase()) {}

FishingRequest::FishingRequest(int fishAmount_, int reward_, const FishesDatabase* database)
    : fish(CreateRequest(fishAmount_, database)), fishAmount(fishAmount_), reward(reward_) {}

FishCounts FishingRequest::CreateRequest(int fishAmount, const FishesDatabase* database) {
    FishCounts request;
    const float r = Engine::Random::value();
    int kinds = (r > 0.5f || fishAmount == 1) ? 1 : 2;

    // Drawing again until an unused requestable kind comes up would never end on a database
    // with too few of them, so the draw is capped by what the database offers.
    std::vector<FishType> requestable;
    if (database)
        for (const FishCase& entry : database->Fishes())
            if (entry.canBeRequested && entry.type != FishType::None) {
                bool listed = false;
                // A kind listed twice in the database counts once, because the draw below refuses
                // a kind it already has. Counting it twice could leave that loop waiting for a
                // second kind that doesn't exist.
                for (FishType known : requestable) listed = listed || known == entry.type;
                if (!listed) requestable.push_back(entry.type);
            }
    if (fishAmount <= 0) return request;
    if (requestable.empty()) {
        Engine::Debug::LogError("[Fishing]: The fishes database has no kind a customer may ask for; the request is empty");
        return request;
    }
    if (kinds > static_cast<int>(requestable.size())) {
        Engine::Debug::LogError("[Fishing]: The fishes database has {} kind(s) a customer may ask for; a request of {} kinds takes {}",
                                requestable.size(), kinds, requestable.size());
        kinds = static_cast<int>(requestable.size());
    }

    // A null database leaves requestable empty and has returned above, so the pointer can be used
    // here.
    const auto& entries = database->Fishes();
    int remaining = fishAmount;
    int added = 0;
    for (;;) {
        const FishCase& entry = entries[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(entries.size())))];
        if (!entry.canBeRequested || entry.type == FishType::None || CountOf(request, entry.type) > 0) continue;
        // The upper bound is excluded, so at least one fish is left for the second kind: with 3
        // fish, Range(1, 3) gives 1 or 2 and leaves 2 or 1.
        const int count = remaining <= 1 ? 1 : Engine::Random::Range(1, remaining);
        ++added;
        if (added < kinds) {
            request.emplace_back(entry.type, count);
            remaining -= count;
        } else {
            request.emplace_back(entry.type, remaining);
            return request;
        }
    }
}

}  // namespace Orvane::Kelporia::Fishing
