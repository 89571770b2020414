#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "progression/offers/ObjectRV.h"

namespace Orvane::Kelporia {

class HoverboardAnimHandler;
class HoverboardSpawner;

// The hoverboard offer standing at a hoverboard point. Standing still on it opens the reward
// window; once granted the player rides a board for a while. OnHidden is raised when it starts
// to hide, not when its animation ends.
class HoverboardRVBehavior final : public ObjectRV {
public:
    const char* TypeName() const override { return "HoverboardRVBehavior"; }
    static void Reflect(Engine::TypeBuilder<HoverboardRVBehavior>& t);

    static constexpr const char* TUTOR_DESCRIPTION = "1";   // the window's value for the free ride
    static constexpr const char* NORMAL_DESCRIPTION = "3";  // and for a ride bought with an advert

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Collider> trigger;  // where the player stands to be offered the ride

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Places the offer, out and not busy, as a normal (advert) offer.
    void Init(const Engine::Vector3& position);
    void LinkSpawner(HoverboardSpawner* spawner);
    void SetTutor() { isTutor = true; }
    // Ignored while the window is open.
    void Hide();
    void OnRewardGranted() override;
    // The end of the hide animation (from the relay).
    void OnHoverHidden();
    bool IsHiding() const { return isHiding; }

private:
    Engine::Routine StandingWatch();
    void OpenWindow();
    void StopWatch();
    void PlayHide();
    bool CanAnimateHide() const;

    Engine::RoutineHandle standingWatch;
    bool isHiding = false;
    Engine::Handle<HoverboardSpawner> hoverboardSpawner;
    Engine::Handle<HoverboardAnimHandler> relay;
};

}  // namespace Orvane::Kelporia
