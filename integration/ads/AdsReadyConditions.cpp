/*
 * Keeps a list of predicates under increasing identifiers and answers whether they all hold,
 * stopping at the first false one.
 */
#include "integration/ads/AdsReadyConditions.h"

#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

std::uint64_t AdsReadyConditions::Add(IsAdsReadyCallback condition) {
    const std::uint64_t id = nextId_++;
    // An empty condition still uses up an identifier; removing that identifier later simply
    // matches nothing.
    if (condition) conditions_.push_back(Entry{id, std::move(condition)});
    return id;
}

void AdsReadyConditions::Remove(std::uint64_t id) {
    std::erase_if(conditions_, [id](const Entry& e) { return e.id == id; });
}

bool AdsReadyConditions::Evaluate(const char* label) const {
    if (conditions_.empty()) return true;
    // A copy: a condition may add or remove conditions.
    const std::vector<Entry> snapshot = conditions_;
    bool state = true;
    // A condition removed during this pass still runs in it, and one added waits for the next
    // call.
    for (const Entry& e : snapshot) {
        if (!e.condition()) {
            state = false;
            break;
        }
    }
    AdsManager::SystemLog(std::string("[AdsManager]: Extra condition ") + label +
                          " state: " + (state ? "True" : "False"));
    return state;
}

}  // namespace Orvane::Kelporia
