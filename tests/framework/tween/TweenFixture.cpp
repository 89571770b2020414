/*
 * Checks the bookkeeping of a tween list by comparing its occupied slots with the stored ids, the
 * count and the active flag, and describes the first mismatch it finds.
 */
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {

::testing::AssertionResult SlotsConsistent(const TweenList& list) {
    const auto& slots = list.tweens();
    int occupied = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        ++occupied;
        if (slots[i]->activeId() != static_cast<int>(i))
            return ::testing::AssertionFailure() << "slot " << i << " holds a case with activeId " << slots[i]->activeId();
        // Gaps are tolerated only while a reorganization is pending. Otherwise the cases fill the
        // slots from 0: with a count of 3, one in slot 3 fails.
        if (!list.requiresActiveReorganization() && static_cast<int>(i) >= list.tweensCount())
            return ::testing::AssertionFailure() << "slot " << i << " occupied above the count " << list.tweensCount();
    }
    if (occupied != list.tweensCount())
        return ::testing::AssertionFailure() << occupied << " occupied slots, count " << list.tweensCount();
    if (list.hasActiveTweens() != (list.tweensCount() > 0))
        return ::testing::AssertionFailure() << "has-active flag disagrees with count " << list.tweensCount();
    return ::testing::AssertionSuccess();
}

}  // namespace Orvane::Testing
