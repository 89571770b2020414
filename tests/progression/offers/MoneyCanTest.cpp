/*
 * Follows a money can from the zone that places it, through its window, to the paid-out amount and
 * its return to the pool. The zone suggests a can while its conditions hold and keeps a pointer to
 * it until the can hides. One can is active at a time across zones, and hiding it moves a static
 * time before which no zone places another. Tests clear that time by hand when they need the next
 * can sooner. Payment runs over about two seconds, so the money is checked between the slices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "progression/offers/MoneycanTutorial.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A zone selling a 1000 stage with its money-can marker 2 m aside, a player beside it and no money.
class MoneyCanTest : public OffersTest {
protected:
    MoneyCanTest() {
        // The first stage costs nothing and the next 1000. The upgrades are started before the
        // zone is initialised, because the zone sells a stage of one of them.
        MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, {0, 1000});
        StartUpgrades();
        zone = &MakeZone("Workers Zone", {0, 0, 0});
        marker = Create("Money RV Position", &zone->transform());
        // The zone sits at the origin, so this local offset is also the can's world position in
        // the tests.
        marker->transform().SetLocalPosition({2, 0, 0});
        zone->moneyRVPosition = &marker->transform();
        zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
        // Four metres is near enough for a can, while the gate case at 5 m is not.
        player = &MakePlayer({0, 0, 4});
        SetMoney(0);
    }

  public:
    // Null while the zone has no can. This part is public because the gate cases reach the fixture
    // through a MoneyCanTest reference, and C++ denies a derived test class protected access
    // through a base reference.
    MoneyRVBehavior* Can() const { return zone->ActiveMoneyRV(); }

    UpgradePurchaseZoneBehavior* zone = nullptr;
    Engine::GameObject* marker = nullptr;
    PlayerBehavior* player = nullptr;
};

TEST_F(MoneyCanTest, ACanIsPlacedAtTheMarkerOnlyWhileEveryGateHolds) {
    struct Case {
        const char* name;
        std::function<void(MoneyCanTest&)> breakGate;
    };
    const std::vector<Case> cases = {
        {"console switch off", [](MoneyCanTest&) { VantorConsoleController::enableRV = false; }},
        {"world offers off", [](MoneyCanTest&) { LevelController::SetRVObjectsEnabled(false); }},
        {"under two minutes of play", [](MoneyCanTest&) { SaveController::UpdateTime(119.0f); }},
        {"player 5 m away", [](MoneyCanTest& t) { t.Move(*t.player, {0, 0, 5}); }},
        {"player can pay the rest", [](MoneyCanTest&) { SetMoney(1000); }},
        {"next can not due", [](MoneyCanTest&) { PurchaseZoneBehavior::nextMoneyRVAvailableTime = 1e9f; }},
    };
    // Opens all gates before one is broken, so a missing can is due to that one. The available
    // time is among them because hiding the can of the previous case pushes it 20 s ahead.
    auto allGatesOpen = [this] {
        VantorConsoleController::enableRV = true;
        LevelController::SetRVObjectsEnabled(true);
        SaveController::UpdateTime(LevelController::RV_GAME_TIME);
        Move(*player, {0, 0, 4});
        SetMoney(0);
        PurchaseZoneBehavior::nextMoneyRVAvailableTime = 0.0f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        allGatesOpen();
        c.breakGate(*this);
        StepFrames(3);
        EXPECT_EQ(Can(), nullptr);
        allGatesOpen();
        // One frame with the gates open is enough for a can, which shows that the three frames
        // before it were blocked by the broken gate and not too short.
        Step();
        ASSERT_NE(Can(), nullptr);
        EXPECT_EQ(Can(), MoneyRVBehavior::ActiveMoneyRVBehaviour());
        EXPECT_EQ(Can()->transform().position(), Engine::Vector3(2, 0, 0));
        MoneyRVBehavior::DisableActiveBehaviour();
        EXPECT_EQ(Can(), nullptr);
        // Lets the hidden can shrink back into its pool before the next case; the 20 s hold set by
        // hiding it keeps a new one from appearing meanwhile.
        StepSeconds(0.5);
    }
}

TEST_F(MoneyCanTest, TheNextCanComesTwentySecondsAfterTheLastOneHid) {
    Step();
    MoneyRVBehavior* can = Can();
    ASSERT_NE(can, nullptr);
    // The can lives for 5 s first, so a hold counted from its appearance would end too early and
    // fail the test.
    StepSeconds(5);
    const float hiddenAt = Engine::Time::time();
    MoneyRVBehavior::DisableBehaviour(can);
    EXPECT_EQ(Can(), nullptr);
    EXPECT_FLOAT_EQ(PurchaseZoneBehavior::nextMoneyRVAvailableTime, hiddenAt + 20.0f);
    StepSeconds(0.3);
    EXPECT_FALSE(can->gameObject().activeSelf()) << "the hidden can shrinks back into its pool";
    // With the 0.3 s already stepped this reaches 19.8 s after the hiding; the next second crosses
    // the 20 s mark.
    EXPECT_FALSE(StepUntil([&] { return Can() != nullptr; }, 19.5)) << "no can within 20 s of the last";
    EXPECT_TRUE(StepUntil([&] { return Can() != nullptr; }, 1.0));
}

TEST_F(MoneyCanTest, ACanLeavesByDistanceOnlyAfterTenSecondsAndBeyondTwentyMetresOnTheGround) {
    Step();
    MoneyRVBehavior* can = Can();
    ASSERT_NE(can, nullptr);
    // The can stands at (2, 0, 0), so z is the distance on the ground. At 9.5 s the can is still
    // younger than 10 s and 25 m do not remove it.
    Move(*player, {2, 0, 25});  // 25 m away on the ground
    StepSeconds(9.5);
    EXPECT_EQ(Can(), can) << "a young can stays";
    // The straight distance is about 42.7 m, well over the limit, but the 15 m on the ground are
    // what count.
    Move(*player, {2, 40, 15});  // 15 m on the ground, 40 m up
    StepSeconds(2);
    EXPECT_EQ(Can(), can) << "height does not count";
    Move(*player, {2, 0, 23});
    Step();
    EXPECT_EQ(Can(), nullptr);
    EXPECT_EQ(MoneyRVBehavior::ActiveMoneyRVBehaviour(), nullptr);
}

TEST_F(MoneyCanTest, AnotherZonesCanReplacesTheActiveOneButNotOneThatPaysOut) {
    Step();
    MoneyRVBehavior* first = Can();
    ASSERT_NE(first, nullptr);
    // The player at z = 4 is 4 m from both zones, so both can offer a can.
    auto& other = MakeZone("Other Zone", {0, 0, 8});
    other.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    // Cleared so that no hold can stop the second zone from suggesting at once.
    PurchaseZoneBehavior::nextMoneyRVAvailableTime = 0.0f;
    other.SuggestMoneyRV();
    EXPECT_TRUE(first->IsHiding());
    EXPECT_EQ(Can(), nullptr) << "the first zone forgot its can";
    MoneyRVBehavior* second = other.ActiveMoneyRV();
    ASSERT_NE(second, nullptr);

    second->OnRewardGranted();
    ASSERT_TRUE(second->IsIssuance());
    zone->SuggestMoneyRV();
    EXPECT_FALSE(second->IsHiding()) << "a can paying out is left alone";
    EXPECT_EQ(other.ActiveMoneyRV(), second);
}

// The pay-out: fifths rounded down at 0.6, 1.0, 1.4 and 1.8 s, the rest at 2.1 s, the whole amount in the end.
TEST_F(MoneyCanTest, ACanPaysExactlyItsAmountInFifthsAndTheRest) {
    struct Case {
        int amount;
        int afterFirstSlice;
    };
    // 7 pays 1 four times and then 3; 3 has fifths of 0 and pays all 3 at the end; 750 pays 150
    // five times.
    for (const Case c : {Case{7, 1}, Case{3, 0}, Case{750, 150}}) {
        SCOPED_TRACE(c.amount);
        SetMoney(0);
        Engine::PublisherService::Of(*world).ClearCalls();
        // Taken straight from the pool and placed far from the player, so neither the zone nor a
        // reward window takes part.
        auto* go = PoolManager::GetPoolByName("Money RV")->GetPooledObject(true);
        auto* can = go->GetComponent<MoneyRVBehavior>();
        can->Init({30, 0, 30}, c.amount);
        can->SetIsBusy(true);  // as with its window open
        can->OnRewardGranted();
        // The checks fall at 0.55, 0.65, 1.95 and 2.25 s: before the first slice, after it, after
        // the fourth, and after the rest.
        StepSeconds(0.55);
        EXPECT_EQ(Money(), 0);
        StepSeconds(0.1);
        EXPECT_EQ(Money(), c.afterFirstSlice);
        StepSeconds(1.3);
        EXPECT_EQ(Money(), 4 * (c.amount / 5));
        StepSeconds(0.3);
        EXPECT_EQ(Money(), c.amount);
        // The payment is reported as a single event with the whole amount, not one for a slice.
        EXPECT_EQ(ResourceEvents(), std::vector<std::string>{"Source:Money Can:" + std::to_string(c.amount)});
        EXPECT_FALSE(can->IsBusy());
        EXPECT_TRUE(can->IsHiding());
        StepSeconds(1);
        EXPECT_EQ(Money(), c.amount) << "paid once";
    }
}

TEST_F(MoneyCanTest, StandingStillInTheCanOpensTheWindowAndItsRewardPays) {
    UIRewardWindow& window = MakeRewardWindow();
    Step();
    MoneyRVBehavior* can = Can();
    ASSERT_NE(can, nullptr);
    can->Init(can->transform().position(), 500);  // this test's progression offers nothing of its own
    // Walking into the can and on: no window while the player moves.
    for (int i = 0; i < 20; ++i) {
        // Moves 0.1 m a frame from z = 2.0 to z = 0.1, ending inside the can's 1 m reach without a
        // frame of rest.
        Move(*player, {2, 0, 2.0f - 0.1f * static_cast<float>(i)});
        Step();
    }
    EXPECT_FALSE(window.IsPageDisplayed());
    StepFrames(2);
    ASSERT_TRUE(window.IsPageDisplayed());
    EXPECT_TRUE(can->IsBusy());
    EXPECT_FALSE(window.IsTutor());

    // The forced reward is needed just while the button is pressed; the answer itself waits until
    // AdsManager::Update delivers it.
    AdsManager::ForceReward = true;
    window.GetRewardButton();
    AdsManager::ForceReward = false;
    AdsManager::Update();  // the video's answer arrives through the main-thread queue
    EXPECT_FALSE(window.IsPageDisplayed());
    // The last part is paid at 2.1 s, so the full 500 is missing after 2.0 s and there by 2.2 s.
    EXPECT_FALSE(StepUntil([&] { return Money() == 500; }, 2.0));
    EXPECT_TRUE(StepUntil([&] { return Money() == 500; }, 0.2));
    EXPECT_EQ(Can(), nullptr) << "the paid can hid and its zone forgot it";
}

TEST_F(MoneyCanTest, ClosingTheWindowHidesTheCan) {
    UIRewardWindow& window = MakeRewardWindow();
    Step();
    MoneyRVBehavior* can = Can();
    ASSERT_NE(can, nullptr);
    Move(*player, {2, 0, 0.5f});
    StepFrames(4);
    ASSERT_TRUE(window.IsPageDisplayed());
    window.CloseButton();
    EXPECT_FALSE(can->IsBusy());
    EXPECT_EQ(Can(), nullptr);
    EXPECT_EQ(Money(), 0);
}

TEST_F(MoneyCanTest, TheTutorialsFirstCanPaysTheRestOfTheZoneWithoutAVideo) {
    // The tutorial and the money come before the reward window, because building the window
    // already steps a frame in which the zone may place its can.
    auto* tutorial = Create("Money Can Tutorial")->AddComponent<MoneycanTutorial>();
    SetMoney(300);
    UIRewardWindow& window = MakeRewardWindow();
    Step();
    MoneyRVBehavior* can = Can();
    ASSERT_NE(can, nullptr);
    EXPECT_TRUE(can->IsTutor());
    // The player's 300 are not deducted: the can pays the full 1000, which makes 1300 in the end.
    EXPECT_EQ(can->Amount(), 1000) << "what the zone still costs";
    EXPECT_TRUE(tutorial->IsActive());
    Move(*player, {2, 0, 0.5f});
    StepFrames(4);
    ASSERT_TRUE(window.IsPageDisplayed());
    EXPECT_TRUE(window.IsTutor());
    window.GetRewardButton();  // no advert is asked for
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_TRUE(StepUntil([&] { return Money() == 1300; }, 3.0));
    EXPECT_TRUE(Engine::PublisherService::Of(*world).CallsNamed("RewardedAdSuggested").empty());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
