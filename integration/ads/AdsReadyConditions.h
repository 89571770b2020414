#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvane::Kelporia {

// Conditions that must all hold before an interstitial or a banner is shown (a multicast
// predicate). Evaluation calls them in subscription order until one answers false.
class AdsReadyConditions {
public:
    using IsAdsReadyCallback = std::function<bool()>;

    // Returns an identifier for Remove.
    std::uint64_t Add(IsAdsReadyCallback condition);
    void Remove(std::uint64_t id);
    void Clear() { conditions_.clear(); }
    bool Empty() const { return conditions_.empty(); }

    // True with no condition. With some, `label` ("interstitial", "banner") names the result
    // in the manager's log.
    bool Evaluate(const char* label) const;

private:
    struct Entry {
        std::uint64_t id;
        IsAdsReadyCallback condition;
    };
    std::vector<Entry> conditions_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Orvane::Kelporia
