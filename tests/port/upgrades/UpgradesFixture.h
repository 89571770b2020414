#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveController.h"
#include "port/upgrades/UpgradeComponents.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/experience/ExperienceComponents.h"
#include "resources/ResourceComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {

// A headless world with a started save system in a fresh data folder, the upgrade classes
// registered for data, and upgrade assets given as text.
class UpgradesTest : public Engine::Testing::WorldTest {
protected:
    UpgradesTest() {
        SaveController::Reset();
        UpgradesController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        Engine::RegisterEngineComponents(registry);
        Engine::RegisterRenderComponents(registry);
        RegisterResourceComponents(registry);
        RegisterExperienceComponents(registry);
        RegisterUpgradeComponents(registry);
        assets().SetRegistry(&registry);
    }
    ~UpgradesTest() override {
        UpgradesController::Reset();
        SaveController::Reset();
    }

    Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Of(*world); }
    void AddAsset(const std::string& name, const std::string& json) {
        assets().AddSource(Engine::AssetKind::Data, name, json);
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        auto a = Engine::Assets::Load<T>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }

    // A registry over the named assets, initialised as the composition root does.
    UpgradesController* StartRegistry(const std::vector<std::string>& names) {
        auto database = std::make_shared<UpgradesDatabase>();
        for (const auto& n : names) database->upgrades.push_back(Load<BaseUpgrade>(n));
        auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
        controller->upgradesDatabase = database;
        controller->Initialise();
        return controller;
    }

    // Writes the save and starts again as a new run would: the save from the file, the assets
    // read anew and a new registry.
    UpgradesController* Restart(const std::vector<std::string>& names) {
        EXPECT_TRUE(SaveController::ForceSave());
        SaveController::Reset();
        UpgradesController::Reset();
        SaveController::Initialise(0, false);
        assets().ClearCache();
        return StartRegistry(names);
    }

    Engine::Testing::TempFolder temp;
    Engine::ComponentRegistry registry;
};

// Assets used by several tests: a ship with an initial hull of three stages of options, and a
// plain upgrade of three stages whose stage 1 grants no experience.
inline const char* kShipAsset = R"({"type": "ShipUpgrade", "fields": {
    "upgradeType": "Boat_L1_D1_N1", "hasInitialBody": true, "upgrades": [
      {"price": 0, "basicResource": "Fish_1", "choiceData": [{"isShip": true, "fishesCount": 10}]},
      {"price": 100, "xpAmount": 4, "basicResource": "Fish_1", "rvEventName": "ship-a",
       "choiceData": [{"fishesCount": 4}, {"fishesCount": 5}, {"fishesCount": 6}]},
      {"price": 300, "xpAmount": 5, "basicResource": "Fish_2",
       "choiceData": [{"fishesCount": 7}, {"fishesCount": 8}, {"fishesCount": 9}]},
      {"price": 600, "xpAmount": 6, "basicResource": "Fish_2", "choiceData": [{"fishesCount": 11}]}]}})";

inline const char* kSpeedAsset = R"({"type": "MovementSpeedUpgrade", "fields": {
    "upgradeType": "PlayerMoveSpeed", "title": "Speed", "upgrades": [
      {"price": 0, "playerMovementSpeed": 5},
      {"price": 150, "xpAmount": 0, "playerMovementSpeed": 6},
      {"price": 400, "xpAmount": 3, "playerMovementSpeed": 7}]}})";

}  // namespace Orvane::Kelporia::Testing
