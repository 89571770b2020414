#pragma once
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/SimpleCallback.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradeType.h"

namespace Orvane::Kelporia {

class ShipBehavior;
class ShipUpgradeUI;

// Turns a bought ship stage into an installed part: the camera flies to the ship's next slot,
// then either the stage's first choice installs itself or the part window offers the stage's
// choices; the taken one is installed, the cargo refilled (with the new fish when the stage
// brings one) and the purchase zone told which choice it was. Experience follows once the
// camera is back. One choice runs at a time; a stage bought meanwhile waits its turn.
class ShipUpgradeManager : public Engine::Behaviour {
public:
    static constexpr float AUTOMATIC_FREEZE_TIME = 1.5f;    // seconds the camera holds on an automatic install
    static constexpr float AUTOMATIC_INSTALL_DELAY = 0.5f;  // seconds from the camera's arrival to the install

    const char* TypeName() const override { return "ShipUpgradeManager"; }
    static void Reflect(Engine::TypeBuilder<ShipUpgradeManager>&) {}

    void Awake() override;
    // Finds the part window (the page system has registered it by then).
    void Start() override;
    void OnDestroy() override;

    // Every ship registers itself under its ship upgrade's type when it is built; a later
    // build of the same type takes the place of the earlier one.
    static void RegisterShip(ShipBehavior* ship, UpgradeType type);
    // Starts the choice of the upgrade's current stage; `onMadeChoice` gets the index of the
    // taken choice (0 to 2). A call while a choice runs waits until that one has finished.
    static void StartChoice(ShipUpgrade* shipUpgrade, SimpleIntCallback onMadeChoice);

    static ShipUpgradeManager* Instance() { return instance.get(); }
    static ShipBehavior* GetShip(UpgradeType type);
    static ShipBehavior* Ship() { return ship.get(); }
    static ShipUpgrade* Upgrade() { return upgrade; }
    static ShipUpgradeUI* UpgradeUI() { return upgradeUI.get(); }
    static bool NewFish() { return newFish; }
    // From StartChoice until the camera is back and experience is granted.
    static bool IsChoiceRunning() { return isChoiceRunning; }
    static int WaitingChoices() { return static_cast<int>(waitingChoices.size()); }

    // Forgets every ship and choice, as a new process would start.
    static void Reset();

private:
    struct Request {
        ShipUpgrade* upgrade = nullptr;  // owned by the registry
        SimpleIntCallback onMadeChoice;
    };

    static void Begin(Request request);
    static void Finish(ShipUpgrade* finished);
    // Completes a choice that cannot run (no upgrade, stage, choices or ship) with choice 0.
    static void Skip(Request& request);
    static void AutomaticInstall();
    static void OnTriedPart(const ShipPartData& data);
    static void OnChosenPart(const ShipPartData& data);
    static void Unsubscribe();
    static void ChangeFishIfNew();
    static void GrantExperience(ShipUpgrade* finished);
    static ShipUpgradeUI* FindUpgradeUI();

    static inline Engine::Handle<ShipUpgradeManager> instance;
    static inline std::unordered_map<UpgradeType, Engine::Handle<ShipBehavior>> ships;
    static inline Engine::Handle<ShipUpgradeUI> upgradeUI;
    static inline Engine::Handle<ShipBehavior> ship;
    static inline SimpleIntCallback buyingPointOnMadeChoice;
    static inline ShipUpgrade* upgrade = nullptr;
    static inline ShipStage* stage = nullptr;  // the stage whose choices are on offer
    static inline bool newFish = false;
    static inline bool isChoiceRunning = false;
    static inline Engine::Connection madeChoiceConnection{};
    static inline Engine::Connection triedChoiceConnection{};
    static inline std::deque<Request> waitingChoices;
};

}  // namespace Orvane::Kelporia
