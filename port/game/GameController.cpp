/*
 * Starts the game's controllers one by one in Awake, raising a step name before each, then reports
 * gameplay to the publisher's service, either at once or from a later Update when the service has
 * become ready. Update also feeds the save clock, and losing focus forces a save. The methods
 * share a static handle to the current controller, which BuildId reads, and two flags: one keeps
 * Update polling, the other limits the report to one time.
 */
#include "port/game/GameController.h"

#include <memory>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/publisher/PublisherService.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/particles/ParticlesController.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/InterstitialSplitrun.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/experience/ExperienceController.h"
#include "progression/store/StoreController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/FloatingTextController.h"

namespace Orvane::Kelporia {

namespace {
// A missing controller is reported and skipped so that the others still start.
template <class T, class F>
void Step(const Engine::Handle<T>& controller, const char* field, F&& start) {
    // The handle is resolved once and passed on as a reference, so the start callbacks need no
    // null check of their own.
    if (T* c = controller.get()) {
        start(*c);
        return;
    }
    Engine::Debug::LogError("[GameController]: '{}' is not set", field);
}
}  // namespace

void GameController::Awake() {
    // Set before the first step is raised, so a listener of that event can already use instance()
    // and BuildId().
    instance_ = this;
    const auto trace = [](std::string_view step) { onInitialiseStep_.Invoke(step); };
    trace("save");
    SaveController::SetBuildId(buildId);
    SaveController::Initialise(Engine::Time::time(), false);
    trace("analytics");
    AnalyticsController::Initialise();
    // Analytics reports the player's real level and money, read when each event is raised.
    AnalyticsController::SetExperienceLevelSource([] { return ExperienceController::CurrentLevel(); });
    // Neither source captures this object, so both stay callable after the controller is
    // destroyed.
    AnalyticsController::SetMoneySource(
        [] { return static_cast<float>(CurrenciesController::Get(Currency::Type::Money)); });
    trace("splitrun");
    Splitrun::Initialise();
    Splitrun::InvokeOrSubscribe(std::make_shared<InterstitialSplitrun>());
    trace("pools");
    Step(poolManager, "poolManager", [](PoolManager& c) { c.Initialise(); });
    trace("particles");
    Step(particlesController, "particlesController", [](ParticlesController& c) { c.Initialise(); });
    trace("currencies");
    // The UI controller is passed as a plain pointer and may be null; Step reports only a missing
    // currenciesController.
    Step(currenciesController, "currenciesController",
         [this](CurrenciesController& c) { c.Initialise(currenciesUIController.get()); });
    trace("floating texts");
    Step(floatingTextController, "floatingTextController", [](FloatingTextController& c) { c.Inititalise(); });
    trace("upgrades");
    Step(upgradesController, "upgradesController", [](UpgradesController& c) { c.Initialise(); });
    trace("store");
    Step(storeController, "storeController", [](StoreController& c) { c.Init(); });
    trace("experience");
    Step(experienceController, "experienceController", [](ExperienceController& c) { c.Init(); });
    trace("tutorials");
    Step(tutorialController, "tutorialController", [](TutorialController& c) { c.Initialise(); });
    trace("level");
    Step(levelController, "levelController", [](LevelController& c) { c.Initialise(); });
    trace("player");
    Step(player, "player", [](PlayerBehavior& c) { c.Initialise(); });
    trace("publisher");
    // If the service is ready now, the report happens inside Awake, after the other steps.
    // Otherwise only a flag is set and Update asks again each frame.
    if (Engine::PublisherService::Current().IsInitialized())
        OnVantorInitialized();
    else
        waitingForService_ = true;
}

void GameController::Update() {
    SaveController::UpdateTime(Engine::Time::time());
    // The service may report ready from its own thread: its flag is read here, on the main thread.
    if (waitingForService_ && Engine::PublisherService::Current().IsInitialized()) {
        // Cleared first, so polling ends with the frame that saw the service ready.
        waitingForService_ = false;
        OnVantorInitialized();
    }
}

void GameController::OnApplicationFocus(bool focused) {
    // Only losing focus saves; gaining it does nothing.
    if (!focused) SaveController::ForceSave();
}

void GameController::OnDestroy() {
    Tween::DestroyObject();
    // A newer controller's Awake may already have replaced the handle. The comparison keeps this
    // one from clearing its successor's entry.
    if (instance_.get() == this) instance_ = nullptr;
}

void GameController::OnVantorInitialized() {
    // The method is public, so it can be called from outside as well as from Awake or Update. The
    // flag is raised before the calls below, so even a nested call returns here.
    if (gameplayReported_) return;
    gameplayReported_ = true;
    Engine::PublisherService::Current().GameplayStarted();
    AnalyticsController::OnServicesInitialised();
}

void GameController::SaveInfo() { SaveController::Info(); }

std::string GameController::BuildId() {
    GameController* root = instance_.get();
    // Gives an empty string while no controller is registered, for instance before Awake.
    return root ? root->buildId : std::string();
}

void GameController::Reflect(Engine::TypeBuilder<GameController>& t) {
    // The two run-time flags are not bound here; they start from their false defaults.
    t.Field("poolManager", &GameController::poolManager)
        .Field("particlesController", &GameController::particlesController)
        .Field("currenciesController", &GameController::currenciesController)
        .Field("currenciesUIController", &GameController::currenciesUIController)
        .Field("upgradesController", &GameController::upgradesController)
        .Field("storeController", &GameController::storeController)
        .Field("levelController", &GameController::levelController)
        .Field("experienceController", &GameController::experienceController)
        .Field("tutorialController", &GameController::tutorialController)
        .Field("player", &GameController::player)
        .Field("floatingTextController", &GameController::floatingTextController)
        .Field("buildId", &GameController::buildId);
}

}  // namespace Orvane::Kelporia
