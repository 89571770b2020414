/*
 * Takes the first-dock tutorial through a loaded level and checks the stage, arrow and zones it
 * shows after each event. The fixture builds the tutorial and its spawn point, then Start() loads
 * the level and fetches the pier, and Ship(), Docked() and the zone checks depend on that pier. A
 * saved record has to be written before Start(), because the level's start is what acts on it. The
 * tests then raise events by hand on the carried stack, the money pile and the zones, and step
 * frames where the ship or the camera needs time to move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "framework/save/SaveController.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/PierTutorial.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "port/tutorials/SecondDockTutorial.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/storage/ResourcePileData.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "tests/port/tutorials/TutorialsFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Level_1 with the first-dock tutorial of the main scene and the player's start at the first pier.
class FirstDockTutorialTest : public TutorialsTest {
protected:
    FirstDockTutorialTest() {
        // Activation is held back until pierSpawnPoint is assigned, so the tutorial does not wake
        // with a null spawn point. The spawn is a child of the tutorial object, which is why only
        // the parent is handed to ActivateBuilt().
        world->SuspendActivation();
        Engine::GameObject* tutorialObject = Create("First Dock Tutorial");
        tutorial = tutorialObject->AddComponent<FirstDockTutorial>();
        Engine::GameObject* spawn = Create("Pier Spawn Point", &tutorialObject->transform());
        spawn->transform().SetPosition(kSpawn);
        tutorial->pierSpawnPoint = &spawn->transform();
        world->ResumeActivation();
        world->ActivateBuilt({tutorialObject});
    }

    // The tutorial's record as a save of an earlier session left it.
    void Save(int progress, bool finished = false) {
        // Call this before Start(). The key has to be the one the tutorial itself uses, or the
        // level would start from a fresh record. A failed ASSERT returns from this helper alone,
        // so the calling test is marked failed but runs on.
        auto record = SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstDock");
        ASSERT_NE(record, nullptr);
        record->isActive = true;
        record->progress = progress;
        record->isFinished = finished;
    }

    // Returns a bool because gtest's ASSERT macros need a void function; callers wrap it in
    // ASSERT_TRUE. The last line checks the ship, the container and both upgrade zones, so tests
    // can dereference them afterwards without checks of their own. If the load fails, pier stays
    // null.
    bool Start() {
        if (!LoadLevel(MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase")))) return false;
        pier = dynamic_cast<ContainersPierBehavior*>(LevelController::Seaport()->GetPier(0));
        return pier && pier->Ship() && pier->FirstContainer() && pier->WorkersUpgradePoint() && pier->ShipUpgradePoint();
    }

    ShipBehavior* Ship() const { return pier->Ship(); }
    // Both parts are needed: a hidden ship standing at the dock does not count, nor does a visible
    // one still under way.
    bool Docked() const {
        return Ship()->gameObject().activeInHierarchy() &&
               Engine::Math::Distance(Ship()->transform().position(), pier->ShipDockPosition()) < 0.01f;
    }
    // The container's behaviour exists whether or not the container is on show, so what is read is
    // the active flag of the object behind containerTransform.
    bool ContainerShown() const {
        ContainerBehavior* c = pier->FirstContainer();
        return c->containerTransform && c->containerTransform->gameObject().activeSelf();
    }
    // Reads the zone's own flag, not that of its parents, so it tells whether this zone was
    // switched on.
    bool Shown(UpgradePurchaseZoneBehavior* zone) const { return zone->gameObject().activeSelf(); }

    // Where the player is expected to stand once a fresh tutorial has started.
    static constexpr Engine::Vector3 kSpawn{-18.0f, 0.0f, 4.0f};
    FirstDockTutorial* tutorial = nullptr;
    ContainersPierBehavior* pier = nullptr;
};

TEST_F(FirstDockTutorialTest, AFreshGameSailsTheShipInAndBringsTheContainerOnceThePlayersHandsAreFull) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(tutorial->Pier(), pier);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_FISH_DELIVERING);
    EXPECT_LT(Engine::Math::Distance(PlayerBehavior::Position(), kSpawn), 0.01f);
    // The ship sails in from its spawn point; the container, its zone and the dock's zones wait.
    EXPECT_TRUE(Ship()->gameObject().activeSelf());
    EXPECT_FALSE(Ship()->IsAvailable());
    EXPECT_FALSE(Docked());
    EXPECT_FALSE(ContainerShown());
    EXPECT_FALSE(pier->FirstContainerExtractor()->gameObject().activeSelf());
    EXPECT_FALSE(Shown(pier->ShipUpgradePoint()));
    EXPECT_EQ(tutorial->ActiveArrow(), nullptr);

    // A ship that misses the limit ends the test here, since the cargo and arrow checks below
    // presuppose a docked ship.
    ASSERT_TRUE(StepUntil([this] { return Docked(); }, 30));
    ASSERT_NE(tutorial->ActiveArrow(), nullptr);  // over the cargo
    ShipPileComplex* cargo = Ship()->GetNonEmptyPileComplex();
    ASSERT_NE(cargo, nullptr);
    EXPECT_LT(Engine::Math::Distance(tutorial->ActiveArrow()->Position(),
                                     cargo->StoragePosition() + Engine::Vector3{0, FirstDockTutorial::ARROW_HEIGHT, 0}),
              0.01f);

    // The filled event is raised directly instead of carrying cargo to the player. It is the
    // signal that brings in the container together with its zone.
    stack->InvokeOnFilled();
    ASSERT_TRUE(StepUntil([this] { return ContainerShown(); }, 5));
    EXPECT_TRUE(pier->FirstContainerExtractor()->gameObject().activeSelf());
    ASSERT_NE(tutorial->ActiveArrow(), nullptr);  // over the container's zone
    EXPECT_NEAR(tutorial->ActiveArrow()->Position().x, pier->FirstContainerExtractor()->transform().position().x, 0.01f);
    // Showing the container is a step inside the first stage, so the saved progress must not move
    // yet.
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_FISH_DELIVERING);

    // Delivered, then the pay picked up: the crew zone is next.
    stack->InvokeOnEmptied();
    // Emptying the stack only takes the arrow away; the stage changes with the pick-up of the pay
    // on the next line.
    EXPECT_EQ(tutorial->ActiveArrow(), nullptr);
    pier->MoneyPile()->OnMoneyPickedUp().Invoke();
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_WORKER_HIRING);
    EXPECT_TRUE(Shown(pier->WorkersUpgradePoint()));
    EXPECT_TRUE(pier->WorkersUpgradePoint()->IsHighlightActive());
    pier->MoneyPile()->OnMoneyPickedUp().Invoke();  // a later pick-up moves nothing
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_WORKER_HIRING);
}

// Starts from a saved second stage, so the ship's arrival and the delivery need not be played
// through first.
TEST_F(FirstDockTutorialTest, EachStageLeadsToTheNextOnlyOnItsOwnEventAndTheSecondLevelFinishes) {
    Save(FirstDockTutorial::STAGE_WORKER_HIRING);
    ASSERT_TRUE(Start());
    pier->ShipUpgradePoint()->OnShipPartInstalled.Invoke();  // not this stage's event
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_WORKER_HIRING);
    pier->WorkersUpgradePoint()->OnBought.Invoke();
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SHIP_UPGRADING);
    EXPECT_TRUE(Shown(pier->ShipUpgradePoint()));
    // The same event that ended the previous stage is raised again; now that the stage has passed,
    // it must have no effect.
    pier->WorkersUpgradePoint()->OnBought.Invoke();
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SHIP_UPGRADING);
    pier->ShipUpgradePoint()->OnShipPartInstalled.Invoke();
    EXPECT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_SECOND_LEVEL);
    EXPECT_FALSE(tutorial->IsFinished());
    // The event carries no level, so the new level is set before it is raised; in the other order
    // a listener would still read the old one.
    ExperienceController::SetCurrentLevel(2);
    ExperienceController::OnLevelIncreased().Invoke();
    EXPECT_TRUE(tutorial->IsFinished());
}

// The stage reached is written with the save and read back by the next session.
TEST_F(FirstDockTutorialTest, TheStageReachedIsKeptInTheSaveFile) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([this] { return Docked(); }, 30));
    stack->InvokeOnFilled();
    ASSERT_TRUE(StepUntil([this] { return ContainerShown(); }, 5));
    stack->InvokeOnEmptied();
    pier->MoneyPile()->OnMoneyPickedUp().Invoke();
    ASSERT_EQ(tutorial->Progress(), FirstDockTutorial::STAGE_WORKER_HIRING);
    // Nothing in the test asks for a save, so entering the new stage must itself have marked one
    // as required.
    ASSERT_TRUE(SaveController::isSaveRequired());
    ASSERT_TRUE(SaveController::Save());

    // Reset() and Initialise() stand for a new session: the record fetched below has to come from
    // what Save() wrote, not from the objects of the first session.
    SaveController::Reset();
    SaveController::SetBuildId("test-build");
    SaveController::Initialise(0, false);
    auto record = SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstDock");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isActive);
    EXPECT_FALSE(record->isFinished);
    EXPECT_EQ(record->progress, FirstDockTutorial::STAGE_WORKER_HIRING);
}

// One saved state and what the level's start should make of it.
struct ResumeCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    int progress;
    bool finished;
    bool started;        // the pier starts it at the level's start
    bool shipZoneShown;  // the boat zone is on offer once the start has settled
};

class FirstDockTutorialResumeTest : public FirstDockTutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

// A saved stage is entered again from its start; the ship stays docked after the first stage.
TEST_P(FirstDockTutorialResumeTest, TheSavedStageIsEnteredAndAFinishedTutorialIsLeftAlone) {
    const ResumeCase& c = GetParam();
    Save(c.progress, c.finished);
    // Save() has just set this flag. Clearing it means that a true IsActive() after Start() shows
    // the pier started the tutorial, not that the flag was read back from the save.
    SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstDock")->isActive = false;
    ASSERT_TRUE(Start());
    // Gives the camera's visit a chance to begin; otherwise the wait below could be met before
    // there was any visit to wait for.
    StepFrames(2);
    EXPECT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 5));  // the camera's visit is over
    EXPECT_EQ(tutorial->IsActive(), c.started);
    EXPECT_EQ(tutorial->Progress(), c.progress);
    EXPECT_EQ(tutorial->IsFinished(), c.finished);
    EXPECT_TRUE(Docked());
    EXPECT_TRUE(ContainerShown());
    EXPECT_EQ(Shown(pier->ShipUpgradePoint()), c.shipZoneShown);
}

// The boat zone goes with the ship-upgrading stage: at worker hiring it is still hidden, and a
// finished tutorial does not bring it up. The finished case keeps its last stage as progress, so
// only the finished flag stops it from being started again.
INSTANTIATE_TEST_SUITE_P(
    Stages, FirstDockTutorialResumeTest,
    ::testing::Values(ResumeCase{"WorkerHiring", FirstDockTutorial::STAGE_WORKER_HIRING, false, true, false},
                      ResumeCase{"ShipUpgrading", FirstDockTutorial::STAGE_SHIP_UPGRADING, false, true, true},
                      ResumeCase{"Finished", FirstDockTutorial::STAGE_SECOND_LEVEL, true, false, false}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// The skip switch finishes the tutorial on the pier's request, so it never starts.
TEST_F(FirstDockTutorialTest, SkippedTutorialsAreFinishedAndNeverStarted) {
    // Has to be set before Start(), because the pier makes its request while the level starts.
    controller->skipTutorials = true;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_FALSE(tutorial->IsActive());
    // The test steps no frames of its own here: without the tutorial the ship is already at the
    // dock and the container on show.
    EXPECT_TRUE(Docked());
    EXPECT_TRUE(ContainerShown());
}

// A pier of another kind cannot lead a tutorial made for the containers pier, nor the reverse.
TEST_F(FirstDockTutorialTest, ATutorialLinkedWithAPierOfAnotherKindStaysUnlinkedAndDoesNotStart) {
    // The level is loaded with the first tutorial linked to pier 0, which gives the reverse case
    // at the end an earlier link to keep.
    ASSERT_TRUE(Start());
    PierBehavior* market = LevelController::Seaport()->GetPier(1);
    // Guards the premise: if pier 1 were not a market pier, the refusals below would prove
    // nothing.
    ASSERT_NE(dynamic_cast<MarketPierBehavior*>(market), nullptr);
    world->SuspendActivation();
    Engine::GameObject* object = Create("Second Dock Tutorial");
    auto* second = object->AddComponent<SecondDockTutorial>();
    world->ResumeActivation();
    world->ActivateBuilt({object});
    second->LinkPierBehaviour(pier);
    EXPECT_FALSE(second->IsLinked());
    EXPECT_TRUE(log.Contains("[Tutorial]: SecondDock is led on a market pier"));
    // A refused link leaves the tutorial without a pier, so asking this pier to start it reports
    // false and changes nothing.
    EXPECT_FALSE(StartPierTutorial(*pier, TutorialID::SecondDock));
    EXPECT_FALSE(second->IsActive());
    tutorial->LinkPierBehaviour(market);
    EXPECT_EQ(tutorial->Pier(), pier);  // the earlier link stays
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
