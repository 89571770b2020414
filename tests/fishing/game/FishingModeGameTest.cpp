// The fishing mode in the real game: the main scene "Game" loads Level_1 from the kept save
// whose fishing place is open, its tutorial done and the rod at its second stage. The player
// takes the customer's request at the marked spot, steers the float with the joystick, and is
// paid for what he catches.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishingHookUIBehavior.h"
#include "fishing/FishingRV.h"
#include "fishing/FishingRequirementsUIBehavior.h"
#include "fishing/FishingRodBehavior.h"
#include "fishing/FishingZoneBehavior.h"
#include "fishing/UIFishing.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdEventExecutor.h"
#include "integration/ads/AdsManager.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/settings/SettingsController.h"
#include "port/upgrades/FishingRodUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "tests/fishing/game/FishingGameFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

class FishingModeGameTest : public FishingGameTest {
protected:
    void SetUp() override {
        UseSave("fishing");
        ASSERT_TRUE(StartGame()) << Errors();
        fishing = Fishing();
        ASSERT_NE(fishing, nullptr);
        ASSERT_TRUE(fishing->IsUnlocked());
        customer = fishing->FishingCustomer();
        page = UIController::GetPage<UIFishing>();
        ASSERT_TRUE(customer && page && fishing->FishingZone() && fishing->waterMaterial);
    }

    Engine::Color Water() const { return fishing->waterMaterial->GetColor(FishingController::BASE_COLOR); }
    static bool SameColor(const Engine::Color& a, const Engine::Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    // Waits, at the spawner's pace, for the customer's next request.
    bool WaitForRequest() {
        return StepUntil([&] { return fishing->IsActive() && customer->IsActive(); }, fishing->RequestSpawner().maxSpawnDelay + 5, 0.05);
    }
    bool Requested(const FishBehavior& fish) const { return CountOf(fishing->RequirementsLeft(), fish.Type()) > 0; }
    bool StartFishingAtTheSpot() {
        return WalkTo(fishing->FishingZone()->transform().position(), 20, [&] { return fishing->IsFishing(); }) &&
               StepUntil([&] { return fishing->IsFishing(); }, 2, kDt);
    }
    // A fish that leaves at least one asked-for fish to catch: one of a kind nobody asked for
    // when there is one, else an asked-for one while two or more are still to catch.
    FishBehavior* HookSparingTheLast() {
        int left = 0;
        for (const auto& entry : fishing->RequirementsLeft()) left += entry.second;
        bool unwanted = false;
        for (const auto& fish : fishing->SwimmingFish()) unwanted = unwanted || (fish->IsMoving() && !Requested(*fish));
        return FishFor([&](const FishBehavior& f) { return unwanted ? !Requested(f) : left > 1; }, 30);
    }

    FishingController* fishing = nullptr;
    FishingCustomerBehavior* customer = nullptr;
    UIFishing* page = nullptr;
};

TEST_F(FishingModeGameTest, ThePlayerCatchesTheRequestedFishAndIsPaidAndLeavingRestoresEverything) {
    auto* rod = UpgradesController::GetUpgrade<FishingRodUpgrade>(UpgradeType::FishingRod_L1);
    ASSERT_TRUE(rod && rod->UpgradeLevel() == 1);
    ASSERT_TRUE(WaitForRequest()) << Errors();
    FishCounts asked = fishing->Requirements();
    int total = 0;
    for (const auto& entry : asked) total += entry.second;
    EXPECT_EQ(total, fishing->RequestSpawner().requestFishesAmount);
    EXPECT_EQ(fishing->HooksAmount(), total + 1) << "one spare hook for the second rod";
    EXPECT_TRUE(fishing->FishingZone()->gameObject().activeSelf());
    const int reward = customer->ActiveRequest()->Reward();

    // What the mode changes, as it stands before.
    const Engine::Color water = Water();
    const SettingsLevel tier = SettingsController::SettingsLevel();
    const int quality = Engine::QualitySettings::GetQualityLevel();
    ASSERT_NE(CameraController::ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Main);
    EXPECT_EQ(CameraController::MainTarget(), PlayerBehavior::Transform());
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport && seaport->fishingUnderwaterObject);
    EXPECT_FALSE(seaport->fishingUnderwaterObject->activeSelf());
    EXPECT_EQ(water.a, 1.0f);
    Engine::CanvasGroup* topPanel = UIGame::Instance() ? UIGame::Instance()->topCanvasGroup.get() : nullptr;
    ASSERT_NE(topPanel, nullptr);
    EXPECT_EQ(topPanel->alpha(), 1.0f);

