#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenType.h"

namespace Engine {
class AnimationCurve;
}

namespace Orvane {

class TweenList;

// One running tween. Cases are shared: the list that ticks a case holds it while it is
// registered, and every handle a caller keeps holds it too, so a handle never dangles and never
// reaches another case. Once a case has ended (killed, completed or dropped by
// Tween::DestroyObject) its handle is inert: Kill, Pause, Complete and the setters do nothing.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Registers the case with the list of its type. Creators call it last.
    virtual std::shared_ptr<TweenCase> StartTween();
    // False once the animated target is gone; the case is then killed without completion.
    virtual bool Validate() = 0;
    // One tick, after the state has advanced.
    virtual void Invoke(float deltaTime) = 0;
    // Writes the exact end value on completion.
    virtual void DefaultComplete() = 0;

    std::shared_ptr<TweenCase> SetEasing(Ease::Type ease);
    // Eases along a designer's curve: progress p reads the curve at p times its last key's time,
    // so a curve over [0, T] is stretched over the tween. Replaced again by SetEasing.
    std::shared_ptr<TweenCase> EnableCustomEasing(const Engine::AnimationCurve& curve);
    // Callbacks run once on completion, in the order added.
    std::shared_ptr<TweenCase> OnComplete(Callback callback);
    std::shared_ptr<TweenCase> SetTime(float time);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool unscaled);
    // Only before StartTween.
    std::shared_ptr<TweenCase> SetType(TweenType type);
    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    // Jumps to the end; the completion runs at the case's next tick.
    std::shared_ptr<TweenCase> Complete();
    // Ends the case without completion; it leaves its slot when its list next drains.
    std::shared_ptr<TweenCase> Kill();

    // Advances the state by one time step as a tick does.
    void NextState(float deltaTime);
    float Interpolate(float p) const { return easingCurve_ ? EvaluateCurve(p) : easeFunction_(p); }

    int activeId() const { return activeId_; }            // slot in its list; -1 when not in one
    float delay() const { return delay_; }                // duration, seconds
    bool isActive() const { return isActive_; }
    bool isPaused() const { return isPaused_; }
    bool isUnscaled() const { return isUnscaled_; }
    bool isCompleted() const { return isCompleted_; }
    TweenType tweenType() const { return tweenType_; }
    bool isKilling() const { return isKilling_; }
    float state() const { return state_; }                // progress, [0, 1]
    Ease::EaseFunction easeFunction() const { return easeFunction_; }
    // The custom curve after EnableCustomEasing, else null.
    const Engine::AnimationCurve* easingCurve() const { return easingCurve_.get(); }
    Engine::GameObject* parentObject() const { return parentObject_.get(); }
    // Registered once and not ended yet.
    bool isRunning() const { return registered_ && !isKilling_; }

protected:
    TweenCase() = default;

    // Drops whatever the case's callbacks hold, once it can never call them again.
    virtual void ReleaseCallbacks() {}

    Engine::Handle<Engine::GameObject> parentObject_;  // the animated component's object

private:
    friend class TweenList;
    friend class Tween;

    // Completion as a tick runs it: own completion, then the callbacks, then the kill.
    void RunCompletion();
    // The case will never be ticked again.
    void End();
    float EvaluateCurve(float p) const;

    int activeId_ = -1;
    float delay_ = 0;
    bool isActive_ = false;
    bool isPaused_ = false;
    bool isUnscaled_ = false;
    bool isCompleted_ = false;
    bool isKilling_ = false;
    bool registered_ = false;
    TweenType tweenType_ = TweenType::Update;
    float state_ = 0;
    Ease::EaseFunction easeFunction_ = Ease::GetFunction(Ease::Type::Linear);
    std::shared_ptr<const Engine::AnimationCurve> easingCurve_;
    float easingCurveTime_ = 0;  // seconds: time of the curve's last key
    std::vector<Callback> onCompleteCallback_;
};

using TweenCallback = TweenCase::Callback;

}  // namespace Orvane
