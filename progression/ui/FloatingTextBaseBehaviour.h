#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

// A short animated text of the world; it goes back to its pool when its animation ends.
class FloatingTextBaseBehaviour : public Engine::Behaviour {
public:
    virtual void Activate(const std::string& text) = 0;

protected:
    // Ends the last showing's growth and drift: a text taken again from its pool starts afresh.
    void KillTweens();
    // Drifts the text by `offset` in the world over `time`; at its end the text goes back to its
    // pool. The growth is the caller's, kept in scaleCase.
    void StartDrift(const Engine::Vector3& offset, float time, Ease::Type easing);

    std::shared_ptr<TweenCase> scaleCase, moveCase;
};

}  // namespace Orvane::Kelporia
