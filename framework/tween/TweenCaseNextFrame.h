#pragma once
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Calls back on the tick of its list at which that list's frames count reaches resultFrame.
class TweenCaseNextFrame : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke(float) override {
        if (CheckFrameState()) {
            Resume();
            Complete();
        }
    }
    void DefaultComplete() override {
        if (callback) callback();
    }
    virtual bool CheckFrameState() = 0;

    TweenCallback callback;
    int resultFrame = 0;   // frames count of the list at which to call back
    int framesOffset = 0;  // ticks from the start

protected:
    TweenCaseNextFrame(TweenCallback callback, int framesOffset)
        : callback(std::move(callback)), framesOffset(framesOffset) {}
    void ReleaseCallbacks() override { callback = nullptr; }
};

}  // namespace Orvane
