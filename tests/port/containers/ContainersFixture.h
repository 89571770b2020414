/*
 * Sets up what container tests share: a fresh save, four loaded upgrades, a two-level experience
 * table, and helpers that build piers, containers, stacks and loaded workers. The save, upgrade
 * and toggle controllers hold static state, so the constructor resets them before use and the
 * destructor resets them again for the next test. Upgrades are registered before the experience
 * controller is started, and both are ready when a derived fixture's constructor runs. A typical
 * test makes a zone and a stack, passes them to MakeContainer, then calls Deliver and steps the
 * world until the items have landed.
 */
#pragma once
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiComponents.h"
#include "framework/save/SaveController.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/containers/PortContainersComponents.h"
#include "port/level/PortLevelComponents.h"
#include "port/ships/PortShipsComponents.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "port/upgrades/UpgradeComponents.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/ExperienceController.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/money/ResourcesMoneyComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/resources/zones/ZonesFixture.h"

namespace Orvane::Kelporia::Testing {

// Writes down the names of the clip events its animator fires, beside the crane's relay.
struct EventRecorder : Engine::Behaviour, Engine::IAnimationEventReceiver {
    // Names stay in firing order with repeats kept, so a test can check both the sequence and the
    // count.
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

// Item pools (every kind sells for 3), carriers and zones, a started save, the registry with the
// game's upgrades of dock 1, and an experience table whose level 2 opens the second container.
class ContainersTest : public ZonesTest {
protected:
    ContainersTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterAnimationComponents(r);
        Engine::RegisterUiComponents(r);
        RegisterResourcesMoneyComponents(r);
        RegisterUpgradeComponents(r);
        RegisterExperienceComponents(r);
        RegisterPortContainersComponents(r);
        RegisterPortShipsComponents(r);
        RegisterResourcesZonesComponents(r);
        RegisterResourcesCarriedComponents(r);
        RegisterPortLevelComponents(r);
        // The resets come before the build id and Initialise, so neither is set on top of a
        // previous test's state.
        DistanceToggle::Reset();
        SaveController::Reset();
        UpgradesController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        // The multiplier is static too. At 1, payment is the plain price: 4 fish at 3 each pay 12.
        MoneyStackBehaviour::SetBoostIncomeMultiplier(1);

        auto database = std::make_shared<UpgradesDatabase>();
        for (const char* name : {"Upgrade_PierContainer_L1_D1_N1", "Upgrade_PierContainer_L1_D1_N2",
                                 "Upgrade_Boat_L1_D1_N1", "Upgrade_PierWorkers_L1_D1_N1"})
            database->upgrades.push_back(Engine::Assets::Load<BaseUpgrade>(name));
        auto* upgrades = Create("Upgrades")->AddComponent<UpgradesController>();
        // The database has to be in place before Initialise, and the two GetUpgrade lookups below
        // need the initialised registry.
        upgrades->upgradesDatabase = database;
        upgrades->Initialise();
        first = UpgradesController::GetUpgrade<ContainerUpgrade>(UpgradeType::PierContainer_L1_D1_N1);
        second = UpgradesController::GetUpgrade<ContainerUpgrade>(UpgradeType::PierContainer_L1_D1_N2);

        auto table = std::make_shared<ExperienceDatabase>();
        // Index 0 is level 1 and index 1 is level 2, so the second container needs 100 experience,
        // which a fresh save does not have.
        table->experienceData.resize(2);
        table->experienceData[0].experienceRequired = 0;
        table->experienceData[0].lockedItem = LockedByXPItem::Dock_L1_D1_N1;
        table->experienceData[1].experienceRequired = 100;
        table->experienceData[1].lockedItem = LockedByXPItem::Container_L1_D1_N2;
        // Activation is held back so the controller does not wake before its table is assigned;
        // ActivateBuilt then wakes it complete.
        world->SuspendActivation();
        Engine::GameObject* xp = Create("Experience");
        experience = xp->AddComponent<ExperienceController>();
        experience->database = table;
        world->ResumeActivation();
        world->ActivateBuilt({xp});
        experience->Init();
    }
    ~ContainersTest() override {
        // The log is printed for failed tests only. It belongs to a base class, so it is still
        // alive while this destructor runs.
        if (::testing::Test::HasFailure())
            for (const auto& e : log.entries()) std::cerr << "log: " << e.message << "\n";
        DistanceToggle::Reset();
        UpgradesController::Reset();
        SaveController::Reset();
    }