    // Walking through the spot starts nothing; stopping on it does.
    const Engine::Vector3 spot = fishing->FishingZone()->transform().position();
    ASSERT_TRUE(WalkTo(spot + Engine::Vector3{-2.0f, 0, 0})) << Errors();
    ASSERT_TRUE(WalkTo(spot + Engine::Vector3{2.0f, 0, 0})) << Errors();
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(fishing->IsFishing()) << "the player ran through without stopping";
    EXPECT_FALSE(fishing->FishingZone()->IsWaitingForPlayerToStop()) << "leaving the spot stops its watch";
    ASSERT_TRUE(StartFishingAtTheSpot()) << Errors();
    EXPECT_FALSE(PlayerBehavior::Instance()->IsInputActive());
    StepSeconds(0.5, kDt);
    EXPECT_TRUE(page->IsPageDisplayed());
    EXPECT_TRUE(page->closeButton->activeSelf());
    ASSERT_EQ(page->Info().size(), asked.size());
    for (const auto& row : page->Info()) {
        ASSERT_NE(row->fishImage->sprite(), nullptr) << "a row shows its kind's icon";
        EXPECT_EQ(row->fishImage->sprite(), FishingController::FishesDatabase()->GetIcon(row->FishType()));
    }
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Fishing);
    EXPECT_EQ(CameraController::MainTarget(), &fishing->fishingCameraTarget->transform());
    EXPECT_TRUE(SameColor(Water(), fishing->fishingWaterColor));
    EXPECT_EQ(SettingsController::SettingsLevel(), SettingsLevel::Fishing);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), static_cast<int>(SettingsLevel::Fishing));
    EXPECT_TRUE(seaport->fishingUnderwaterObject->activeSelf());
    EXPECT_TRUE(UIGame::IsSeagulPaused);
    EXPECT_EQ(topPanel->alpha(), 0.0f) << "the page takes the top panel's place";
    ASSERT_NE(PlayerBehavior::Instance()->FishingRod(), nullptr);
    EXPECT_EQ(PlayerBehavior::Instance()->FishingRod()->gameObject().name(), "FishingRod_2(Clone)");
    EXPECT_EQ(fishing->SwimmingFish().size(), static_cast<std::size_t>(FishingController::WATER_FISH_COUNT));
    for (const auto& fish : fishing->SwimmingFish()) {
        EXPECT_FLOAT_EQ(fish->CatchingSpeed(), 1.6f) << "the second rod hooks in 1.6 s";
        EXPECT_FLOAT_EQ(fish->Position().y, FishingController::FISH_DEPTH);
    }

    // The float, steered with the stick, hooks each asked-for kind in turn; each fills its row.
    while (!fishing->RequirementsLeft().empty()) {
        FishBehavior* fish = FishFor([&](const FishBehavior& f) { return Requested(f); }, 90);
        ASSERT_NE(fish, nullptr) << "left: " << fishing->RequirementsLeft().size() << "\n" << Errors();
        StepSeconds(0.5, kDt);
        for (const auto& row : page->Info())
            EXPECT_EQ(row->Amount(), row->MaxAmount() - CountOf(fishing->RequirementsLeft(), row->FishType()));
        if (!fishing->RequirementsLeft().empty()) {
            ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt)) << "cast again";
        }
    }
    EXPECT_EQ(fishing->CaughtFishes().size(), static_cast<std::size_t>(total));

    // The last catch ends the mode; everything is as it was before.
    const std::vector<Engine::Handle<FishingRequirementsUIBehavior>> rows = page->Info();
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsFishing(); }, 3, kDt));
    for (const auto& row : rows) EXPECT_TRUE(row->checkmarkImage->enabled()) << FishTypeName(row->FishType());
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Main);
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(page->IsPageDisplayed());
    EXPECT_TRUE(StepUntil([&] { return topPanel->alpha() == 1.0f; }, 1, kDt)) << "the top panel is back";
    EXPECT_TRUE(SameColor(Water(), water)) << "the water's colour comes back exactly";
    EXPECT_EQ(SettingsController::SettingsLevel(), tier);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), quality);
    EXPECT_FALSE(seaport->fishingUnderwaterObject->activeSelf());
    EXPECT_FALSE(FishingController::FishingFloat()->gameObject().activeSelf());
    EXPECT_TRUE(fishing->SwimmingFish().empty());
    ASSERT_TRUE(StepUntil([&] { return PlayerBehavior::Instance()->IsInputActive(); }, 2, kDt));
    EXPECT_EQ(PlayerBehavior::Instance()->FishingRod(), nullptr);

    // The customer takes the fish into his basket and pays the whole reward into his stack.
    MoneyStackBehaviour* stack = customer->MoneyStack();
    ASSERT_TRUE(StepUntil([&] { return stack->Amount() == reward; }, 12, kDt)) << Errors();
    EXPECT_EQ(customer->Basket().Count(), total);
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsActive(); }, 5, kDt));
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 5, kDt)) << "the camera has shown the customer";
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->cameraType, CameraType::Main);
    EXPECT_EQ(CameraController::MainTarget(), PlayerBehavior::Transform());
    EXPECT_FALSE(UIGame::IsSeagulPaused);
    EXPECT_FALSE(customer->Character()->activeSelf());
    EXPECT_TRUE(fishing->RequestSpawner().IsActive());

    const int money = CurrenciesController::Get(Currency::Type::Money);
    ASSERT_TRUE(WalkTo(stack->transform().position(), 20, [&] { return stack->Amount() == 0; })) << Errors();
    ASSERT_TRUE(StepUntil([&] { return CurrenciesController::Get(Currency::Type::Money) >= money + reward; }, 3, kDt));
    EXPECT_EQ(Errors(), "");
}

