#include <gtest/gtest.h>

#include "characters/foodplace/FoodPlaceBehavior.h"
#include "engine/scene/Instantiate.h"
#include "framework/save/SaveController.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/tutorials/SecondDockTutorial.h"
#include "port/tutorials/TestTutorial.h"
#include "port/tutorials/ThirdDockTutorial.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "tests/port/tutorials/TutorialsFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A pier of kind P with its boat and crew zones (the game's zone templates), unopened: the
// tutorials' steps are driven by the zones' and the player's events.
class DockTutorialsTest : public TutorialsTest {
protected:
    // Builds the pier while activation is suspended, so that its zone fields are already set when
    // its components wake. The base resource and the zones' upgrade types follow after activation
    // and must be in place before the tutorial is started.
    template <class P>
    P* BuildPier(const char* name, UpgradeType boatType, UpgradeType crewType) {
        world->SuspendActivation();
        Engine::GameObject* object = Create(name);
        P* pier = object->AddComponent<P>();
        Engine::GameObject* boat = Engine::Instantiate(Engine::TemplateRef("ShipPurchaseZone"), &object->transform());
        boat->transform().SetPosition({3, 0, 6});
        Engine::GameObject* crew = Engine::Instantiate(Engine::TemplateRef("UpgradePurchaseZone"), &object->transform());
        crew->transform().SetPosition({3, 0, 2});
        pier->shipUpgradePoint = boat->GetComponent<MultiUpgradePurchaseZoneBehavior>();
        pier->workersUpgradePoint = crew->GetComponent<UpgradePurchaseZoneBehavior>();
        world->ResumeActivation();
        // Only the root is passed; both zones hang below it as children.
        world->ActivateBuilt({object});
        // Makes Fish_1 the pier's own fish, the kind the tutorials count; the tests use other
        // kinds to show that they are ignored.
        pier->SetBaseResource(ResourceManager::GetResourceData(ResourceType::Fish_1));
        pier->shipUpgradePoint->Initialise(boatType);
        pier->workersUpgradePoint->Initialise(crewType);
        return pier;
    }

    // Adds the tutorial and writes the wanted stage into its save record, so the start that
    // follows resumes there. The tutorial must be added first, because its id gives the record's
    // key. Without a record the stage is left as it is.
    template <class T>
    T* Tutorial(int progress) {
        T* tutorial = Add<T>("Tutorial");
        auto record = SaveController::GetSaveObject<TutorialBaseSave>(PierTutorialBase::SaveKey(tutorial->tutorialId));
        if (record) record->progress = progress;
        return tutorial;
    }

    // Raises the event for a stored item without putting anything into the hands. They therefore
    // never empty by themselves, and a test that needs empty hands raises OnEmptied as well.
    void Pick(ResourceType kind, int times) {
        for (int i = 0; i < times; ++i) stack->OnItemStored.Invoke(kind);
    }
};

TEST_F(DockTutorialsTest, TheMarketPierCountsOnlyTheFirstFishAndMovesOnOnlyWhenTheHandsEmptyAfterTen) {
    auto* pier = BuildPier<MarketPierBehavior>("Market Pier", UpgradeType::Boat_L1_D2_N1, UpgradeType::PierWorkers_L1_D2_N1);
    auto* tutorial = Tutorial<SecondDockTutorial>(SecondDockTutorial::STAGE_BOAT_PURCHASE);
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::SecondDock));
    EXPECT_TRUE(tutorial->IsActive());
    // Ten fish would fill the whole count of the next stage, so an early listener would show up
    // here.
    Pick(ResourceType::Fish_1, 10);  // not the boat stage's event
    EXPECT_EQ(tutorial->FishesPickedAmount(), 0);
    pier->shipUpgradePoint->OnShipPartInstalled.Invoke();
    ASSERT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_RAW_STALL);

    // Nine fish and eight other items make 17, well past ten if the kind were ignored; the count
    // must stay at 9.
    Pick(ResourceType::Fish_1, 9);
    Pick(ResourceType::Fish_2, 5);
    Pick(ResourceType::Sushi_1, 3);
    EXPECT_EQ(tutorial->FishesPickedAmount(), 9);
    stack->OnEmptied.Invoke();  // not listened to before ten
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_RAW_STALL);
    // The tenth fish does not move the stage by itself; it only makes the next emptying of the
    // hands count.
    Pick(ResourceType::Fish_1, 1);
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_RAW_STALL);
    stack->OnEmptied.Invoke();
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_WORKER_HIRE);

    pier->shipUpgradePoint->OnShipPartInstalled.Invoke();  // a later part moves nothing back
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_WORKER_HIRE);
    pier->workersUpgradePoint->OnBought.Invoke();
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_TEST);
    // The crew purchase leads to the test stage, which is a stage like the others: the tutorial is
    // not finished by reaching it.
    EXPECT_FALSE(tutorial->IsFinished());
}

