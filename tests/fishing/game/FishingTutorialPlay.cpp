/*
 * Plays the fishing tutorial from the locked mode to the second rod, checking the game's state
 * after each move, and reads back the analytics events sent on the way. The play runs through the
 * locked state, the unlock, the request, a restart, the fishing, the money and the rod purchase,
 * and a later part relies on where the earlier ones left the player and the save. Waits step the
 * game until a condition holds or a time limit runs out. Events come from the calls recorded for
 * the current world, so their list begins anew after the restart.
 */
#include "tests/fishing/game/FishingTutorialPlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishingRodPlaceBehavior.h"
#include "fishing/FishingTutorial.h"
#include "fishing/FishingTutorialSave.h"
#include "fishing/FishingZoneBehavior.h"
#include "fishing/UIFishing.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/upgrades/FishingRodUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Fishing::Testing {

std::vector<std::string> FishingTutorialPlay::TutorialEvents() const {
    std::vector<std::string> out;
    for (const auto& c : Engine::PublisherService::Of(*world).calls())
        if (c.name == "DesignEvent") {
            // rfind with position 0 is a starts-with test. The prefix is 17 characters long, so
            // substr(17) keeps the step's name: "Fishing:Tutorial:FishingStarted" becomes
            // "FishingStarted". A changed prefix needs a changed number.
            const std::string name = c.fields["name"].get<std::string>();
            if (name.rfind("Fishing:Tutorial:", 0) == 0) out.push_back(name.substr(17));
        }
    return out;
}

// Compares the whole event name, prefix included, and looks only at the calls of the world that is
// running now, so an event sent before a restart is not found.
bool FishingTutorialPlay::SentEvent(const std::string& name) const {
    for (const auto& c : Engine::PublisherService::Of(*world).calls())
        if (c.name == "DesignEvent" && c.fields["name"].get<std::string>() == name) return true;
    return false;
}

