/*
 * Plays the treasure offer from the player stepping on an open chest to the reward granted when
 * the window closes. Each test calls Build first, since the window, chest and player pointers are
 * null until then; StandOnChest then brings up the window through the chest's trigger, and Reward
 * answers the video with success. The active chest is reached through a static of
 * TreasureChestBehaviour, so the fixture resets that class before and after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "progression/offers/TreasureChestBehaviour.h"
#include "progression/offers/UITreasureWindow.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// An open chest at the origin, the treasure window (with its two reward panels) under a page
// system, a store of `skins` player skins of which the first `owned` are unlocked, and a player
// 5 m from the chest.
class TreasureWindowTest : public OffersTest {
protected:
    TreasureWindowTest() { TreasureChestBehaviour::Reset(); }
    ~TreasureWindowTest() override { TreasureChestBehaviour::Reset(); }

    // Skins get the ids 1 to `skins`, and the owned ones are made defaults because a store without
    // a save unlocks its defaults on Init. Build(3, 1, ...) thus leaves skin 1 unlocked and skins
    // 2 and 3 locked. moneyChance is handed to the chest unchanged.
    void Build(int skins, int owned, float moneyChance) {
        auto database = std::make_shared<StoreDatabase>();
        for (int i = 1; i <= skins; ++i) {
            auto skin = std::make_shared<PlayerSkinProduct>();
            skin->id = i;
            skin->isDefault = i <= owned;
            skin->description = "Skin " + std::to_string(i);
            database->products.push_back(skin);
        }
        auto* store = Create("Store")->AddComponent<StoreController>();
        store->storeDatabase = database;
        store->Init();

        auto* canvas = Create("Interface");
        // The canvas stays inactive while its pages are put together, so code that runs on
        // activation finds the references and the page list already filled.
        canvas->SetActive(false);
        auto* gamePage = Create("Game Page", &canvas->transform())->AddComponent<UIGame>();
        storeButton = Create("Store Button", &gamePage->transform());
        storeButton->SetActive(false);  // as the first dock's tutorial leaves it
        gamePage->storeButton = &Engine::RectTransform::Of(*storeButton);
        auto* go = Create("Treasure Window", &canvas->transform());
        window = go->AddComponent<UITreasureWindow>();
        window->treasureMoneyRewardPanel = Create("Money Reward", &go->transform())->AddComponent<Engine::CanvasGroup>();
        window->treasureSkinRewardPanel = Create("Skin Reward", &go->transform())->AddComponent<Engine::CanvasGroup>();
        window->closeButtonBig = Create("Close", &go->transform());
        auto* ui = canvas->AddComponent<UIController>();
        ui->pages.emplace_back(gamePage);
        ui->pages.emplace_back(window);
        canvas->SetActive(true);

        auto* chestObject = Create("Chest");
        auto* box = chestObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        chest = chestObject->AddComponent<TreasureChestBehaviour>();
        chest->colliderRef = box;
        chest->moneyRewardChance = moneyChance;
        // Init leaves the chest closed and Activate opens it, so the order matters: the other way
        // round the trigger would be off and the window would not come up.
        chest->Init();
        chest->Activate();
        // At 5 m the player is well outside the trigger, so the first step passes without a touch.
        player = &MakePlayer({0, 0, 5});
        Step();
    }

    void StandOnChest() {
        // The box is 2 m wide around the origin and reaches 1 m to each side, so 0.5 m is inside
        // it. The frames after the move give the trigger time to report the player.
        Move(*player, {0, 0, 0.5f});
        StepFrames(4);
    }
    // ForceReward is needed just while the video is asked for. The answer is handled in
    // AdsManager::Update, so the flag can be off again by then and does not leak into later
    // requests.
    void Reward() {
        AdsManager::ForceReward = true;
        window->OpenTreasureChest();
        AdsManager::ForceReward = false;
        AdsManager::Update();
    }

    UITreasureWindow* window = nullptr;
    Engine::GameObject* storeButton = nullptr;
    TreasureChestBehaviour* chest = nullptr;
    PlayerBehavior* player = nullptr;
};

TEST_F(TreasureWindowTest, StandingOnAnOpenChestShowsTheWindowOnce) {
    Build(3, 2, 0.5f);
    StandOnChest();
    ASSERT_TRUE(window->IsPageDisplayed());
    EXPECT_EQ(TreasureChestBehaviour::ActiveChest(), chest);
    window->CloseButton();
    // The player stays on the same spot during this second, so the window must not come back by
    // itself after it was closed.
    StepSeconds(1);
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_FALSE(chest->gameObject().activeSelf()) << "a chest closed unopened is gone";
    EXPECT_EQ(Money(), 0);
}

// The first three values go to Build, and money is the expected kind of reward.
struct RewardCase {
    int skins, owned;
    float moneyChance;
    bool money;
};

class TreasureRewardTest : public TreasureWindowTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(TreasureRewardTest, TheRewardIsASkinWhileFewerThanTwoAreOwnedAndMoneyOnceNoneIsLeft) {
    const RewardCase c = GetParam();
    Build(c.skins, c.owned, c.moneyChance);
    StandOnChest();
    ASSERT_TRUE(window->IsPageDisplayed());
    Reward();
    EXPECT_EQ(window->CurrentRewardPanel(),
              c.money ? window->treasureMoneyRewardPanel.get() : window->treasureSkinRewardPanel.get());
    EXPECT_FALSE(chest->colliderRef->enabled()) << "an opened chest takes no one in";
    EXPECT_FALSE(window->closeButtonBig->activeSelf()) << "no closing during the opening";
    // Build leaves the store button off, so finding it on means that this reward switched it on.
    EXPECT_EQ(storeButton->activeSelf(), !c.money) << "a won skin shows the way to the store";
    // Counted after the video but before the window closes, as the base for the checks below. With
    // 3 skins and 1 owned it is 2, and closing brings it to 1.
    const int locked = StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin);
    EXPECT_TRUE(ResourceEvents().empty()) << "nothing is granted before the window closes";
    StepSeconds(2);
    ASSERT_TRUE(window->closeButtonBig->activeSelf()) << "the close buttons come after the reveal";
    // Read before closing, so the money is compared with the amount that was on offer at that
    // moment.
    const int amount = TreasureChestBehaviour::CurrentMoneyReward();
    // No time is stepped after the close, so the grant and the removal of the chest must both
    // happen within this call.
    window->CloseButton();
    if (c.money) {
        EXPECT_EQ(Money(), amount);
        EXPECT_EQ(ResourceEvents(), std::vector<std::string>{"Source:Treasure Chest:" + std::to_string(amount)});
        EXPECT_EQ(StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin), locked);
    } else {
        EXPECT_EQ(StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin), locked - 1);
        EXPECT_TRUE(ResourceEvents().empty());
    }
    EXPECT_FALSE(chest->gameObject().activeSelf());
}

// A chance of 1 is always met by the draw and one of -1 never, so no case depends on luck. The
// first and last cases set the chance against the expected result: 1.0 speaks for money, yet
// owning one skin gives a skin; -1.0 speaks for a skin, yet with none locked it is money.
INSTANTIATE_TEST_SUITE_P(Store, TreasureRewardTest,
                         testing::Values(RewardCase{3, 1, 1.0f, false},   // one skin owned: a skin whatever the chance
                                         RewardCase{3, 2, 1.0f, true},    // two owned, the draw within the chance: money
                                         RewardCase{3, 2, -1.0f, false},  // the draw above the chance: a skin
                                         RewardCase{2, 2, -1.0f, true}));  // every skin owned: money

TEST_F(TreasureWindowTest, AFailedVideoClosesTheWindowAndLeavesTheChestToTryAgain) {
    Build(3, 1, 0.5f);
    StandOnChest();
    window->OpenTreasureChest();  // no provider: the video fails
    AdsManager::Update();
    StepSeconds(1);
    EXPECT_FALSE(window->IsPageDisplayed());
    // Closing by the player removes the chest, but a failed video must keep it active with its
    // trigger on, or there would be nothing to step on again.
    EXPECT_TRUE(chest->gameObject().activeSelf());
    EXPECT_TRUE(chest->colliderRef->enabled());
    // Skins 2 and 3 are still locked, so the failure granted nothing.
    EXPECT_EQ(StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin), 2);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