// A reload within the stall stage counts the fish from nothing again; started twice (the pier
// opened again), one item still counts once.
TEST_F(DockTutorialsTest, TheMarketPiersStallStageStartsItsCountAfreshAndCountsEachFishOnce) {
    auto* pier = BuildPier<MarketPierBehavior>("Market Pier", UpgradeType::Boat_L1_D2_N1, UpgradeType::PierWorkers_L1_D2_N1);
    auto* tutorial = Tutorial<SecondDockTutorial>(SecondDockTutorial::STAGE_RAW_STALL);
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::SecondDock));
    Pick(ResourceType::Fish_1, 4);
    // The second start happens in the middle of the stage, with four fish already counted.
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::SecondDock));
    EXPECT_EQ(tutorial->FishesPickedAmount(), 0);
    // If the listeners of both starts were still attached, three picks would read 6.
    Pick(ResourceType::Fish_1, 3);
    EXPECT_EQ(tutorial->FishesPickedAmount(), 3);
}

TEST_F(DockTutorialsTest, TheFoodPlacePierLeadsFromTheBoatThroughTheFishToTheKitchensIntake) {
    world->SuspendActivation();
    Engine::GameObject* placeObject = Create("Food Place");
    auto* place = placeObject->AddComponent<FoodPlaceBehavior>();
    Engine::GameObject* intakeObject = Create("Converter Intake", &placeObject->transform());
    auto* intake = intakeObject->AddComponent<EntityStorageExtractorBehavior>();
    // Wired while activation is suspended, so the place already has its intake when it wakes.
    place->intoConverterExtractor = intake;
    world->ResumeActivation();
    world->ActivateBuilt({placeObject});
    auto* pier = BuildPier<FoodPlacePierBehavior>("Food Place Pier", UpgradeType::Boat_L1_D3_N1, UpgradeType::PierWorkers_L1_D3_N1);
    // The tutorial reaches the intake through the pier's food place, so this link must be set
    // before the start.
    pier->foodPlaceBehavior = place;
    auto* tutorial = Tutorial<ThirdDockTutorial>(ThirdDockTutorial::STAGE_BOAT_PURCHASE);
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::ThirdDock));
    pier->shipUpgradePoint->OnShipPartInstalled.Invoke();
    ASSERT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_CONVERTER);

    // The intake's event carries an item rather than a kind, so real items are needed here, one of
    // the pier's fish and one of another kind.
    ResourceBehavior* fish = ResourceManager::GetResource(ResourceType::Fish_1);
    ResourceBehavior* other = ResourceManager::GetResource(ResourceType::Fish_2);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(other, nullptr);
    intake->OnResourceExtracted.Invoke(fish);  // before ten fish are in hand it is not listened to
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 0);
    Pick(ResourceType::Fish_2, 4);
    // Only these ten count, not the four before them, and reaching ten is what makes the tutorial
    // listen to the intake.
    Pick(ResourceType::Fish_1, 10);
    EXPECT_EQ(tutorial->FishesPickedAmount(), 10);
    // The same fish is sent every time: the count goes by events, not by distinct items.
    for (int i = 0; i < 7; ++i) intake->OnResourceExtracted.Invoke(fish);
    intake->OnResourceExtracted.Invoke(other);  // not the pier's fish
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 7);
    intake->OnResourceExtracted.Invoke(fish);
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 8);
    intake->OnResourceExtracted.Invoke(fish);  // no longer listened to
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 8);
    // Eight placed fish end the counting but not the stage; the progress stays where it was.
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_CONVERTER);
}

