#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/offers/CoffePointSettings.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

class PierBehavior;

// A small zone on a pier that shows up and hides again on a random schedule. Standing still in
// it offers coffee for a rewarded video; once granted, the pier's crews work faster for a while
// and the point counts the time down.
class CoffeePointBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CoffeePointBehavior"; }

    static constexpr const char* RV_PLACEMENT = "rewarded_coffee";
    static constexpr float RETRY_DELAY = 3.0f;      // seconds between checks while offers are not allowed
    static constexpr int TIMER_FRAME_STEP = 7;      // frames between two redraws of the timer

    CoffePointSettings settings;
    Engine::Handle<Engine::Collider> colliderRef;
    Engine::Handle<Engine::GameObject> zoneParticle;
    Engine::Handle<Engine::GameObject> canvasObject;  // the timer display
    Engine::Handle<Engine::Image> fillImage;
    Engine::Handle<Engine::Text> timerText;

    Engine::Event<> OnEffectStarted;
    Engine::Event<> OnEffectCompleted;

    // Nothing while the console switches world offers off; else binds the pier and starts the
    // schedule with the point hidden.
    void Init(PierBehavior* pier);

    bool IsInited() const { return isInited; }
    bool IsActive() const { return isActive; }
    bool IsEffectActive() const { return isEffectActive; }
    const CoffePointSettings& Settings() const { return settings; }
    PierBehavior* Pier() const { return pierRef.get(); }

    // The reward: the crews speed up and the timer runs.
    void StartCoffeEffect();
    void StopTheEffect();
    void PlayAppearAnimation();
    void PlayHideAnimation();

    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<CoffeePointBehavior>& t);

private:
    void StartSchedule();
    void StopSchedule();
    Engine::Routine Schedule();
    Engine::Routine StandingWatch();
    Engine::Routine EffectTimer();
    void OpenWindow();
    bool PierHasWorkers() const;
    void SetTriggerEnabled(bool enabled);
    void SetZoneParticle(bool shown);
    void SetCanvas(bool shown);
    void KillScale();

    bool isInited = false;
    bool isActive = false;
    bool isEffectActive = false;
    bool firstTimeAppear = true;
    Engine::Handle<PierBehavior> pierRef;
    Engine::RoutineHandle scheduleRoutine;
    Engine::RoutineHandle standingWatch;
    Engine::RoutineHandle effectRoutine;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Orvane::Kelporia