// An ASSERT that fails returns from this method only, so a caller must check HasFatalFailure
// before it goes on from the state this leaves.
void FishingTutorialPlay::PlayTheTutorialToTheSecondRod() {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    // The docks' tutorials are skipped; the fishing one is played.
    TutorialController::Instance()->skipTutorials = false;
    FishingController* fishing = Fishing();
    ASSERT_NE(fishing, nullptr);
    ASSERT_TRUE(fishing->IsInitialised());
    FishingCustomerBehavior* customer = fishing->FishingCustomer();
    FishingRodPlaceBehavior* stand = fishing->FishingRodPlace();
    FishingTutorial* tutorial = fishing->FishingTutorial();
    ASSERT_TRUE(customer && stand && tutorial && fishing->FishingZone());

    // Locked below its level: the badge shows, nothing else of the mode.
    EXPECT_FALSE(fishing->IsUnlocked());
    ASSERT_NE(LockedByXPIndicator::GetIndicator(LockedByXPItem::FishPlace_L1_D1_N1), nullptr);
    EXPECT_TRUE(fishing->lockedByXPIndicator->gameObject().activeSelf());
    EXPECT_FALSE(stand->gameObject().activeSelf()) << "the rod stand is hidden while the mode is locked";
    // The customer object exists while the mode is locked; it is his character that is switched
    // off, so the two are checked apart.
    EXPECT_FALSE(customer->Character()->activeSelf());
    ASSERT_TRUE(customer->moneyCaseAnimation && customer->Basket().StorageTransform());
    EXPECT_FALSE(customer->moneyCaseAnimation->gameObject().activeInHierarchy()) << "no money case without a customer";
    // The basket is hidden by a scale of zero and not by its active flag, so the scale is what has
    // to be read.
    EXPECT_EQ(customer->Basket().StorageTransform()->localScale().x, 0.0f) << "no basket without a customer";
    EXPECT_FALSE(fishing->FishingZone()->gameObject().activeSelf());
    EXPECT_FALSE(fishing->SpecialRequestOffer().IsActive());
    EXPECT_FALSE(fishing->RequestSpawner().IsActive());

    // The level is reached: the badge dissolves and the camera shows the customer.
    ExperienceController::SetLevelDev(kFishingLevel);
    ASSERT_TRUE(StepUntil([&] { return fishing->IsUnlocked(); }, 3, kDt)) << Errors();
    EXPECT_FALSE(fishing->lockedByXPIndicator->gameObject().activeSelf());
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(tutorial->Progress(), FishingTutorial::STAGE_TAKE_REQUEST);
    EXPECT_TRUE(TutorialCamera::IsActive());
    // The unlock, the customer's appearance and the end of the camera's move come at different
    // times, so each has its own wait. The character must show while or before the camera is done
    // with him.
    ASSERT_TRUE(StepUntil([&] { return customer->Character()->activeSelf(); }, 5, kDt));
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 6, kDt));
    EXPECT_FALSE(stand->gameObject().activeSelf());
    // IsActive tells whether a request is running, not whether the mode is open: the mode is
    // already unlocked here and this is still false.
    EXPECT_FALSE(fishing->IsActive()) << "no request before the player takes it";
    EXPECT_FALSE(fishing->RequestSpawner().IsActive());
    EXPECT_FALSE(fishing->SpecialRequestOffer().IsActive());

    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"TutorialStarted"}));

    // The player walks up to the customer and takes the one-fish request.
    ASSERT_NE(tutorial->playerTriggerZone.get(), nullptr);
    // Kept as a pointer to the object because the zone is switched off, not looked up again, once
    // the request is taken; its flag is read after the walk.
    Engine::GameObject* zone = &tutorial->playerTriggerZone->gameObject();
    ASSERT_TRUE(zone->activeSelf());
    // The walk stops as soon as the condition holds, so the request may start before the player
    // reaches the zone's centre.
    ASSERT_TRUE(WalkTo(zone->transform().position(), 20, [&] { return fishing->IsActive(); })) << Errors();
    EXPECT_FALSE(FloatingJoystick::Instance()->gameObject().activeSelf()) << "the stick rests while the camera moves";
    EXPECT_EQ(tutorial->Progress(), FishingTutorial::STAGE_FISHING);
    EXPECT_FALSE(zone->activeSelf());
    ASSERT_EQ(fishing->Requirements().size(), 1u);
    // A requirement pairs a kind with its count. The size is asserted first because the entry is
    // then read by index.
    EXPECT_EQ(fishing->Requirements()[0].second, 1);
    EXPECT_NE(fishing->Requirements()[0].first, FishType::Boot);
    ASSERT_TRUE(customer->ActiveRequest().has_value());
    EXPECT_EQ(customer->ActiveRequest()->Reward(), FishingTutorial::TUTORIAL_REQUEST_REWARD);
    EXPECT_EQ(fishing->HooksAmount(), FishingController::TUTORIAL_HOOKS);
    EXPECT_TRUE(fishing->FishingZone()->gameObject().activeSelf());
    // The camera shows the fishing spot, and an arrow stands over it.
    ASSERT_TRUE(StepUntil([&] { return tutorial->Arrow() != nullptr; }, 6, kDt));
    EXPECT_NEAR(tutorial->Arrow()->Position().y - fishing->FishingZone()->transform().position().y, FishingTutorial::ARROW_HEIGHT, 1e-3f);
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 6, kDt));
    // The whole list is compared, so a step reported twice or out of order fails as well as a
    // missing one.
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"TutorialStarted", "RequestActivated"}));

    // The game closed while fishing is due: the request is posted again and the camera shows
    // the spot with its arrow once more.
    ASSERT_TRUE(Restart(false)) << Errors();
    // The restart builds the game again, so the pointers taken before it are replaced here. The
    // trigger zone's pointer is not renewed and must not be used below.
    fishing = Fishing();
    ASSERT_NE(fishing, nullptr);
    customer = fishing->FishingCustomer();
    stand = fishing->FishingRodPlace();
    tutorial = fishing->FishingTutorial();
    EXPECT_EQ(tutorial->Progress(), FishingTutorial::STAGE_FISHING);
    EXPECT_TRUE(fishing->IsActive());
    ASSERT_EQ(fishing->Requirements().size(), 1u);
    EXPECT_EQ(customer->ActiveRequest()->Reward(), FishingTutorial::TUTORIAL_REQUEST_REWARD);
    EXPECT_FALSE(stand->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return tutorial->Arrow() != nullptr; }, 6, kDt));
    // The spot's focus may wait behind the level's preview of its next zone.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 12, kDt));

    // The player stops on the spot: one asked-for fish with its arrow and three boots, four hooks.
    ASSERT_TRUE(WalkTo(fishing->FishingZone()->transform().position())) << Errors();
    ASSERT_TRUE(StepUntil([&] { return fishing->IsFishing(); }, 2, kDt)) << Errors();
    // One asked-for fish and three boots make the four. The asked-for one is first in the list,
    // which is why entry 0 is expected to carry the arrow.
    ASSERT_EQ(fishing->SwimmingFish().size(), 4u);
    int boots = 0;
    for (const auto& fish : fishing->SwimmingFish()) boots += fish->Type() == FishType::Boot ? 1 : 0;
    EXPECT_EQ(boots, 3);
    EXPECT_NE(fishing->SwimmingFish()[0]->TutorialArrow(), nullptr);
    EXPECT_EQ(tutorial->Arrow(), nullptr) << "the spot's arrow goes once fishing starts";
    UIFishing* page = UIController::GetPage<UIFishing>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->IsPageDisplayed(); }, 1, kDt));
    EXPECT_FALSE(page->closeButton->activeSelf()) << "no way out during the tutorial";

    // A boot swimming under the float on the way may bite first: it costs a hook, and the rod
    // casts again.
    const FishType asked = fishing->Requirements()[0].first;
    for (int hooks = FishingController::TUTORIAL_HOOKS; hooks > 0 && !fishing->RequirementsLeft().empty(); --hooks) {
        // After a bite the float is gone until the next cast, so a pass waits for it before
        // steering.
        ASSERT_TRUE(StepUntil([&] { return FishingController::FishingFloat()->IsActive(); }, 5, kDt)) << Errors();
        // FishFor may come back with a boot, so its result does not end the loop; RequirementsLeft
        // does. With four hooks, a boot on the first cast and the right fish on the second end the
        // loop after two passes, with hooks at 2.
        ASSERT_NE(FishFor([asked](const FishBehavior& f) { return f.Type() == asked; }, 60), nullptr) << Errors();
        EXPECT_EQ(fishing->SwimmingFish().size(), 4u) << "nothing is added during the tutorial";
    }
    // Boots that bit on the way must not be in the catch: the list has to hold the asked-for fish
    // alone. This also fails if the hooks ran out first.
    ASSERT_EQ(fishing->CaughtFishes(), std::vector<FishType>{asked});
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsFishing(); }, 3, kDt)) << Errors();
    // The stage moves on when fishing ends, before the reward lies on the stack, so the money
    // needs its own wait below.
    EXPECT_EQ(tutorial->Progress(), FishingTutorial::STAGE_MONEY_PICKUP);

    MoneyStackBehaviour* stack = customer->MoneyStack();
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(StepUntil([&] { return stack->Amount() == FishingTutorial::TUTORIAL_REQUEST_REWARD; }, 15, kDt)) << Errors();
    // The request stays active until after the customer has paid, which is later than the end of
    // fishing.
    ASSERT_TRUE(StepUntil([&] { return !fishing->IsActive(); }, 5, kDt));
    EXPECT_FALSE(tutorial->IsFinished()) << "the tutorial waits for the money to be picked up";
    EXPECT_FALSE(stand->gameObject().activeSelf());

    // The player picks the money up: the tutorial ends and the rod stand grows in.
    const int money = CurrenciesController::Get(Currency::Type::Money);
    ASSERT_TRUE(WalkTo(stack->transform().position(), 20, [&] { return tutorial->IsFinished(); })) << Errors();
    // The walk can also end by arriving, before the pickup has finished, so the end of the
    // tutorial is waited for separately.
    ASSERT_TRUE(StepUntil([&] { return tutorial->IsFinished(); }, 5, kDt)) << Errors();
    EXPECT_TRUE(fishing->RequestSpawner().IsActive());
    ASSERT_TRUE(StepUntil([&] { return stand->gameObject().activeSelf(); }, 1, kDt));
    StepSeconds(0.5, kDt);
    EXPECT_NEAR(stand->transform().localScale().x, 1.0f, 1e-4f);
    // Checks that the balance rises, not by how much. The rise may come a little after the
    // tutorial has ended.
    ASSERT_TRUE(StepUntil([&] { return CurrenciesController::Get(Currency::Type::Money) > money; }, 3, kDt));
    // Each step is reported once: the first two before the restart, the rest after it.
    EXPECT_EQ(TutorialEvents(), (std::vector<std::string>{"FishingStarted", "FishingFinished", "TutorialFinished"}));
    // This mark is kept in the save and so spans both runs: five events were sent in all, which
    // fits a count from 0 to 4.
    EXPECT_EQ(tutorial->SaveData()->lastAnalyticsProgressSent, 4);

    // The stand sells the second rod: the old one shrinks away and the new one pops in.
    auto* rod = UpgradesController::GetUpgrade<FishingRodUpgrade>(UpgradeType::FishingRod_L1);
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->UpgradeLevel(), 0);
    ASSERT_NE(stand->RodVisuals(), nullptr);
    // The visuals are numbered one above the upgrade level: level 0 shows rod 1 and level 1 shows
    // rod 2. The purchase event below carries the level itself, hence Rod_1 for the second rod.
    EXPECT_EQ(stand->RodVisuals()->name(), "FishingRodVisuals_1(Clone)");
    UpgradePurchaseZoneBehavior* rodZone = stand->upgradeZone.get();
    ASSERT_NE(rodZone, nullptr);
    ASSERT_TRUE(rodZone->gameObject().activeInHierarchy());
    // Adds just what the zone still asks for, so the purchase does not depend on the save's
    // balance or on the reward.
    CurrenciesController::Add(Currency::Type::Money, rodZone->AmountLeft());
    ASSERT_TRUE(WalkTo(rodZone->transform().position(), 20, [&] { return rod->UpgradeLevel() == 1; })) << Errors();
    ASSERT_TRUE(StepUntil([&] { return rod->UpgradeLevel() == 1; }, 20, kDt)) << Errors();
    // Leaves time for the old rod's shrinking and the new one's growth; checked sooner, the scale
    // could still be below 1.
    StepSeconds(0.7, kDt);
    ASSERT_NE(stand->RodVisuals(), nullptr);
    EXPECT_EQ(stand->RodVisuals()->name(), "FishingRodVisuals_2(Clone)");
    EXPECT_NEAR(stand->RodVisuals()->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(SentEvent("Fishing:Upgrade:Rod_1"));
    // Leaves the player about 4.2 units from the fishing spot, 3 along each of two axes. This is
    // the state a save written after the play keeps. The walk's result is not checked.
    WalkTo(fishing->FishingZone()->transform().position() + Engine::Vector3{3, 0, -3});
}

}  // namespace Orvane::Kelporia::Fishing::Testing
