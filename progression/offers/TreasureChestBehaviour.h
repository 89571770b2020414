#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace Orvane::Kelporia {

class PlayerSkinProduct;
class UITreasureWindow;

// A treasure chest on the deck of a docked ship. It only shines while the cargo is aboard; once
// the ship is unloaded it opens to the player.
class TreasureChestBehaviour final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "TreasureChestBehaviour"; }

    static constexpr int OPEN_HASH() { return Engine::Animator::StringToHash("Open"); }
    static constexpr int ACTIVATE_HASH() { return Engine::Animator::StringToHash("Activate"); }

    float moneyRewardChance = 0.5f;  ///< chance of the money reward, 0..1
    Engine::Handle<Engine::Collider> colliderRef;
    Engine::Handle<Engine::Animator> animatorRef;
    Engine::Handle<Engine::GameObject> particleRing;  // shown while the chest can be taken
    Engine::Handle<Engine::ParticleSystem> shineParticle;

    // A chest just taken from its pool: closed, shining, not yet reachable.
    void Init();
    // The cargo is out: the player may take the chest.
    void Activate();
    // An active chest leaves its ship and goes back to its pool; an inactive one is left alone.
    void Disable();

    bool IsActivated() const { return isActivated; }

    // The video was rewarded: the chest whose window is open opens and draws its reward.
    static void OnChestOpened();
    // The window closes: the open chest leaves the ship.
    static void HideChest();
    static void ApplyMoneyReward();
    static void ApplySkinReward();
    static TreasureChestBehaviour* ActiveChest() { return activeChest.get(); }
    static int CurrentMoneyReward() { return currentMoneyReward; }
    static PlayerSkinProduct* CurrentSkinReward() { return currentSkinReward; }
    // Forgets the open chest and its reward, as a new process would start.
    static void Reset();

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<TreasureChestBehaviour>& t);

private:
    void SetTriggerEnabled(bool enabled);
    void SetRing(bool shown);

    Engine::Routine StandingWatch();
    bool IsWindowDisplayed() const;
    void CloseUp();

    bool isActivated = false;  // opened to the player since its Init
    Engine::Handle<UITreasureWindow> treasureUI;
    Engine::RoutineHandle standingWatch;

    static inline Engine::Handle<TreasureChestBehaviour> activeChest;  // the chest whose window is open
    static inline int currentMoneyReward = 0;
    static inline PlayerSkinProduct* currentSkinReward = nullptr;  // owned by the store database
};

}  // namespace Orvane::Kelporia
