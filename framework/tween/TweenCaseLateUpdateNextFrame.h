/*
 * Fixes the due count of the late list when the case starts, then reports due once the list's
 * count reaches it.
 */
#pragma once
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseNextFrame.h"

namespace Orvane {

// The next-frame case of the late list.
class TweenCaseLateUpdateNextFrame final : public TweenCaseNextFrame {
public:
    TweenCaseLateUpdateNextFrame(TweenCallback callback, int framesOffset)
        : TweenCaseNextFrame(std::move(callback), framesOffset) {}

    std::shared_ptr<TweenCase> StartTween() override {
        if (!isRunning() && !isKilling()) resultFrame = framesOffset + Tween::LateUpdateFramesCount();
        return TweenCase::StartTween();
    }
    // Compares with <= so a count already past the due frame, as after a pause, still qualifies.
    bool CheckFrameState() override { return resultFrame <= Tween::LateUpdateFramesCount(); }
};

}  // namespace Orvane