// Every hooked fish costs a hook, asked for or not. Out of hooks with fish still to catch, the
// reward window offers two more for a video; the granted hooks are spent too, and a refusal
// ends the mode with the customer paying for each fish caught.
TEST_F(FishingModeGameTest, HooksRunOutOnWrongFishAndTheExtraHooksOfferOpensTheRewardWindow) {
    ASSERT_TRUE(WaitForRequest()) << Errors();
    const int reward = customer->ActiveRequest()->Reward();
    const int perFish = customer->ActiveRequest()->RewardPerFish();
    ASSERT_TRUE(StartFishingAtTheSpot()) << Errors();
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_NE(window, nullptr);

    ASSERT_NE(FishFor([&](const FishBehavior& f) { return Requested(f); }, 90), nullptr) << Errors();
    int hooks = fishing->HooksAmount();
    for (int tries = 0; fishing->HooksAmount() > 0 && tries < 10; ++tries) {
        ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt));
        if (!HookSparingTheLast()) continue;
        EXPECT_EQ(fishing->HooksAmount(), --hooks) << "every hooked fish costs a hook";
        ASSERT_FALSE(fishing->RequirementsLeft().empty());
    }
    ASSERT_EQ(fishing->HooksAmount(), 0);
    StepSeconds(0.5, kDt);
    EXPECT_EQ(page->hooksPanel->hooksAmountText->text(), "0");
    ASSERT_TRUE(StepUntil([&] { return window->IsPageDisplayed(); }, 3, kDt)) << Errors();
    ASSERT_NE(window->ActiveContent(), nullptr);
    EXPECT_EQ(window->ActiveContent()->data->type, RVType::FishingHooks);
    EXPECT_TRUE(fishing->IsFishing());

    // The main scene alone has no advertising modules: the manager grants the video itself, on
    // the main thread's queue that its per-frame step drains.
    Create("Ads")->AddComponent<AdEventExecutor>();
    AdsManager::ForceReward = true;
    window->GetRewardButton();
    AdsManager::ForceReward = false;
    ASSERT_TRUE(StepUntil([&] { return fishing->HooksAmount() == FishingController::EXTRA_HOOKS; }, 5, kDt)) << Errors();
    StepSeconds(0.2, kDt);
    EXPECT_EQ(page->hooksPanel->hooksAmountText->text(), "2");
    EXPECT_FALSE(window->IsPageDisplayed());
    ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt)) << "the rod casts again";
    // Unless the first hooks met an asked-for fish, a granted one goes for one, so that the
    // refusal has a catch to pay for.
    for (int tries = 0; fishing->HooksAmount() > 0 && tries < 10; ++tries) {
        ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt));
        int left = 0;
        for (const auto& entry : fishing->RequirementsLeft()) left += entry.second;
        if (fishing->CaughtFishes().empty() && left > 1)
            FishFor([&](const FishBehavior& f) { return Requested(f); }, 30);
        else
            HookSparingTheLast();
    }
    ASSERT_EQ(fishing->HooksAmount(), 0);
    ASSERT_TRUE(StepUntil([&] { return window->IsPageDisplayed(); }, 5, kDt)) << Errors();
    StepSeconds(UIRewardWindow::ANIMATION_TIME, kDt);
    ASSERT_NE(window->closeButton.get(), nullptr);
    TapObject(window->closeButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsFishing(); }, 3, kDt)) << "refusing ends the mode";
    const int caught = static_cast<int>(fishing->CaughtFishes().size());
    ASSERT_GE(caught, 1);
    ASSERT_LT(caught, 3);
    MoneyStackBehaviour* stack = customer->MoneyStack();
    ASSERT_TRUE(StepUntil([&] { return stack->Amount() == perFish * caught; }, 12, kDt)) << Errors();
    EXPECT_LT(perFish * caught, reward);
    EXPECT_EQ(Errors(), "");
}

