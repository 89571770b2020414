/*
 * Turns an offset in ticks into an absolute count of the fixed list when the case starts, then
 * compares against that count.
 */
#pragma once
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseNextFrame.h"

namespace Orvane {

// The next-frame case of the fixed list.
class TweenCaseFixedUpdateNextFrame final : public TweenCaseNextFrame {
public:
    TweenCaseFixedUpdateNextFrame(TweenCallback callback, int framesOffset)
        : TweenCaseNextFrame(std::move(callback), framesOffset) {}

    std::shared_ptr<TweenCase> StartTween() override {
        // Offset 2 at count 100 gives 102. A repeated start keeps the frame already set.
        if (!isRunning() && !isKilling()) resultFrame = framesOffset + Tween::FixedUpdateFramesCount();
        return TweenCase::StartTween();
    }
    bool CheckFrameState() override { return resultFrame <= Tween::FixedUpdateFramesCount(); }
};

}  // namespace Orvane
