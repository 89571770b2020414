#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "progression/offers/HoverboardSave.h"
#include "progression/offers/HoverboardSettings.h"

namespace Orvane::Kelporia {

class HoverboardCountdownBehavior;
class HoverboardRVBehavior;
class HoverboardTutorial;

// The clock of the hoverboard offer, one per level: from time to time it places the offer at
// the hoverboard point nearest the player, and while a ride runs it counts its seconds down in
// the save record "Hoverboard", so that a ride survives a restart.
class HoverboardSpawner final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "HoverboardSpawner"; }
    static void Reflect(Engine::TypeBuilder<HoverboardSpawner>& t);

    static constexpr const char* SAVE_KEY = "Hoverboard";

    // While set the ride's countdown stands still (a level-up, the board put away to fish).
    static inline bool IsPaused = false;

    std::shared_ptr<HoverboardSettings> settings;
    // The in-game interface's countdown; found under the game page when left empty.
    Engine::Handle<HoverboardCountdownBehavior> countdown;

    static HoverboardSpawner* Instance() { return instance.get(); }
    // The developer console: a free tutor-mode offer at once (nothing while a ride or an offer is out).
    static void DevSpawnRV();
    static void TutorSpawnRV();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A ride starts: the short free one after a tutor-mode offer, else the long one.
    void ActivateHoverboard(bool isTutorial);
    void TestSpawnRV();

    bool IsOnHoverboard() const { return save && save->isActive; }
    void SetIsOnHoverboard(bool value) {
        if (save) save->isActive = value;
    }
    int SecondsLeft() const { return save ? save->timeLeft : 0; }
    void SetSecondsLeft(int value) {
        if (save) save->timeLeft = value;
    }
    HoverboardRVBehavior* Offer() const { return hoverboardRV.get(); }
    HoverboardCountdownBehavior* Countdown() const { return countdown.get(); }

private:
    Engine::Routine SpawnCycle();
    Engine::Routine CountdownRoutine();
    Engine::Routine DevOfferWatch();
    void Run(Engine::Routine routine);
    void PlaceOffer(bool forceTutorial);

    static inline Engine::Handle<HoverboardSpawner> instance;

    std::shared_ptr<HoverboardSave> save;
    Engine::Handle<HoverboardRVBehavior> hoverboardRV;
    Engine::Handle<HoverboardTutorial> hoverboardTutorial;
    Engine::RoutineHandle routine;
};

}  // namespace Orvane::Kelporia
