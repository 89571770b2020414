#pragma once
#include <memory>
#include <vector>

#include "framework/tween/TweenType.h"

namespace Orvane {

class TweenCase;

// One of the host's three lists: an array of slots (a case's activeId is its slot), a killing
// list drained at the end of every tick, and compaction deferred to the start of the next tick
// or registration, so that a tick never shifts slots while it walks them.
class TweenList {
public:
    static constexpr int kGrowth = 50;  // slots added when the array is full

    TweenList(TweenType type, const char* label);
    ~TweenList();
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    // Empties the list and sets the array length; the frames count starts again at 0.
    void Init(int length);
    void Add(const std::shared_ptr<TweenCase>& tween);
    // One tick with the list's scaled and unscaled time steps (seconds).
    void Tick(float scaledStep, float unscaledStep);
    // Takes a killed case; it leaves its slot when the list next drains.
    void AddKilling(std::shared_ptr<TweenCase> tween);
    // Drops every case, killed ones included, and leaves the frames count as it is.
    void Clear();

    void PauseAll();
    void ResumeAll();
    void KillAll();

    TweenType type() const { return type_; }
    int framesCount() const { return framesCount_; }           // ticks since Init
    const std::vector<std::shared_ptr<TweenCase>>& tweens() const { return slots_; }
    int tweensCount() const { return count_; }                 // occupied slots
    bool hasActiveTweens() const { return hasActive_; }
    bool requiresActiveReorganization() const { return requiresReorganization_; }
    int reorganizeFromId() const { return reorganizeFromId_; }  // lowest freed slot; -1 when none
    int maxActiveLookupId() const { return maxActiveLookupId_; }  // highest occupied slot; -1 when none
    const std::vector<std::shared_ptr<TweenCase>>& killingTweens() const { return killing_; }

private:
    void Reorganize();
    void Remove(TweenCase& tween);
    void Drain();
    // Forgets a case that will never be ticked again.
    void Drop(std::shared_ptr<TweenCase> tween);

    TweenType type_;
    const char* label_;
    int framesCount_ = 0;
    std::vector<std::shared_ptr<TweenCase>> slots_;
    int count_ = 0;
    bool hasActive_ = false;
    bool requiresReorganization_ = false;
    int reorganizeFromId_ = -1;
    int maxActiveLookupId_ = -1;
    std::vector<std::shared_ptr<TweenCase>> killing_;
};

}  // namespace Orvane
