// The real game from the two-piers save: experience points fly in as stars into the bar at the
// top of the in-game page; a gain that reaches the next level opens the level-up panel, whose
// money reward reaches the balance once through the money cloud when the panel is closed, and
// the camera then shows what the level opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/ui/FloatingTextFollowBehaviour.h"
#include "progression/ui/UIGame.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class LevelUpGameTest : public LevelGameTest {
protected:
    ExperienceUIController* Bar() const {
        UIGame* page = UIGame::Instance();
        return page ? page->GetExperienceUIController() : nullptr;
    }
    static int PointsToNextLevel() {
        ExperienceController* c = ExperienceController::instance();
        return c->database->Row(ExperienceController::CurrentLevel() + 1).experienceRequired - ExperienceController::ExperiencePoints();
    }
    // Steps until the panel's close buttons answer, then presses the claim button (twice).
    void ClaimWhenReady(ExperienceUIController& bar) {
        Engine::Button* claim = bar.claimCloseButton.get();
        ASSERT_NE(claim, nullptr);
        ASSERT_TRUE(StepUntil([claim] { return claim->interactable(); }, 10, kDt)) << "the panel's reward is counted";
        claim->onClick.Invoke();
        Step(kDt);
        claim->onClick.Invoke();  // a second press while it slides out does nothing
    }
};

TEST_F(LevelUpGameTest, StarsFlyIntoTheBarAndALevelUpOpensThePanelPaysItsRewardOnceAndShowsTheUnlock) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    ExperienceUIController* bar = Bar();
    ASSERT_NE(bar, nullptr) << "the in-game page has the experience bar";
    ASSERT_TRUE(bar->starsManager && bar->newLevelPanel && bar->expProgressFillImage && bar->expLevelText);
    const int level = ExperienceController::CurrentLevel();
    ASSERT_FALSE(ExperienceController::IsMax());
    EXPECT_EQ(bar->expLevelText->text(), std::to_string(level));
    StepSeconds(1, kDt);

    // A small gain: stars fly into the bar, one per point, and it fills up; no level-up yet.
    const float fillBefore = bar->expProgressFillImage->fillAmount();
    ASSERT_GT(PointsToNextLevel(), 3);
    ExperienceController::GainXPPoints(3);
    EXPECT_EQ(bar->starsManager->StarsInfo().size(), 3u) << "one star a point";
    bool pointsShown = false;
    for (const FloatingTextFollowBehaviour* text : world->FindObjectsOfType<FloatingTextFollowBehaviour>())
        pointsShown = pointsShown || (text->floatingText && text->floatingText->text() == "+3");
    EXPECT_TRUE(pointsShown) << "the gain's \"+3\" beside the player";
    ASSERT_TRUE(StepUntil([bar] { return bar->starsManager->StarsInfo().empty(); }, 5, kDt));
    StepSeconds(1, kDt);
    EXPECT_GT(bar->expProgressFillImage->fillAmount(), fillBefore);
    EXPECT_FALSE(bar->newLevelPanel->activeSelf());
    EXPECT_FALSE(PlayerBehavior::IsPurchasePaused);

    // The gain that reaches the next level.
    const int reward = ExperienceController::instance()->database->Row(level + 1).moneyReward;
    ASSERT_GT(reward, 0);
    ExperienceController::GainXPPoints(PointsToNextLevel());
    EXPECT_TRUE(PlayerBehavior::IsPurchasePaused && HoverboardSpawner::IsPaused && UIGame::IsSeagulPaused)
        << "the level-up pauses purchases and both offers";
    ASSERT_TRUE(StepUntil([bar] { return bar->newLevelPanel->activeSelf(); }, 20, kDt)) << "the panel opens when the stars are in";
    EXPECT_EQ(ExperienceController::CurrentLevel(), level + 1);
    const int money = CurrenciesController::Get(Currency::Type::Money);
    ClaimWhenReady(*bar);
    ASSERT_TRUE(StepUntil([bar] { return !bar->newLevelPanel->activeSelf(); }, 5, kDt)) << "the panel closes";
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money) << "paid when the cloud reaches the counter";
    StepUntil([money] { return CurrenciesController::Get(Currency::Type::Money) != money; }, 5, kDt);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money + reward) << "the reward arrives with the cloud";
    StepSeconds(5, kDt);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money + reward) << "and once";
    EXPECT_FALSE(PlayerBehavior::IsPurchasePaused) << "the level-up sequence has ended";
    EXPECT_FALSE(HoverboardSpawner::IsPaused);
    EXPECT_EQ(bar->expLevelText->text(), std::to_string(level + 1));
    EXPECT_EQ(Errors(), "");
}

// Both tables behind the food place's level-7 lock open at level 7, also when the chef bar (which
// carries them) was replaced by its upgrade while they were locked.
TEST_F(LevelUpGameTest, AtLevelSevenAfterAChefBarUpgradeBothLockedTablesOpen) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(LevelController::Seaport()->GetPier(2));
    ASSERT_NE(pier, nullptr);
    FoodPlaceBehavior* place = pier->GetFoodPlaceBehavior();
    ASSERT_NE(place, nullptr);
    ExperienceController::SetLevelDev(6);
    pier->SimpleOpen();
    ASSERT_TRUE(StepUntil([place] { return place->IsOpened && place->ChefBar(); }, 30, kDt)) << Errors();
    ChefBarBehavior* firstBar = place->ChefBar();

    // The chef bar's upgrade: the bar and its tables are built anew.
    BaseUpgrade* upgrade = UpgradesController::GetUpgradeByType(UpgradeType::FoodPlace_L1_D3_N1);
    ASSERT_TRUE(upgrade && !upgrade->IsMaxedOut());
    upgrade->UpgradeStage();
    ASSERT_TRUE(StepUntil([place, firstBar] { return place->ChefBar() && place->ChefBar() != firstBar; }, 20, kDt))
        << "the upgrade replaces the chef bar";
    ChefBarBehavior* bar = place->ChefBar();
    StepSeconds(3, kDt);
    std::vector<FoodPlaceTable*> locked;
    for (const auto& table : bar->Tables())
        if (table && table->IsLocked()) locked.push_back(table.get());
    ASSERT_EQ(locked.size(), 2u) << "the second and third tables wait for level 7";
    EXPECT_EQ(LockedByXPIndicator::GetIndicators(LockedByXPItem::FoodPlaceTable_L1_D3_N2).size(), 2u) << "each keeps its badge";

    ExperienceUIController* xp = Bar();
    ASSERT_NE(xp, nullptr);
    ExperienceController::GainXPPoints(PointsToNextLevel());
    ASSERT_TRUE(StepUntil([xp] { return xp->newLevelPanel->activeSelf(); }, 30, kDt));
    EXPECT_EQ(ExperienceController::CurrentLevel(), 7);
    ClaimWhenReady(*xp);
    ASSERT_TRUE(StepUntil([&] { return !locked[0]->IsLocked() && !locked[1]->IsLocked(); }, 20, kDt))
        << "both tables open once the camera has shown the badge";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
