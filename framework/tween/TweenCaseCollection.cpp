/*
 * Counts member completions through a callback hooked onto each added case, and runs the group's
 * own callbacks when the count reaches the number added.
 */
#include "framework/tween/TweenCaseCollection.h"

#include "engine/core/Fault.h"

namespace Orvane {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tween) {
    if (!tween) return;
    // The member holds its collection until it ends; its callbacks are released then.
    tween->OnComplete([self = shared_from_this()] { self->OnTweenCaseComplete(); });
    tweenCases_.push_back(tween);
    ++tweensCount_;
}

bool TweenCaseCollection::IsComplete() const {
    for (const auto& tween : tweenCases_)
        if (!tween->isCompleted()) return false;
    return true;
}

// Only moves the members to their end; the group's callbacks follow from the members' next ticks,
// not from this call.
void TweenCaseCollection::Complete() {
    for (const auto& tween : tweenCases_) tween->Complete();
}

void TweenCaseCollection::Kill() {
    for (const auto& tween : tweenCases_) tween->Kill();
}

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::OnComplete(TweenCallback callback) {
    if (callback) onCompleteCallback_.push_back(std::move(callback));
    return shared_from_this();
}

void TweenCaseCollection::OnTweenCaseComplete() {
    ++completedTweensCount_;
    // With three members, the first two completions return here and the third goes on.
    if (completedTweensCount_ != tweensCount_) return;
    // Iterates over a copy, so a callback may add another through OnComplete without invalidating
    // the loop.
    auto callbacks = onCompleteCallback_;
    for (auto& callback : callbacks) Engine::Fault::Guard("tween callback", nullptr, [&] { callback(); });
}

std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tween) {
    if (collection) collection->AddTween(tween);
    return collection;
}

}  // namespace Orvane
