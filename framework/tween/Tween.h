#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenType.h"

namespace Orvane {

class TweenCaseCollection;
class TweenCaseColor;
class TweenCaseCondition;
class TweenCaseFloat;
class TweenList;

// The tween host. One component on a persistent object ticks the three lists: the fixed list
// in the fixed step, the frame list before every other update hook, the late list before every
// other late-update hook. Everything else goes through the static operations.
class Tween final : public Engine::Behaviour {
public:
    Tween();
    ~Tween() override;
    const char* TypeName() const override { return "Tween"; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    static Tween* instance() { return instance_; }
    static bool systemLogs();

    // Sets the three array lengths and the log flag; the lists start empty.
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);
    // A host on a new persistent object "Tween" of the current world, initialised with these
    // sizes: what tests and tools use where the start-up modules do not run.
    static Tween* CreateHost(int tweensUpdateCount = 300, int tweensFixedUpdateCount = 30,
                             int tweensLateUpdateCount = 0, bool systemLogs = false);

    // Registers a started case with the list of `tweenType` (a type outside 0-2 is never ticked).
    static void AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType);

    // Calls back after `delay` seconds; a delay of 0 or less calls back at once and returns null.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, TweenCallback callback, bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseFloat> DoFloat(float startValue, float resultValue, float time,
                                                   TweenFloatCallback callback, bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseColor> DoColor(Engine::Color startValue, Engine::Color resultValue, float time,
                                                   TweenColorCallback callback, bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseCondition> DoWaitForCondition(TweenConditionCallback callback,
                                                                  bool unscaledTime = false,
                                                                  TweenType tweenType = TweenType::Update);
    // Calls back on the tick of that list `framesOffset` ticks from now; null for a list outside 0-2.
    static std::shared_ptr<TweenCase> NextFrame(TweenCallback callback, int framesOffset = 1,
                                                bool unscaledTime = false,
                                                TweenType updateMethod = TweenType::Update);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    // Every case registered until EndTweenCaseCollection joins the returned collection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Runs a routine on the host, for code without a scene object of its own (or whose object
    // may be inactive). Without a host the routine runs unowned on the current world.
    static Engine::RoutineHandle InvokeCoroutine(Engine::Routine routine);
    static void StopCustomCoroutine(const Engine::RoutineHandle& handle);

    // Stops the host's routines and drops every case of every list; frames counts stay.
    static void DestroyObject();

    static int UpdateFramesCount();
    static int FixedUpdateFramesCount();
    static int LateUpdateFramesCount();
    static const std::vector<std::shared_ptr<TweenCase>>& UpdateTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& FixedTweens();
    static const std::vector<std::shared_ptr<TweenCase>>& LateTweens();
    // The whole state of one list, for checks; null for a type outside 0-2.
    static const TweenList* List(TweenType tweenType) { return ListFor(tweenType); }

private:
    friend class TweenCase;
    static TweenList* ListFor(TweenType tweenType);
    static void ResetLists();

    static Tween* instance_;
};

}  // namespace Orvane