    // A pier object that has not been set up, whose fish is the kind given.
    ContainersPierBehavior* MakeBarePier(ResourceType fish = ResourceType::Fish_1) {
        Engine::GameObject* go = Create("Containers Pier");
        auto* pier = go->AddComponent<ContainersPierBehavior>();
        // Only the fish is set. Zones, stacks, park places and the dock number stay empty for the
        // test to fill in.
        pier->SetBaseResource(ResourceManager::GetResourceData(fish));
        return pier;
    }

    // A stack that works without a pier: it gets its data first, then the hash that is its own.
    MoneyStackBehaviour* MakeStack(int hash, const std::string& name = "Stack") {
        auto* stack = Create(name)->AddComponent<MoneyStackBehaviour>();
        stack->Init(Engine::Assets::Load<MoneyStackData>("MoneyStackData"));
        stack->Init(hash);
        return stack;
    }

    // A drop-off zone for workers and the player at the position.
    EntityStorageExtractorBehavior* MakeDropZone(Engine::Vector3 at) {
        return MakeZone<EntityStorageExtractorBehavior>(at, static_cast<EntityType>(3), {3, 2, 3});
    }

    // A container of the upgrade's current stage, set up as its pier does.
    ContainerBehavior* MakeContainer(ContainersPierBehavior* pier, ContainerUpgrade* upgrade,
                                     EntityStorageExtractorBehavior* zone, MoneyStackBehaviour* stack,
                                     Engine::Vector3 at = {0, 0, 0}) {
        // The prefab is read from the upgrade at the time of the call, so a container made after
        // UpgradeStage is the larger one.
        Engine::GameObject* go = Engine::Instantiate(upgrade->GetCurrentStage()->containerPrefab, &pier->transform());
        auto* container = go->GetComponent<ContainerBehavior>();
        container->SetExtractor(zone);
        container->Initialize(pier, upgrade, false);
        go->transform().SetPosition(at);
        // The stack is assigned after Initialize, so a test that needs payment must pass one here.
        container->moneyStack = stack;
        return container;
    }

    // A worker carrying `count` items of the kind, placed in the zone.
    Carrier Deliver(EntityStorageExtractorBehavior& zone, ResourceType type, int count) {
        // The worker is loaded 10 units away, outside a zone 3 units deep, and only then moved in.
        // It therefore enters with its full load, and StepContacts makes the physics notice the
        // entry.
        Carrier c = MakeCarrier(CarrierKind::Worker, count, EntityType::DockWorker, zone.transform().position() + Engine::Vector3(0, 0, 10));
        c.storage->StoreInstant(Items(type, count));
        c.go->transform().SetPosition(zone.transform().position());
        StepContacts();
        return c;
    }

    // Returns the badge as shown, such as "7/30". A missing text gives a readable mismatch instead
    // of a null dereference.
    static std::string BadgeText(ContainerBehavior& container) {
        Engine::Text* text = container.containerUIIndicator.capacity.get();
        return text ? text->text() : std::string("<no text>");
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the folder exists both when the save is initialised and when it is reset.
    Engine::Testing::TempFolder temp;
    // Borrowed pointers, which the fixture never deletes.
    ContainerUpgrade* first = nullptr;
    ContainerUpgrade* second = nullptr;
    ExperienceController* experience = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