// The special-request offer stands at the fishing place once the tutorial is done: the first
// is free, in the reward window's tutor mode, at half the reward; the next one needs a video.
TEST_F(FishingModeGameTest, TheFirstSpecialRequestIsFreeAtHalfTheRewardAndTheNextNeedsAVideo) {
    FishingRV& offer = fishing->SpecialRequestOffer();
    ASSERT_TRUE(offer.IsActive());
    ASSERT_TRUE(offer.rvObject->activeSelf());
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WalkTo(offer.rvObject->transform().position(), 20, [&] { return window->IsPageDisplayed(); })) << Errors();
    ASSERT_NE(window->ActiveContent(), nullptr);
    EXPECT_EQ(window->ActiveContent()->data->type, RVType::Fishing);
    EXPECT_TRUE(window->IsTutor()) << "the first special request is free";
    const int amount = offer.RewardAmount();
    EXPECT_GT(amount, 0);
    EXPECT_EQ(amount % 25, 0) << "half of a multiple of 50";

    window->GetRewardButton();
    ASSERT_TRUE(StepUntil([&] { return fishing->IsActive(); }, 2, kDt)) << Errors();
    EXPECT_TRUE(fishing->IsRewardedRequest());
    ASSERT_TRUE(customer->ActiveRequest().has_value());
    EXPECT_EQ(customer->ActiveRequest()->FishAmount(), FishingController::REWARDED_REQUEST_FISH);
    EXPECT_EQ(customer->ActiveRequest()->Reward(), amount);
    EXPECT_FALSE(offer.IsActive());
    StepSeconds(FishingRV::HIDE_DELAY + 0.1, kDt);
    EXPECT_FALSE(offer.rvObject->activeSelf());

    // Shown again: the video is asked for now, and closing the window hides the offer.
    ASSERT_TRUE(WalkTo(offer.rvObject->transform().position() + Engine::Vector3{3, 0, 0})) << Errors();
    StepSeconds(0.5, kDt);
    offer.Activate();
    ASSERT_TRUE(WalkTo(offer.rvObject->transform().position(), 20, [&] { return window->IsPageDisplayed(); })) << Errors();
    EXPECT_FALSE(window->IsTutor());
    window->CloseButton();
    StepSeconds(1.0, kDt);
    EXPECT_FALSE(offer.IsActive());
    EXPECT_FALSE(offer.rvObject->activeSelf());
    EXPECT_TRUE(fishing->IsRewardedRequest()) << "the special request stays the active one";
    EXPECT_EQ(Errors(), "");
}

// The page's close button leaves the mode at once; the customer pays for what was caught.
TEST_F(FishingModeGameTest, ThePagesCloseButtonLeavesTheModeAndTheCustomerPaysForWhatWasCaught) {
    ASSERT_TRUE(WaitForRequest()) << Errors();
    const int perFish = customer->ActiveRequest()->RewardPerFish();
    ASSERT_TRUE(StartFishingAtTheSpot()) << Errors();
    ASSERT_NE(FishFor([&](const FishBehavior& f) { return Requested(f); }, 90), nullptr) << Errors();
    ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt)) << "cast again";
    ASSERT_TRUE(page->IsPageDisplayed());
    TapObject(*page->closeButton);
    EXPECT_FALSE(fishing->IsFishing());
    ASSERT_TRUE(StepUntil([&] { return customer->MoneyStack()->Amount() == perFish; }, 12, kDt)) << Errors();
    EXPECT_EQ(Errors(), "");
}

