/*
 * Checks the upgrades window: its panels, the indicator on the game page that follows the player's
 * money, and buying a stage with money or a video. The fixture starts two upgrades with no money
 * and then switches on a page system, where the window makes a panel for each upgrade from the
 * template. Tests press the panels' buttons directly and read back level, money and texts. A video
 * purchase takes effect when AdsManager::Update handles its answer, not at the press.
 */
#include <gtest/gtest.h>

#include "progression/offers/UIUpgradesWindow.h"
#include "progression/offers/UpgradeUIPanel.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The player's move speed (next stage 100, then 300) and capacity (maxed out) upgrades, the
// upgrades window with an indicator and a panel template, under a page system.
class UpgradesWindowTest : public OffersTest {
protected:
    UpgradesWindowTest() {
        Engine::Testing::AddFixtureTemplate(*world, "UpgradePanel", R"({"name": "UpgradePanel", "components": [
            {"type": "CanvasGroup"}, {"type": "UpgradeUIPanel", "fields": {"maxObject": 1, "adsButtonObject": 2, "levelText": 3}}],
            "children": [{"id": 1, "name": "Max"}, {"id": 2, "name": "Ad"},
                         {"id": 3, "name": "Level", "components": [{"type": "Text"}]}]})");
        // The lists hold the price of each stage, and the first entry is the stage the player
        // starts with. At level 0 the speed upgrade costs 100 next, at level 1 it costs 300. A
        // list of one entry has no next stage, so that upgrade is maxed from the start.
        MakeUpgrade(UpgradeType::PlayerMoveSpeed, {0, 100, 300});
        MakeUpgrade(UpgradeType::PlayerCapacity, {0});
        // Upgrades and money are set before the canvas is switched on, so they are there when the
        // window makes its panels and first sets the indicator.
        StartUpgrades();
        SetMoney(0);

        auto* canvas = Create("Interface");
        canvas->SetActive(false);
        auto* gamePage = Create("Game Page", &canvas->transform())->AddComponent<UIGame>();
        indicator = Create("Indicator", &gamePage->transform());
        auto* go = Create("Upgrades Window", &canvas->transform());
        window = go->AddComponent<UIUpgradesWindow>();
        window->indicatorObject = indicator;
        window->panelPrefab = ObjectTemplate("UpgradePanel");
        window->containerObject = &Create("Panels", &go->transform())->transform();
        auto* ui = canvas->AddComponent<UIController>();
        ui->pages.emplace_back(gamePage);
        ui->pages.emplace_back(window);
        canvas->SetActive(true);
        Step();
    }

    // Panels stand in the order in which the upgrades were made: 0 is the speed, 1 the capacity.
    // The index must be below the number of panels.
    UpgradeUIPanel& Panel(int i) { return *window->Panels()[static_cast<std::size_t>(i)].get(); }
    BaseUpgrade& Speed() { return *UpgradesController::GetUpgradeByType(UpgradeType::PlayerMoveSpeed); }

    UIUpgradesWindow* window = nullptr;
    Engine::GameObject* indicator = nullptr;
};

TEST_F(UpgradesWindowTest, EachOwnUpgradeHasAPanelAndAMaxedOneOnlyItsLevel) {
    ASSERT_EQ(window->Panels().size(), 2u);
    EXPECT_EQ(Panel(0).Upgrade(), &Speed());
    EXPECT_FALSE(Panel(0).maxObject->activeSelf());
    EXPECT_TRUE(Panel(0).adsButtonObject->activeSelf());
    // The text counts from one while UpgradeLevel counts from zero, so level 0 reads as LVL 1.
    EXPECT_EQ(Panel(0).levelText->text(), "LVL 1");
    EXPECT_TRUE(Panel(1).maxObject->activeSelf());
    EXPECT_FALSE(Panel(1).adsButtonObject->activeSelf());
}

TEST_F(UpgradesWindowTest, TheIndicatorFollowsTheMoneyWhileTheWindowIsClosed) {
    ASSERT_FALSE(window->IsPageDisplayed());
    EXPECT_FALSE(indicator->activeSelf());
    // No frame is stepped between setting the money and reading the indicator, so the change of
    // money itself has to refresh it.
    SetMoney(99);
    EXPECT_FALSE(indicator->activeSelf());
    SetMoney(100);
    EXPECT_TRUE(indicator->activeSelf()) << "exactly the price is enough";
}

TEST_F(UpgradesWindowTest, TheMoneyButtonBuysOneStageForItsPriceAndRedraws) {
    SetMoney(150);
    Panel(0).PurchaseButton();
    EXPECT_EQ(Speed().UpgradeLevel(), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Panel(0).levelText->text(), "LVL 2");
    EXPECT_FALSE(indicator->activeSelf()) << "300 is out of reach";
    // The second press finds 50 against a price of 300, so level and money stay as they are and no
    // second resource event is sent.
    Panel(0).PurchaseButton();
    EXPECT_EQ(Speed().UpgradeLevel(), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(ResourceEvents().size(), 1u);
}

TEST_F(UpgradesWindowTest, PanelsFadeInOneAfterAnotherWhenTheWindowOpens) {
    UIController::ShowPage<UIUpgradesWindow>();
    StepSeconds(0.15);
    // Not even the first fade has begun at 0.15 s, so the panels must be made invisible on opening
    // and not when their own fade starts.
    EXPECT_FLOAT_EQ(Panel(0).CanvasGroup()->alpha(), 0.0f);
    StepSeconds(0.1);  // 0.25 s: the first has started, the second (0.29 s) not
    EXPECT_GT(Panel(0).CanvasGroup()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Panel(1).CanvasGroup()->alpha(), 0.0f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Panel(1).CanvasGroup()->alpha(), 1.0f);
}

TEST_F(UpgradesWindowTest, AVideoRewardBuysTheStageItWasAskedForOnly) {
    AdsManager::ForceReward = true;
    Panel(0).PurchaseAdButton();  // its answer waits in the main-thread queue
    AdsManager::ForceReward = false;
    EXPECT_EQ(AdsManager::RewardedVideoName, AnalyticsController::GetUpgradeEventName(UpgradeType::PlayerMoveSpeed));
    // The stage the video was asked for is now bought with money, which takes the level from 0 to
    // 1 before the answer is handled. An answer that simply bought the next stage would give away
    // the one for 300.
    SetMoney(100);
    Panel(0).PurchaseButton();
    ASSERT_EQ(Speed().UpgradeLevel(), 1);
    AdsManager::Update();
    EXPECT_EQ(Speed().UpgradeLevel(), 1) << "the stage of 300 is still for sale";

    AdsManager::ForceReward = true;
    // This request is made at level 1 and nothing is bought before its answer, so it still matches
    // and takes the level to 2.
    Panel(0).PurchaseAdButton();
    AdsManager::ForceReward = false;
    AdsManager::Update();
    EXPECT_EQ(Speed().UpgradeLevel(), 2);
    EXPECT_EQ(Money(), 0) << "a video costs no money";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
