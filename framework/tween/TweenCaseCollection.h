#pragma once
#include <memory>
#include <vector>

#include "framework/tween/TweenCase.h"

namespace Orvane {

// Cases grouped to learn when all of them have completed. A killed member never completes,
// so its collection never reports.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    void AddTween(const std::shared_ptr<TweenCase>& tween);
    // True when every member has completed, also when there is none.
    bool IsComplete() const;
    void Complete();
    void Kill();
    std::shared_ptr<TweenCaseCollection> OnComplete(TweenCallback callback);
    const std::vector<std::shared_ptr<TweenCase>>& TweenCases() const { return tweenCases_; }
    int completedTweensCount() const { return completedTweensCount_; }
    int tweensCount() const { return tweensCount_; }

private:
    void OnTweenCaseComplete();

    std::vector<std::shared_ptr<TweenCase>> tweenCases_;
    std::vector<TweenCallback> onCompleteCallback_;
    int completedTweensCount_ = 0;
    int tweensCount_ = 0;
};

// collection + case: adds the case and returns the collection.
std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tween);

}  // namespace Orvane
