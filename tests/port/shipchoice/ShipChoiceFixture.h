/*
 * Builds the surroundings for the ship choice tests: saves, upgrades, experience, cameras and the
 * part window, then a pier with a ship. The constructor prepares all but the pier. A test calls
 * Start with a level, which sets the boat's stage and only then builds the pier and its ship, then
 * StartAds if it needs rewarded videos, and Buy to open the choice. The taken index returns
 * through Buy's callback, which records it and raises the upgrade; the small readers then show
 * what became of cards, cargo and parts. The managers are static, so they are reset both before
 * and after each test.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "progression/camera/CameraController.h"
#include "engine/publisher/PublisherService.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "integration/ads/AdsComponents.h"
#include "engine/publisher/PublisherComponents.h"
#include "port/level/PierBehavior.h"
#include "port/level/PortLevelComponents.h"
#include "port/shipchoice/PortShipChoiceComponents.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/ships/PortShipsComponents.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradeComponents.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/ExperienceController.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "progression/ui/UIGame.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {

// A boat whose stage 0 is the hull ShipBody_1 with 4 fish. Stage 1 offers three parts of 2, 3 and
// 4 fish; stage 2 is automatic with one part of 5 fish and brings Fish_2; stage 3 offers a part
// and a hull of no cargo (two choices only); stage 4 is the last. Reaching stage 2 grants 5
// experience, stage 3 grants 7, stage 4 none.
inline const char* kChoiceShip = R"({"type": "ShipUpgrade", "fields": {
    "upgradeType": "Boat_L1_D1_N1", "hasInitialBody": true, "upgrades": [
      {"basicResource": "Fish_1", "rvEventName": "rewarded_ship_0", "choiceData": [
         {"isShip": true, "fishesCount": 4, "prefub": "ShipBody_1"}]},
      {"price": 10, "xpAmount": 3, "basicResource": "Fish_1", "rvEventName": "rewarded_ship_1", "choiceData": [
         {"fishesCount": 2, "prefub": "ShipPart_1"}, {"fishesCount": 3, "prefub": "ShipPart_1"},
         {"fishesCount": 4, "prefub": "ShipPart_1"}]},
      {"price": 20, "xpAmount": 5, "basicResource": "Fish_2", "rvEventName": "rewarded_ship_2", "isAutomatic": true,
       "choiceData": [{"fishesCount": 5, "prefub": "ShipPart_1"}]},
      {"price": 30, "xpAmount": 7, "basicResource": "Fish_2", "rvEventName": "rewarded_ship_3", "choiceData": [
         {"fishesCount": 6, "prefub": "ShipPart_1"}, {"isShip": true, "fishesCount": 0, "prefub": "ShipBody_1"}]},
      {"price": 40, "xpAmount": 0, "basicResource": "Fish_2", "choiceData": [{"fishesCount": 1, "prefub": "ShipPart_1"}]}]}})";

// Item pools, a started save, the boat above in the registry, experience, the page system with
// the game's part window, and a pier with its ship built from the boat's saved choices.
class ShipChoiceTest : public ResourcesTest {
protected:
    ShipChoiceTest() {
        // A portrait screen, set before the interface is built on it.
        Engine::Screen::SetResolution(1080, 1920);
        // The component types have to be known before the window and ship templates that use them
        // are instantiated.
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterAnimationComponents(r);
        Engine::RegisterUiComponents(r);
        RegisterResourcesCarriedComponents(r);
        RegisterResourcesZonesComponents(r);
        RegisterUpgradeComponents(r);
        RegisterExperienceComponents(r);
        RegisterProgressionUiComponents(r);
        RegisterPortLevelComponents(r);
        RegisterPortShipsComponents(r);
        RegisterPortShipChoiceComponents(r);
        Engine::RegisterPublisherComponents(r);
        RegisterAdsComponents(r);
        // These managers outlive a single test, so they are emptied before anything here registers
        // with them.
        ShipUpgradeManager::Reset();
        SaveController::Reset();
        UpgradesController::Reset();
        AdsManager::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        // The rig has to exist before the tutorial camera is initialised, and holds one virtual
        // camera for it.
        BuildCameraRig();
        TutorialCamera::Init();

        // Registered as a data asset, the boat's text is loaded by name in the same way as the
        // pier workers' upgrade below.
        Engine::AssetDatabase::Of(*world).AddSource(Engine::AssetKind::Data, "Test Boat", kChoiceShip);
        auto database = std::make_shared<UpgradesDatabase>();
        database->upgrades.push_back(Engine::Assets::Load<BaseUpgrade>("Test Boat"));
        database->upgrades.push_back(Engine::Assets::Load<BaseUpgrade>("Upgrade_PierWorkers_L1_D1_N1"));
        auto* upgrades = Create("Upgrades")->AddComponent<UpgradesController>();
        upgrades->upgradesDatabase = database;
        upgrades->Initialise();
        // Taken from the registry after Initialise, so tests and game code work on the same
        // upgrade object.
        upgrade = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);

        auto table = std::make_shared<ExperienceDatabase>();
        table->experienceData.resize(3);
        // The thresholds lie far above what the boat grants: 5 and 7 make 12 of the 1000 needed,
        // so buying its stages does not raise the experience level.
        table->experienceData[1].experienceRequired = 1000;
        table->experienceData[2].experienceRequired = 2000;
        // The database is assigned while activation is suspended, so the controller has it before
        // it wakes; Init follows once it is active.
        world->SuspendActivation();
        Engine::GameObject* xp = Create("Experience");
        experience = xp->AddComponent<ExperienceController>();
        experience->database = table;
        world->ResumeActivation();
        world->ActivateBuilt({xp});
        experience->Init();

        BuildInterface();
    }
    // Runs before the base class gives up its world, so the managers are cleared while the objects
    // they refer to still exist.
    ~ShipChoiceTest() override {
        ShipUpgradeManager::Reset();
        UpgradesController::Reset();
        SaveController::Reset();
        AdsManager::Reset();
    }

    void BuildCameraRig() {
        Engine::GameObject* rigObject = Create("Main Camera");
        // Kept inactive until brain, blends and virtual cameras are in place; switching it on at
        // the end wakes the rig complete.
        rigObject->SetActive(false);
        rigObject->AddComponent<Engine::Camera>();
        auto* brain = rigObject->AddComponent<Engine::CameraBrain>();
        brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
        auto* rig = rigObject->AddComponent<CameraController>();
        rig->cameraBrain = brain;
        // One camera per type, since the controller looks them up by type.
        for (CameraType type : {CameraType::Main, CameraType::Tutorial}) {
            Engine::GameObject* go = Create("Virtual Camera", &rigObject->transform());
            VirtualCameraCase c;
            c.cameraType = type;
            c.virtualCamera = go->AddComponent<Engine::VirtualCamera>();
            rig->virtualCameras.push_back(c);
        }
        rigObject->SetActive(true);
    }

    void BuildInterface() {
        world->SuspendActivation();
        Engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* gameObject = Create("Game", &canvas->transform());
        gameObject->AddComponent<Engine::Canvas>();
        auto* game = gameObject->AddComponent<UIGame>();
        Engine::GameObject* windowObject = Engine::Instantiate(Engine::TemplateRef("ShipUpgradeWindow"), &canvas->transform());
        // The window's component sits on the root of the template, so no search among the children
        // is needed.
        window = windowObject->GetComponent<ShipUpgradeUI>();
        auto* controller = canvas->AddComponent<UIController>();
        controller->pages = {game, window};
        Engine::GameObject* managerObject = Create("Ship Upgrade Manager");
        managerObject->AddComponent<ShipUpgradeManager>();
        world->ResumeActivation();
        world->ActivateBuilt({canvas, managerObject});
    }

    // The pier and its ship built from the boat at that level (option 0 at every stage reached),
    // with the fish of the stage before it.
    void Start(int level) {
        // The level must be set before the pier is built, because the ship takes its hull, parts
        // and cargo from the stage and saved choices it finds then.
        upgrade->SetLevelQuietly(level);
        BuildPier();
        StepFrames(2);
    }

    // The publisher's stand-in ready at once with that video outcome, and the advertising
    // manager on it.
    void StartAds(Engine::RewardedOutcome outcome) {
        Engine::PublisherSettings s;
        s.readyDelay = 0;
        s.rewardedOutcome = outcome;
        // Reports come from a worker thread, so a result is not there as soon as the call returns;
        // tests have to step the world until it arrives.
        s.reportThread = Engine::ReportThread::Worker;
        Engine::PublisherService::Of(*world).Configure(s);
        auto settings = std::make_shared<AdsData>();
        // All three kinds of advertising use the same module, so waiting for that one is enough.
        settings->bannerType = settings->interstitialType = settings->rewardedVideoType = AdvertisingModules::Vantor;
        AdsManagerInitModule module;
        module.settings = settings;
        AdsManager::Init(module, false);
        // Waits at most 5 seconds. On a timeout the assertion leaves only this method; the calling
        // test goes on with a failure recorded.
        ASSERT_TRUE(StepUntil([] { return AdsManager::IsModuleInititalized(AdvertisingModules::Vantor); }, 5.0));
    }

    // The pier set up as the seaport does, with its ship from the pool "Ship".
    void BuildPier() {
        // The pool has to exist before the pier is initialised, since Init takes the ship from it.
        Create("Pool Manager")->AddComponent<PoolManager>()->Initialise();
        PoolManager::AddPool(PoolSettings("Ship", ObjectTemplate("Ship"), 1, true));
        world->SuspendActivation();
        Engine::GameObject* pierObject = Create("Pier");
        pier = pierObject->AddComponent<PierBehavior>();
        Engine::GameObject* dock = Create("Dock Point", &pierObject->transform());
        // The dock point is at z = 18 and the spawn point at z = 58 with the same x, so the ship
        // has 40 units to sail straight in.
        dock->transform().SetPosition({7, 0, 18});
        Engine::GameObject* spawn = Create("Ship Spawn Point", &pierObject->transform());
        spawn->transform().SetPosition({7, 0, 58});
        // Both points are set while the pier is still asleep; Init needs them to place the ship.
        pier->shipDockPositon = &dock->transform();
        pier->shipSpawnPosition = &spawn->transform();
        pier->SetDockNumber(1);
        world->ResumeActivation();
        world->ActivateBuilt({pierObject});
        pier->Init(nullptr, true);
        // Valid only after Init. The null check below comes before any use, as later helpers
        // dereference the ship unchecked.
        ship = pier->Ship();
        ASSERT_NE(ship, nullptr);
        ASSERT_EQ(ShipUpgradeManager::GetShip(UpgradeType::Boat_L1_D1_N1), ship);  // the ship registered itself
    }

    // Starts the choice of the stage on sale; the taken indices land in `made`.
    void Buy() {
        // The callback may run long after Buy returns, once a card is taken, and it captures the
        // fixture. Until then `made` stays unchanged and the boat keeps its stage. The index goes
        // on to UpgradeStage, which stores the choice with the new level.
        ShipUpgradeManager::StartChoice(upgrade, [this](int choice) {
            made.push_back(choice);
            upgrade->UpgradeStage(choice);
        });
    }

    // Cards are numbered from 0; a stage with two choices fills fewer cards than one with three.
    ShipChoiceUI* Card(int i) { return window->Card(i); }
    // -1 means there is no pile to ask, which keeps a ship without cargo space apart from one
    // whose capacity is 0.
    int Cargo() const {
        ShipPileComplex* complex = ship->PileComplex();
        return complex && complex->Pile() ? complex->Pile()->Capacity() : -1;
    }
    // Again -1 stands for no hull at all, and 0 for a hull without added parts.
    int Parts() const { return ship->ShipBody() ? static_cast<int>(ship->ShipBody()->Parts().size()) : -1; }
    // Counts a single type, because from stage 2 on the boat brings Fish_2 instead of Fish_1.
    int Fish(ResourceType type) const {
        ShipPileComplex* complex = ship->PileComplex();
        return complex && complex->Pile() ? complex->Pile()->CountType(type) : -1;
    }
    // A window that has no canvas yet counts as hidden.
    bool WindowShown() const { return window->Canvas() && window->Canvas()->enabled(); }
    // Read live from the panel, so sampling it between steps shows a card in motion.
    float CardHeight(int i) { return Card(i)->panel->anchoredPosition().y; }

    // Constructed before the constructor body starts the saves and removed after the destructor
    // body has reset them.
    Engine::Testing::TempFolder temp;
    ShipUpgrade* upgrade = nullptr;
    ExperienceController* experience = nullptr;
    ShipUpgradeUI* window = nullptr;
    // Pier and ship stay null until Start or BuildPier; Cargo, Parts and Fish must not be called
    // earlier.
    PierBehavior* pier = nullptr;
    ShipBehavior* ship = nullptr;
    // The taken indices in order, oldest first; its size tells how many choices were completed.
    std::vector<int> made;
};

}  // namespace Orvane::Kelporia::Testing
