/*
 * Takes a ship part choice from its purchase to the installed part, the refilled cargo and the
 * experience that follows. The fixture's Start puts the ship's upgrade at a level and Buy pays for
 * the stage on sale, after which stepping time lets the window, a video, the camera or an
 * automatic stage go on. Finished choices bought this way leave their index in `made`. Stages 1
 * and 3 are taken by hand, with three and two cards, and stage 2 is automatic. The running choice
 * and the queue behind it live in ShipUpgradeManager, and experience comes last, once the camera
 * has left the ship.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "port/ships/ShipPartBehavior.h"
#include "tests/port/shipchoice/ShipChoiceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::RewardedOutcome;

// Stage 2 needs no hand: its first choice, index 0, is reported without a card being pressed. The
// cargo goes from 6 to 11, so that choice adds 5.
TEST_F(ShipChoiceTest, AnAutomaticStageInstallsItsFirstChoiceWithTheNewFishAndGrantsExperienceAfterTheCamera) {
    Start(2);
    ASSERT_EQ(Cargo(), 6);
    Buy();
    EXPECT_TRUE(ShipUpgradeManager::IsChoiceRunning());
    EXPECT_TRUE(ShipUpgradeManager::NewFish());
    EXPECT_TRUE(TutorialCamera::IsActive());
    StepFrames(3);
    EXPECT_FALSE(WindowShown());

    // Fatal on failure, because the checks below read the state after the installation and would
    // only mislead before it.
    ASSERT_TRUE(StepUntil([&] { return !made.empty(); }, 5));
    EXPECT_EQ(made, std::vector<int>{0});
    EXPECT_EQ(Parts(), 2);
    EXPECT_EQ(Cargo(), 11);
    // The pier took the new fish before the refill, so the new cargo is of it.
    EXPECT_EQ(pier->BaseResourceType(), ResourceType::Fish_2);
    // Cargo() already gives 11 at this point; the Fish_2 count gets up to a second to catch up
    // with it.
    EXPECT_TRUE(StepUntil([&] { return Fish(ResourceType::Fish_2) == 11; }, 1));
    EXPECT_TRUE(ship->IsAvailable());
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);  // the camera is still on the ship

    // StepUntil stops as soon as the camera is seen to be off, so the 7 points must be there by
    // then and not some time later.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 5));
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 7);
    EXPECT_FALSE(ShipUpgradeManager::IsChoiceRunning());
}

// Checks the state the window opens in, before any input: card 0 is raised and outlined with its
// info faded out, while the others keep the plain height.
TEST_F(ShipChoiceTest, TheFirstCardStartsSelectedAndPreviewedOnTheShip) {
    Start(1);
    Buy();
    StepSeconds(0.8);
    EXPECT_TRUE(WindowShown());
    EXPECT_NEAR(CardHeight(0), ShipChoiceUI::SELECTED_HEIGHT, 0.5f);
    EXPECT_NEAR(CardHeight(1), ShipChoiceUI::HEIGHT, 0.5f);
    EXPECT_NEAR(CardHeight(2), ShipChoiceUI::HEIGHT, 0.5f);
    EXPECT_FLOAT_EQ(Card(0)->infoCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Card(1)->infoCanvasGroup->alpha(), 1.0f);
    EXPECT_NEAR(Card(0)->SelectImage()->alpha(), ShipChoiceUI::OUTLINE_ALPHA, 1e-4f);
    // The three choices of stage 1 add 2, 3 and 4 fish, so the preview's FishCount tells which
    // card it belongs to.
    EXPECT_EQ(Card(0)->fishText->text(), "+2");
    EXPECT_EQ(Card(2)->fishText->text(), "+4");
    // The preview is a temporary part of the ship's body, kept apart from the installed Parts().
    ASSERT_NE(ship->ShipBody()->TempPart(), nullptr);
    EXPECT_EQ(ship->ShipBody()->TempPart()->FishCount(), 2);
    EXPECT_FALSE(window->newFishPanel->gameObject().activeSelf());  // same fish as now

    const auto suggested = Engine::PublisherService::Of(*world).CallsNamed("RewardedAdSuggested");
    // One suggestion for the whole window, not one for each of its three cards.
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0].fields["placement"], "rewarded_ship_1");
    // Selecting and previewing a card reports nothing; only taking one does.
    EXPECT_TRUE(made.empty());
}

// Selecting and taking are separate: InfoButton moves the highlight and the preview, GetButton
// takes its own card.
TEST_F(ShipChoiceTest, TappingACardMovesTheSelectionAndThePreviewAndTakingTheThirdSendsIndexTwo) {
    Start(1);
    Buy();
    StepSeconds(0.8);
    Card(1)->InfoButton();
    StepSeconds(0.3);
    EXPECT_NEAR(CardHeight(1), ShipChoiceUI::SELECTED_HEIGHT, 0.5f);
    EXPECT_NEAR(CardHeight(0), ShipChoiceUI::HEIGHT, 0.5f);
    EXPECT_FALSE(Card(0)->IsSelected());
    EXPECT_EQ(ship->ShipBody()->TempPart()->FishCount(), 3);

    // Card 1 is the selected one here, yet card 2 is installed: the index comes from the pressed
    // card and not from the selection.
    Card(2)->GetButton();
    EXPECT_EQ(made, std::vector<int>{2});
    EXPECT_EQ(Parts(), 1);
    EXPECT_EQ(ship->ShipBody()->Parts()[0]->FishCount(), 4);
    // The preview must go when the real part is installed, or the ship would carry both.
    EXPECT_EQ(ship->ShipBody()->TempPart(), nullptr);
    EXPECT_EQ(Cargo(), 8);
    EXPECT_TRUE(StepUntil([&] { return Fish(ResourceType::Fish_1) == 8; }, 1));
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    // A choice is stored under the level it was bought at: bought at level 1, it is read back with
    // GetChoice(1) although the level is now 2.
    EXPECT_EQ(upgrade->GetChoice(1), 2);

    StepSeconds(0.7);
    EXPECT_FALSE(WindowShown());
    // Closing hides the window and switches its cards off but leaves its own object active.
    EXPECT_TRUE(window->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Card(i)->gameObject().activeSelf()) << i;
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 5));
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 5);
}

// The video button takes the same card as GetButton would, only later, when the service reports
// the reward as granted.
TEST_F(ShipChoiceTest, ACardTakenByAGrantedVideoSendsItsIndex) {
    StartAds(RewardedOutcome::Granted);
    Start(1);
    Buy();
    StepSeconds(0.8);
    Card(1)->GetButtonRV();
    EXPECT_TRUE(made.empty());  // the video reports on a later frame
    ASSERT_TRUE(StepUntil([&] { return !made.empty(); }, 3));
    EXPECT_EQ(made, std::vector<int>{1});
    // The placement is the one announced when the window opened, so the suggestion and the video
    // can be matched.
    const auto shown = Engine::PublisherService::Of(*world).CallsNamed("ShowRewardedVideo");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fields["placement"], "rewarded_ship_1");
}

TEST_F(ShipChoiceTest, AVideoThatIsNotGrantedLeavesTheChoiceOpen) {
    StartAds(RewardedOutcome::Closed);
    Start(1);
    Buy();
    StepSeconds(0.8);
    for (RewardedOutcome outcome : {RewardedOutcome::Closed, RewardedOutcome::Failed}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Works on a copy of the current settings and changes the outcome alone, so that Configure
        // hands the rest back as it was.
        Engine::PublisherSettings s = Engine::PublisherService::Of(*world).settings();
        s.rewardedOutcome = outcome;
        Engine::PublisherService::Of(*world).Configure(s);
        Card(2)->GetButtonRV();
        // Half a second gives the video time to report, so an empty `made` means a refusal and not
        // a result still on its way.
        StepSeconds(0.5);
        EXPECT_TRUE(made.empty());
        EXPECT_TRUE(WindowShown());
        EXPECT_TRUE(ShipUpgradeManager::IsChoiceRunning());
    }
    // One video for each round of the loop: the first one ending without a reward does not block
    // the second.
    EXPECT_EQ(Engine::PublisherService::Of(*world).CallsNamed("ShowRewardedVideo").size(), 2u);
    // The player can still take a card another way.
    Card(0)->GetButton();
    EXPECT_EQ(made, std::vector<int>{0});
}

TEST_F(ShipChoiceTest, AStageWithANewFishShowsItsBadgeAndSwitchesThePierBeforeTheRefill) {
    // Stage 3's choices are bought at level 3; make stage 3 bring yet another fish.
    upgrade->Stage(3)->basicResource = ResourceType::Box;
    Start(3);
    // The altered stage is only on sale so far, so the pier still handles the fish of the stage
    // before it.
    ASSERT_EQ(pier->BaseResourceType(), ResourceType::Fish_2);
    Buy();
    StepSeconds(0.8);
    EXPECT_TRUE(window->newFishPanel->gameObject().activeSelf());
    // A scale of 1 means that the badge has finished growing, not merely that it was switched on.
    EXPECT_NEAR(window->newFishPanel->transform().localScale().x, 1.0f, 1e-3f);
    Card(0)->GetButton();
    EXPECT_EQ(pier->BaseResourceType(), ResourceType::Box);
    EXPECT_TRUE(StepUntil([&] { return Fish(ResourceType::Box) == Cargo(); }, 1));
    // Keeps the check above from passing on an empty ship, where 0 == 0 would hold.
    EXPECT_GT(Cargo(), 0);
}

// Stage 3 has two choices, so the third card is switched off and the other two keep their indices.
TEST_F(ShipChoiceTest, AStageWithFewerChoicesHidesTheSpareCards) {
    Start(3);
    Buy();
    StepSeconds(0.8);
    EXPECT_TRUE(Card(0)->gameObject().activeSelf());
    EXPECT_TRUE(Card(1)->gameObject().activeSelf());
    EXPECT_FALSE(Card(2)->gameObject().activeSelf());
    Card(1)->GetButton();
    EXPECT_EQ(made, std::vector<int>{1});
}

// A hull of no cargo leaves the ship empty: it sails out after the zone has raised the upgrade
// (which stops the ship's movement), so its trip completes and it comes back.
TEST_F(ShipChoiceTest, AnEmptyCargoAfterTheChoiceSailsOutAfterTheZoneAndComesBack) {
    Start(3);
    std::vector<std::string> order;
    // Starts the choice directly, with a callback in the zone's place, so that the order of the
    // zone's work and the ship's departure can be seen. Because of this `made` plays no part here.
    ShipUpgradeManager::StartChoice(upgrade, [&](int choice) {
        order.push_back("zone");
        upgrade->UpgradeStage(choice);  // the pier stops its ship's movement here
        EXPECT_FALSE(ship->IsSailing());
    });
    StepSeconds(0.8);
    Card(1)->GetButton();  // the hull of no cargo
    // Exactly one entry: the callback ran once, and it ran inside GetButton, since no time has
    // been stepped.
    EXPECT_EQ(order, std::vector<std::string>{"zone"});
    EXPECT_TRUE(ship->IsEmpty());
    // The callback saw the ship at rest, so the sailing began after it returned. Begun earlier, it
    // would have been stopped by UpgradeStage.
    EXPECT_TRUE(ship->IsSailing());
    // A ship that never left would also end at the dock, so the greatest distance on the way is
    // what proves the trip.
    float farthest = 0;
    const Engine::Vector3 dock = pier->ShipDockPosition();
    ASSERT_TRUE(StepUntil([&] {
        farthest = std::max(farthest, Engine::Math::Distance(ship->transform().position(), dock));
        return !ship->IsSailing();
    }, 15));
    // Out to the spawn point and back: the trip was not cut short at the dock.
    EXPECT_NEAR(farthest, Engine::Math::Distance(pier->ShipSpawnPosition(), dock), 0.5f);
    EXPECT_NEAR(Engine::Math::Distance(ship->transform().position(), dock), 0.0f, 1e-3f);
}

TEST_F(ShipChoiceTest, ASecondPurchaseWhileAChoiceRunsWaitsForIt) {
    Start(1);
    Buy();
    Buy();
    // The second purchase is queued behind the running choice instead of replacing it.
    EXPECT_EQ(ShipUpgradeManager::WaitingChoices(), 1);
    StepSeconds(0.8);
    Card(1)->GetButton();
    EXPECT_EQ(made, std::vector<int>{1});
    // The second starts once the first is over: stage 2 is automatic.
    ASSERT_TRUE(StepUntil([&] { return made.size() == 2; }, 10));
    // Index 1 is the card taken by hand, and 0 is what the automatic stage picks for itself.
    EXPECT_EQ(made, (std::vector<int>{1, 0}));
    EXPECT_EQ(upgrade->UpgradeLevel(), 3);
    EXPECT_EQ(Parts(), 2);
    ASSERT_TRUE(StepUntil([] { return !ShipUpgradeManager::IsChoiceRunning(); }, 10));
    // Both stages pay out: 5 points for stage 1 and 7 for stage 2.
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 5 + 7);
}

// After Reset the manager no longer knows the ship. The purchase is already paid, so it completes
// within Buy() with index 0, and no choice is left running.
TEST_F(ShipChoiceTest, AShipTypeThatIsNotRegisteredCompletesWithTheFirstChoice) {
    Start(1);
    ShipUpgradeManager::Reset();
    Buy();
    EXPECT_EQ(made, std::vector<int>{0});
    EXPECT_TRUE(log.Contains("[Ship Upgrade Manager]: Ship with type Boat_L1_D1_N1 isn't registered!"));
    EXPECT_FALSE(ShipUpgradeManager::IsChoiceRunning());
}

// Stage 3 grants no points, yet its choice has to come to an end like the others.
TEST_F(ShipChoiceTest, ALastStageWithoutExperienceGrantsNone) {
    Start(3);
    Buy();
    StepSeconds(0.8);
    Card(1)->GetButton();
    ASSERT_TRUE(StepUntil([] { return !ShipUpgradeManager::IsChoiceRunning(); }, 5));
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