TEST_F(DockTutorialsTest, TheFoodPlacePiersCrewStageEndsTheTutorialsStagesWithoutFinishingIt) {
    auto* pier = BuildPier<FoodPlacePierBehavior>("Food Place Pier", UpgradeType::Boat_L1_D3_N1, UpgradeType::PierWorkers_L1_D3_N1);
    auto* tutorial = Tutorial<ThirdDockTutorial>(ThirdDockTutorial::STAGE_WORKER_HIRE);
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::ThirdDock));
    // Starting at the crew stage may focus the camera on the zone, so the test waits for that to
    // end before looking at the zone.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 5));
    EXPECT_TRUE(pier->workersUpgradePoint->gameObject().activeSelf());
    pier->workersUpgradePoint->OnBought.Invoke();
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_TEST);
    EXPECT_FALSE(tutorial->IsFinished());
    // Started again at its last stage it only marks itself active.
    EXPECT_TRUE(StartPierTutorial(*pier, TutorialID::ThirdDock));
    // A restart that replayed the crew stage could take the camera again.
    EXPECT_FALSE(TutorialCamera::IsActive());
}

// Without a save system the tutorial says so and runs on a record of its own.
TEST_F(DockTutorialsTest, WithoutASaveSystemATutorialRunsFromItsFirstStageAndSaysSo) {
    auto* pier = BuildPier<MarketPierBehavior>("Market Pier", UpgradeType::Boat_L1_D2_N1, UpgradeType::PierWorkers_L1_D2_N1);
    // Added directly rather than through Tutorial(), which would write a stage into the save
    // record.
    auto* tutorial = Add<SecondDockTutorial>("Tutorial");
    // The reset falls between adding the tutorial and starting it, so the start finds no save
    // system to take a record from.
    SaveController::Reset();
    ASSERT_TRUE(StartPierTutorial(*pier, TutorialID::SecondDock));
    EXPECT_TRUE(log.Contains("[Tutorial]: No save record for SecondDock"));
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_BOAT_PURCHASE);
    // The progress still has to move, now on the tutorial's own record.
    pier->shipUpgradePoint->OnShipPartInstalled.Invoke();
    EXPECT_EQ(tutorial->Progress(), SecondDockTutorial::STAGE_RAW_STALL);
}

// A pier's wait for the tutorial camera ends with the camera's focus; without animation at once.
TEST_F(DockTutorialsTest, APiersWaitForTheCameraEndsWhenTheFocusHasEnded) {
    auto* pier = BuildPier<MarketPierBehavior>("Market Pier", UpgradeType::Boat_L1_D2_N1, UpgradeType::PierWorkers_L1_D2_N1);
    TutorialCamera::Focus({10, 0, 10}, 1.0f, nullptr, nullptr, nullptr, true);
    ASSERT_TRUE(TutorialCamera::IsActive());
    int waited = 0, atOnce = 0;
    pier->WaitUntillCameraAvailable(true, [&] { ++waited; });
    pier->WaitUntillCameraAvailable(false, [&] { ++atOnce; });
    // Checked before any frame has run: without animation the callback is called inside
    // WaitUntillCameraAvailable itself.
    EXPECT_EQ(atOnce, 1);
    StepSeconds(0.5);
    // Half a second in, the focus is still running, so the waiting callback must not have come.
    EXPECT_EQ(waited, 0);
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10));
    // The wait may notice the end of the focus a frame late. The count must then be exactly 1, so
    // a repeated call would fail too.
    StepFrames(2);
    EXPECT_EQ(waited, 1);
}

// The developer's stand-in takes the place of the tutorial of its id: started, it says so and
// puts the player at its spawn point; finished, it stays finished in its record.
TEST_F(DockTutorialsTest, ATestTutorialStandsInForItsIdAndMovesThePlayerToItsSpawnPoint) {
    auto* stand = Add<TestTutorial>("Test Tutorial");
    stand->tutorialId = TutorialID::SecondDock;
    Engine::GameObject* spawn = Create("Spawn");
    spawn->transform().SetPosition({12, 0, -4});
    stand->newSpawnPoint = &spawn->transform();
    ITutorial* found = TutorialController::GetTutorial(TutorialID::SecondDock);
    ASSERT_EQ(found, stand);
    EXPECT_TRUE(stand->IsInitialised());
    stand->StartTutorial();
    EXPECT_TRUE(log.Contains("TEST TUTORIAL"));
    EXPECT_EQ(PlayerBehavior::Position(), (Engine::Vector3{12, 0, -4}));
    EXPECT_FALSE(stand->IsFinished());
    stand->FinishTutorial();
    EXPECT_TRUE(stand->IsFinished());
    auto record = SaveController::GetSaveObject<TutorialBaseSave>(PierTutorialBase::SaveKey(TutorialID::SecondDock));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isFinished);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
