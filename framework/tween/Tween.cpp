/*
 * Keeps three lists of running tween cases and ticks each from the matching hook of one host
 * component. The lists, the open collection and the log flag live in one static state, so the
 * static operations also work while no host exists, though nothing is ticked then. A factory such
 * as DoFloat builds a case, sets its time, type and time mode, and starts it;
 * TweenCase::StartTween then comes back through AddTween, which puts it in a list and in the open
 * collection. The settings must come before the start, because the list of a case is fixed once it
 * is registered.
 */
#include "framework/tween/Tween.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenCaseColor.h"
#include "framework/tween/TweenCaseCondition.h"
#include "framework/tween/TweenCaseDefault.h"
#include "framework/tween/TweenCaseFixedUpdateNextFrame.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenCaseLateUpdateNextFrame.h"
#include "framework/tween/TweenCaseUpdateNextFrame.h"
#include "framework/tween/TweenList.h"

namespace Orvane {
namespace {

// A duration that time cannot use up: in TweenCase::NextState a step of 0.02 s adds about 6e-41 to
// the state. Such cases end through Complete or Kill instead.
constexpr float kForever = std::numeric_limits<float>::max();

struct TweenState {
    // ListFor uses the number of the TweenType as index and the host's hooks use 0, 1 and 2
    // directly, so this order must not change.
    TweenList lists[3] = {
        TweenList(TweenType::Update, "update"),
        TweenList(TweenType::FixedUpdate, "fixed"),
        TweenList(TweenType::LateUpdate, "late"),
    };
    std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    bool isActiveTweenCaseCollectionEnabled = false;
    bool systemLogs = false;
};

// Built on first use, so a call made during static initialisation elsewhere still finds
// constructed lists.
TweenState& State() {
    static TweenState state;
    return state;
}

}  // namespace

Tween* Tween::instance_ = nullptr;

// The low order puts the ticks ahead of other behaviours, which then see this frame's tween values
// rather than the last ones.
Tween::Tween() { SetExecutionOrder(-1000); }

Tween::~Tween() {
    // A surplus host leaves without touching the lists, which still belong to the registered one.
    if (instance_ != this) return;
    instance_ = nullptr;
    // The lists outlive no host: cases left over would hold callbacks into a world that is gone.
    ResetLists();
}

void Tween::Awake() {
    // The first host to wake stays registered. The hooks below return early for others, or two
    // hosts would advance every list twice in a frame.
    if (!instance_) instance_ = this;
}

void Tween::Update() {
    if (instance_ != this) return;
    // Both steps are passed because each case has its own scaled or unscaled mode.
    State().lists[0].Tick(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

void Tween::FixedUpdate() {
    if (instance_ != this) return;
    State().lists[1].Tick(Engine::Time::fixedDeltaTime(), Engine::Time::fixedUnscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (instance_ != this) return;
    State().lists[2].Tick(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

bool Tween::systemLogs() { return State().systemLogs; }

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    TweenState& s = State();
    s.lists[0].Init(tweensUpdateCount);
    s.lists[1].Init(tweensFixedUpdateCount);
    s.lists[2].Init(tweensLateUpdateCount);
    s.activeTweenCaseCollection.reset();
    s.isActiveTweenCaseCollectionEnabled = false;
    s.systemLogs = systemLogs;
}

// Init acts on the shared state, so calling this while a host is already running empties that
// host's lists too.
Tween* Tween::CreateHost(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                         bool systemLogs) {
    Engine::World& world = Engine::World::current();
    Engine::GameObject* go = world.CreateGameObject("Tween");
    world.DontDestroyOnLoad(go);
    Tween* host = go->AddComponent<Tween>();
    Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, systemLogs);
    return host;
}

// Unlike Init, this leaves the log flag as it was.
void Tween::ResetLists() {
    TweenState& s = State();
    for (TweenList& list : s.lists) list.Init(0);
    s.activeTweenCaseCollection.reset();
    s.isActiveTweenCaseCollectionEnabled = false;
}

// TweenCase::Kill also comes here to find the list that must drop the case, so null has to be
// handled by callers.
TweenList* Tween::ListFor(TweenType tweenType) {
    const int i = static_cast<int>(tweenType);
    return (i >= 0 && i < 3) ? &State().lists[i] : nullptr;
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType) {
    if (!tween) return;
    if (TweenList* list = ListFor(tweenType)) list->Add(tween);
    // Joining the collection does not depend on the list: a case whose type has no list is still
    // added to it.
    TweenState& s = State();
    if (s.isActiveTweenCaseCollectionEnabled && s.activeTweenCaseCollection)
        s.activeTweenCaseCollection->AddTween(tween);
}

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, TweenCallback callback, bool unscaledTime,
                                              TweenType tweenType) {
    // Written as a negation so that NaN is caught too. In TweenCase::NextState a NaN duration
    // would reset the state to 0 at every step and the call would never come.
    if (!(delay > 0.0f)) {
        // Runs under the same guard as the callbacks of a finished case, though here before
        // DelayedCall returns.
        if (callback) Engine::Fault::Guard("tween callback", nullptr, [&] { callback(); });
        return nullptr;
    }
    auto tween = std::make_shared<TweenCaseDefault>();
    tween->SetTime(delay);
    tween->SetUnscaledMode(unscaledTime);
    tween->OnComplete(std::move(callback));
    tween->SetType(tweenType);
    return tween->StartTween();
}

std::shared_ptr<TweenCaseFloat> Tween::DoFloat(float startValue, float resultValue, float time,
                                               TweenFloatCallback callback, bool unscaledTime, TweenType tweenType) {
    // A time of 0 does not finish here, unlike in DelayedCall: the case is registered and
    // NextState completes it at its first step.
    auto tween = std::make_shared<TweenCaseFloat>(startValue, resultValue, std::move(callback));
    tween->SetTime(time);
    tween->SetType(tweenType);
    tween->SetUnscaledMode(unscaledTime);
    // StartTween returns the base type, so the typed pointer is kept and returned instead.
    tween->StartTween();
    return tween;
}

std::shared_ptr<TweenCaseColor> Tween::DoColor(Engine::Color startValue, Engine::Color resultValue, float time,
                                               TweenColorCallback callback, bool unscaledTime, TweenType tweenType) {
    auto tween = std::make_shared<TweenCaseColor>(startValue, resultValue, std::move(callback));
    tween->SetTime(time);
    tween->SetType(tweenType);
    tween->SetUnscaledMode(unscaledTime);
    tween->StartTween();
    return tween;
}

std::shared_ptr<TweenCaseCondition> Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                                              TweenType tweenType) {
    auto tween = std::make_shared<TweenCaseCondition>(std::move(callback));
    // The callback must end the case itself, as the duration will not.
    tween->SetTime(kForever);
    tween->SetType(tweenType);
    tween->SetUnscaledMode(unscaledTime);
    tween->StartTween();
    return tween;
}

std::shared_ptr<TweenCase> Tween::NextFrame(TweenCallback callback, int framesOffset, bool unscaledTime,
                                            TweenType updateMethod) {
    std::shared_ptr<TweenCaseNextFrame> tween;
    // The class chosen here and the type set below must name the same list. The default branch
    // returns before the empty pointer is used.
    switch (updateMethod) {
        case TweenType::Update: tween = std::make_shared<TweenCaseUpdateNextFrame>(std::move(callback), framesOffset); break;
        case TweenType::FixedUpdate:
            tween = std::make_shared<TweenCaseFixedUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::LateUpdate:
            tween = std::make_shared<TweenCaseLateUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        default: return nullptr;
    }
    tween->SetTime(kForever);
    tween->SetUnscaledMode(unscaledTime);
    tween->SetType(updateMethod);
    return tween->StartTween();
}

void Tween::Pause(TweenType tweenType) {
    if (TweenList* list = ListFor(tweenType)) list->PauseAll();
}

void Tween::Resume(TweenType tweenType) {
    if (TweenList* list = ListFor(tweenType)) list->ResumeAll();
}

void Tween::Remove(TweenType tweenType) {
    if (TweenList* list = ListFor(tweenType)) list->KillAll();
}

void Tween::PauseAll() {
    for (TweenList& list : State().lists) list.PauseAll();
}

void Tween::ResumeAll() {
    for (TweenList& list : State().lists) list.ResumeAll();
}

void Tween::RemoveAll() {
    for (TweenList& list : State().lists) list.KillAll();
}

// Collections do not nest: a second begin replaces the open one, which gets no further cases, and
// one end closes whatever is open.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    TweenState& s = State();
    s.isActiveTweenCaseCollectionEnabled = true;
    s.activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    return s.activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    TweenState& s = State();
    s.isActiveTweenCaseCollectionEnabled = false;
    // Drops just the reference held here; the caller's pointer keeps the collection and its cases.
    s.activeTweenCaseCollection.reset();
}

Engine::RoutineHandle Tween::InvokeCoroutine(Engine::Routine routine) {
    if (instance_) return instance_->StartCoroutine(std::move(routine));
    Engine::World* world = Engine::World::currentOrNull();
    if (!world) {
        Engine::Debug::LogError("[Tween]: No world to run the routine in.");
        return {};
    }
    // The null owner is what StopCustomCoroutine later looks for when it has to stop a routine
    // without a host.
    return Engine::StartRoutine(*world, nullptr, std::move(routine));
}

void Tween::StopCustomCoroutine(const Engine::RoutineHandle& handle) {
    if (instance_) {
        instance_->StopCoroutine(handle);
        return;
    }
    // An unowned routine (started while there was no host) stops by its handle alone.
    auto st = handle.lock();
    // An expired handle or an ended routine needs nothing, and a routine with an owner is left to
    // that owner.
    if (!st || st->stopped || st->finished || st->owner) return;
    st->stopped = true;
    // A routine may stop itself through its own handle. It is running at that moment, so it is
    // just marked; destroying it would remove its state under the code being executed.
    if (!st->running) st->Destroy();
}

// Clears the lists directly, where RemoveAll goes through KillAll. The host stays registered, so
// new cases can be started afterwards.
void Tween::DestroyObject() {
    if (instance_) instance_->StopAllCoroutines();
    for (TweenList& list : State().lists) list.Clear();
}

// These getters read the static state and need no host.
int Tween::UpdateFramesCount() { return State().lists[0].framesCount(); }
int Tween::FixedUpdateFramesCount() { return State().lists[1].framesCount(); }
int Tween::LateUpdateFramesCount() { return State().lists[2].framesCount(); }
const std::vector<std::shared_ptr<TweenCase>>& Tween::UpdateTweens() { return State().lists[0].tweens(); }
const std::vector<std::shared_ptr<TweenCase>>& Tween::FixedTweens() { return State().lists[1].tweens(); }
const std::vector<std::shared_ptr<TweenCase>>& Tween::LateTweens() { return State().lists[2].tweens(); }

}  // namespace Orvane
