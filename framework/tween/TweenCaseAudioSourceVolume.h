/*
 * Blends an audio source's volume linearly between the value read at construction and the target,
 * with eased progress as the weight.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An audio source's volume (0 to 1).
class TweenCaseAudioSourceVolume final : public TweenCaseFunction<Engine::AudioSource, float> {
public:
    TweenCaseAudioSourceVolume(Engine::AudioSource& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.volume();
    }
    // From 0.8 to 0.2, an eased progress of 0.5 sets 0.5.
    void Invoke(float) override { target().SetVolume(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetVolume(resultValue); }
};

}  // namespace Orvane
