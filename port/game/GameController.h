#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {
class CurrenciesController;
class CurrenciesUIController;
class ParticlesController;
class PoolManager;
}  // namespace Orvane

namespace Orvane::Kelporia {

class ExperienceController;
class FloatingTextController;
class LevelController;
class PlayerBehavior;
class StoreController;
class TutorialController;
class UpgradesController;

// The composition root of the main scene: starts every controller of the game in order, each
// handing the next what it needs, and keeps the save system's clock running.
class GameController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "GameController"; }

    Engine::Handle<PoolManager> poolManager;
    Engine::Handle<ParticlesController> particlesController;
    Engine::Handle<CurrenciesController> currenciesController;
    Engine::Handle<CurrenciesUIController> currenciesUIController;
    Engine::Handle<UpgradesController> upgradesController;
    Engine::Handle<StoreController> storeController;
    Engine::Handle<LevelController> levelController;
    Engine::Handle<ExperienceController> experienceController;
    Engine::Handle<TutorialController> tutorialController;
    Engine::Handle<PlayerBehavior> player;
    Engine::Handle<FloatingTextController> floatingTextController;
    std::string buildId;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Tells the publisher's service that gameplay started and has analytics send what waited.
    void OnVantorInitialized();
    void SaveInfo();

    static GameController* instance() { return instance_.get(); }
    // Raised with the name of each start-up step just before it runs, so that the order can be
    // traced: "save", "analytics", "splitrun", "pools", "particles", "currencies",
    // "floating texts", "upgrades", "store", "experience", "tutorials", "level", "player",
    // "publisher".
    static Engine::Event<std::string_view>& OnInitialiseStep() { return onInitialiseStep_; }
    static std::string BuildId();
    bool gameplayReported() const { return gameplayReported_; }

    static void Reflect(Engine::TypeBuilder<GameController>& t);

private:
    bool gameplayReported_ = false;
    bool waitingForService_ = false;

    static inline Engine::Handle<GameController> instance_;
    static inline Engine::Event<std::string_view> onInitialiseStep_;
};

}  // namespace Orvane::Kelporia