// A player riding the board who stops on the spot: the water fills and the spot goes at once, but
// the rod comes out only once the board is put away; the board's offer waits meanwhile, and the
// board comes back when the player leaves.
TEST_F(FishingModeGameTest, ARiderFishesOnceTheBoardIsAwayAndRidesAgainAfterwards) {
    ASSERT_TRUE(WaitForRequest()) << Errors();
    PlayerBehavior* player = PlayerBehavior::Instance();
    PlayerBehavior::ActivateHoverboard();
    ASSERT_TRUE(player->IsHoverboardActive()) << "the main scene's player has a board to ride";
    StepSeconds(0.5, kDt);
    ASSERT_TRUE(StartFishingAtTheSpot()) << Errors();
    EXPECT_FALSE(fishing->SwimmingFish().empty()) << "the water fills at once";
    EXPECT_EQ(player->FishingRod(), nullptr) << "no rod while the board is still under the player";
    EXPECT_TRUE(HoverboardSpawner::IsPaused);
    ASSERT_TRUE(StepUntil([&] { return player->FishingRod() != nullptr; }, 3, kDt)) << "the rod once the board is away";
    EXPECT_FALSE(player->IsHoverboardActive());
    ASSERT_TRUE(StepUntil([&] { return page->IsPageDisplayed(); }, 1, kDt));

    TapObject(*page->closeButton);
    ASSERT_FALSE(fishing->IsFishing());
    ASSERT_TRUE(StepUntil([&] { return player->IsHoverboardActive(); }, 5, kDt)) << "the board comes back";
    EXPECT_TRUE(player->IsInputActive());
    EXPECT_FALSE(HoverboardSpawner::IsPaused);
    EXPECT_EQ(Errors(), "");
}

// Given up with nothing caught: the customer takes a boot, shows the cross, pays nothing and
// leaves, and the special-request offer comes back a second later.
TEST_F(FishingModeGameTest, NothingCaughtPaysNothingAndBringsTheSpecialRequestOfferBack) {
    ASSERT_TRUE(WaitForRequest()) << Errors();
    EXPECT_FALSE(fishing->SpecialRequestOffer().IsActive()) << "a normal request puts the offer away";
    ASSERT_TRUE(StartFishingAtTheSpot()) << Errors();
    ASSERT_TRUE(StepUntil([&] { return page->IsPageDisplayed(); }, 1, kDt));
    TapObject(*page->closeButton);
    ASSERT_FALSE(fishing->IsFishing());

    FishingRequestUIIndicator& bubble = customer->RequestUIIndicator();
    ASSERT_NE(bubble.completeImage.get(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return bubble.completeImage->gameObject().activeInHierarchy(); }, 8, kDt)) << Errors();
    const Engine::Color cross = bubble.completeImage->color();
    EXPECT_TRUE(SameColor(cross, bubble.completeNegaviteColor)) << "the cross, not the tick";
    ASSERT_EQ(customer->Basket().Count(), 1);
    ASSERT_NE(customer->Basket().ActiveObjects()[0].get(), nullptr);
    EXPECT_EQ(customer->Basket().ActiveObjects()[0]->name(), "BootPreview(Clone)");

    MoneyStackBehaviour* stack = customer->MoneyStack();
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsActive(); }, 8, kDt)) << Errors();
    EXPECT_EQ(stack->Amount(), 0) << "nothing caught, nothing paid";
    EXPECT_FALSE(customer->Character()->activeSelf());
    EXPECT_FALSE(fishing->SpecialRequestOffer().IsActive());
    ASSERT_TRUE(StepUntil([&] { return fishing->SpecialRequestOffer().IsActive(); }, 1.5, kDt));
    EXPECT_TRUE(fishing->SpecialRequestOffer().rvObject->activeSelf());
    EXPECT_EQ(Errors(), "");
}

// Far from the customer with a request open, the HUD's fishing button pulses; pressing it shows
// the customer with his bubble, once.
TEST_F(FishingModeGameTest, TheHudsFishingButtonShowsTheCustomerOfTheOpenRequest) {
    ASSERT_TRUE(WaitForRequest()) << Errors();
    UIGame* hud = UIGame::Instance();
    ASSERT_TRUE(hud && hud->fishingButtonObject);
    FishingRequestUIIndicator& bubble = customer->RequestUIIndicator();
    const Engine::Vector3 far = bubble.DistancePointPosition() + Engine::Vector3{bubble.ShowingDistance() + 2.0f, 0, 0};
    ASSERT_TRUE(WalkTo({far.x, 0.0f, PlayerBehavior::Position().z}, 30)) << Errors();
    ASSERT_TRUE(StepUntil([&] { return hud->IsFishingButtonActive(); }, 2, kDt)) << "the button shows once the bubble is out of range";
    StepSeconds(0.5, kDt);
    TapObject(*hud->fishingButtonObject);
    EXPECT_TRUE(TutorialCamera::IsActive());
    EXPECT_TRUE(bubble.IsForceActivated());
    EXPECT_FALSE(hud->IsFishingButtonActive());
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10, kDt));
    EXPECT_FALSE(bubble.IsForceActivated());
    StepSeconds(1.0, kDt);
    EXPECT_FALSE(hud->IsFishingButtonActive()) << "used once, it stays away until the next request";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
