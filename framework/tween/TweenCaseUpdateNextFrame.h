/*
 * Waits for a number of frames, counted by Tween::UpdateFramesCount().
 */
#pragma once
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseNextFrame.h"

namespace Orvane {

// The next-frame case of the frame list.
class TweenCaseUpdateNextFrame final : public TweenCaseNextFrame {
public:
    TweenCaseUpdateNextFrame(TweenCallback callback, int framesOffset)
        : TweenCaseNextFrame(std::move(callback), framesOffset) {}

    std::shared_ptr<TweenCase> StartTween() override {
        // A second StartTween while the case runs does not push the frame back. Started at count
        // 100 with an offset of 2, the check first passes at 102.
        if (!isRunning() && !isKilling()) resultFrame = framesOffset + Tween::UpdateFramesCount();
        return TweenCase::StartTween();
    }
    bool CheckFrameState() override { return resultFrame <= Tween::UpdateFramesCount(); }
};

}  // namespace Orvane
