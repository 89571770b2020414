/*
 * Checks that a premium stage is sold by a pooled premium zone standing in for the ordinary
 * upgrade zone, and that one purchase advances the upgrade by one stage. Initialising the upgrade
 * zone makes the swap; stopping inside the premium zone opens its window, which takes money or a
 * video. After the purchase the premium zone returns to its pool and the upgrade zone sells the
 * next stage. The tests initialise the zone themselves, because the player's place at that moment
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "progression/offers/PremiumUpgradeWindow.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A crew upgrade whose stage 1 (100) is premium and stage 2 (200) is not, its zone at the
// origin, the level's premium-zone pool, the premium window under a page system and a player
// 10 m away.
class PremiumZoneTest : public OffersTest {
protected:
    PremiumZoneTest() {
        // The trigger starts disabled in the template, so finding it enabled later shows that the
        // zone itself switched it on. It reaches 1.5 m from the centre along x and z.
        Engine::Testing::AddFixtureTemplate(*world, "PremiumPurchaseZone", R"({"id": "root", "name": "PremiumPurchaseZone",
            "components": [{"type": "BoxCollider", "id": "trigger", "enabled": false, "fields": {"isTrigger": true, "size": [3, 1, 3]}},
                           {"type": "RewardedVideoPurchaseZoneBehaviour", "fields": {"boxCollider": "trigger"}}]})");
        auto* levelObject = Create("Level Controller");
        levelObject->SetActive(false);
        // The template is assigned before the controller is switched on, so it is there for
        // whatever the controller sets up on activation.
        levelObject->AddComponent<LevelController>()->premiumPurchaseZone = ObjectTemplate("PremiumPurchaseZone");
        levelObject->SetActive(true);

        auto* canvas = Create("Interface");
        canvas->SetActive(false);
        auto* gamePage = Create("Game Page", &canvas->transform())->AddComponent<UIGame>();
        window = Create("Premium Window", &canvas->transform())->AddComponent<PremiumUpgradeWindow>();
        auto* ui = canvas->AddComponent<UIController>();
        ui->pages.emplace_back(gamePage);
        ui->pages.emplace_back(window);
        canvas->SetActive(true);

        auto crew = MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, {0, 100, 200});
        // Index 1 is the stage worth 100. The flag is set before the upgrades start and before a
        // zone looks at the stage.
        crew->upgrades[1].isPremium = true;
        StartUpgrades();
        player = &MakePlayer({10, 0, 0});
        zone = &MakeZone("Workers Zone", {0, 0, 0});
        Step();
    }

    // Pooled zones stay in the list when they are not in use, so the first active one is the zone
    // on show. Null when none is, or when the active object lacks the component.
    RewardedVideoPurchaseZoneBehaviour* Premium() const {
        for (const auto& go : LevelController::PremiumPurchaseZonePool()->PooledObjects())
            if (go.get() && go->activeSelf()) return go->GetComponent<RewardedVideoPurchaseZoneBehaviour>();
        return nullptr;
    }
    BaseUpgrade& Crew() { return *UpgradesController::GetUpgradeByType(UpgradeType::PierWorkers_L1_D1_N1); }

    PremiumUpgradeWindow* window = nullptr;
    PlayerBehavior* player = nullptr;
    UpgradePurchaseZoneBehavior* zone = nullptr;
};

TEST_F(PremiumZoneTest, APremiumStageIsSoldByAPremiumZoneInPlaceOfTheUpgradeZone) {
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    // No frame passes after Initialise: the upgrade zone is hidden and the premium one placed
    // within the call.
    EXPECT_FALSE(zone->gameObject().activeSelf());
    RewardedVideoPurchaseZoneBehaviour* premium = Premium();
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->transform().position(), zone->transform().position());
    EXPECT_TRUE(premium->boxCollider->enabled());
    EXPECT_EQ(premium->Upgrade(), &Crew());
    EXPECT_TRUE(premium->IsShowing());
}

TEST_F(PremiumZoneTest, StoppingInTheZoneOpensTheWindowOnceAStay) {
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    // Half a metre from the centre is inside the trigger, and the following frames let the player
    // come to rest.
    Move(*player, {0, 0, 0.5f});
    StepFrames(3);
    ASSERT_TRUE(window->IsPageDisplayed());
    EXPECT_EQ(window->TargetUpgrade(), &Crew());
    // Closes the page without buying, so the zone stays and the player is still standing in it.
    UIController::HidePage<PremiumUpgradeWindow>();
    StepSeconds(1);
    EXPECT_FALSE(window->IsPageDisplayed()) << "the player must leave and come back";
    // Ten metres away is outside the trigger; leaving it is what allows the window to open again.
    Move(*player, {10, 0, 0});
    StepFrames(3);
    Move(*player, {0, 0, 0.5f});
    StepFrames(3);
    EXPECT_TRUE(window->IsPageDisplayed());
}

TEST_F(PremiumZoneTest, AZonePlacedUnderThePlayerWaitsUntilHeComesBack) {
    // The move comes before Initialise, so the zone appears around a player who never walked into
    // it.
    Move(*player, {0, 0, 0.5f});
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    ASSERT_NE(Premium(), nullptr);
    EXPECT_TRUE(Premium()->IsVisible()) << "its preview shows";
    StepFrames(5);
    EXPECT_FALSE(window->IsPageDisplayed());
    Move(*player, {10, 0, 0});
    StepFrames(3);
    Move(*player, {0, 0, 0.5f});
    StepFrames(3);
    EXPECT_TRUE(window->IsPageDisplayed());
}

TEST_F(PremiumZoneTest, TheStageIsBoughtOnceForMoneyOrAVideoAndTheUpgradeZoneSellsTheNext) {
    struct Case {
        const char* name;
        int money;
        std::function<void(PremiumUpgradeWindow&)> buy;
        int moneyAfter;
    };
    const std::vector<Case> cases = {
        {"money", 100, [](PremiumUpgradeWindow& w) { w.PurchaseButton(); w.PurchaseButton(); }, 0},
        {"video", 30, [](PremiumUpgradeWindow& w) {
             AdsManager::ForceReward = true;
             w.RewardedVideoButton();
             AdsManager::ForceReward = false;
             AdsManager::Update();
         }, 30},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the crew back to level 0, so the premium stage is for sale again in the second
        // case.
        Crew().ResetUpgrade();
        // A new zone for the case, 30 m from the previous one, so the player cannot touch both.
        auto& caseZone = MakeZone("Workers Zone", {x, 0, 0});
        caseZone.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
        RewardedVideoPurchaseZoneBehaviour* premium = Premium();
        ASSERT_NE(premium, nullptr);
        SetMoney(c.money);
        Move(*player, {x, 0, 0.5f});
        StepFrames(3);
        ASSERT_TRUE(window->IsPageDisplayed());
        c.buy(*window);
        EXPECT_EQ(Crew().UpgradeLevel(), 1) << "one stage";
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_FALSE(window->IsPageDisplayed());
        // The purchase closes the window at once, but the zone needs a moment to shrink before its
        // object is switched off.
        StepSeconds(0.3);
        EXPECT_FALSE(premium->gameObject().activeSelf()) << "the zone shrank back into its pool";
        EXPECT_TRUE(caseZone.gameObject().activeSelf()) << "the upgrade zone takes over";
        EXPECT_EQ(caseZone.Cost(), 200);
        // The player leaves before more time passes, so he does not stand in the upgrade zone that
        // has just taken over.
        Move(*player, {x + 10, 0, 0});
        StepSeconds(1);
        caseZone.DisableZone();
        x += 30.0f;
    }
}

TEST_F(PremiumZoneTest, TooLittleMoneyBuysNothing) {
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    // One short of the price, the closest amount that must still be refused; the window stays
    // open.
    SetMoney(99);
    Move(*player, {0, 0, 0.5f});
    StepFrames(3);
    ASSERT_TRUE(window->IsPageDisplayed());
    window->PurchaseButton();
    EXPECT_EQ(Crew().UpgradeLevel(), 0);
    EXPECT_EQ(Money(), 99);
    EXPECT_TRUE(window->IsPageDisplayed());
}

// A video whose reward arrives after the stage was bought for money buys nothing more.
TEST_F(PremiumZoneTest, ALateVideoRewardDoesNotBuyTheFollowingStage) {
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    SetMoney(100);
    Move(*player, {0, 0, 0.5f});
    StepFrames(3);
    ASSERT_TRUE(window->IsPageDisplayed());
    // The order matters: the video is asked for at level 0, the money buys the stage, and Update
    // then delivers the reward at level 1. The purchase used up all 100, so a level of 2 could
    // come from the late reward alone.
    AdsManager::ForceReward = true;
    window->RewardedVideoButton();  // its answer waits in the main-thread queue
    AdsManager::ForceReward = false;
    window->PurchaseButton();
    ASSERT_EQ(Crew().UpgradeLevel(), 1);
    AdsManager::Update();
    EXPECT_EQ(Crew().UpgradeLevel(), 1) << "the stage of 200 is still for sale";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
