// The third dock's tutorial on the real scenes: the food-place pier opened from the two-piers save,
// its kitchen chain stepped through the events the tutorial listens to, with the real converter,
// chef bar and tables.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "KelpPaths.h"
#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "port/level/LevelController.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/tutorials/ThirdDockTutorial.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourceExtractorBehavior.h"
#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

constexpr double kFrame = 0.05;

class ThirdDockTutorialGameTest : public GameTest {
protected:
    // The game on the two-piers save, tutorials running, and the third dock opened by its level.
    void OpenTheThirdDock() {
        UseSave(TwoPiersSaveFolder());
        ASSERT_TRUE(Load((std::filesystem::path(KELP_SOURCE_DIR) / "assets" / "scenes" / "Game.json").string()));
        ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kFrame));
        pier = dynamic_cast<FoodPlacePierBehavior*>(Pier(2));
        ASSERT_TRUE(pier);
        ASSERT_FALSE(pier->IsOpened());
        ExperienceController::SetLevelDev(3);
        ASSERT_TRUE(StepUntil([&] { return pier->IsOpened() && Tutorial(); }, 30, kFrame)) << Errors();
        place = pier->GetFoodPlaceBehavior();
        ASSERT_TRUE(place && place->ChefBar() && place->Converter());
        ASSERT_GE(place->ChefBar()->tables.size(), 2u);
        stack = PlayerBehavior::Storage();
        ASSERT_TRUE(stack);
        Settle();
    }
    ThirdDockTutorial* Tutorial() const {
        return dynamic_cast<ThirdDockTutorial*>(TutorialController::GetTutorial(TutorialID::ThirdDock));
    }
    FoodPlaceTable* LockedTable() const { return place->ChefBar()->tables[1].get(); }
    bool BadgeShown() const {
        const LockedByXPIndicator* badge = LockedTable()->LockedByXPIndicatorOf();
        return badge && badge->gameObject().activeInHierarchy();
    }
    // The camera's flights and holds end.
    void Settle() { ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 30, kFrame)); }
    void Stored(ResourceType kind, int times) {
        for (int i = 0; i < times; ++i) stack->OnItemStored.Invoke(kind);
    }
    void Taken(EntityStorageExtractorBehavior* intake, ResourceType kind, int times) {
        ResourceBehavior* item = ResourceManager::GetResource(kind);
        ASSERT_TRUE(item);
        for (int i = 0; i < times; ++i) intake->OnResourceExtracted.Invoke(item);
        item->gameObject().SetActive(false);
    }
    // The tutorial's arrow hovers `height` above the point (heights and all).
    void ExpectArrowAbove(const Engine::Vector3& point, float height) {
        const TutorialArrowCase* arrow = Tutorial()->ActiveArrow();
        ASSERT_TRUE(arrow);
        EXPECT_LT(glm::distance(arrow->Position(), point + Engine::Vector3(0, height, 0)), 0.01f);
    }

    FoodPlacePierBehavior* pier = nullptr;
    FoodPlaceBehavior* place = nullptr;
    SimpleEntityStorageBehavior* stack = nullptr;
};

// From the boat to the crew: each step waits for its own kind and count, says what it saw, and the
// locked table's badge stays away until the crew is hired.
TEST_F(ThirdDockTutorialGameTest, TheKitchenIsRunByHandFromTheFishToTheFirstTableThenTheCrewIsHired) {
    OpenTheThirdDock();
    ThirdDockTutorial* tutorial = Tutorial();
    ASSERT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_BOAT_PURCHASE);
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(pier->WorkersUpgradePoint()->gameObject().activeSelf());
    ExpectArrowAbove(pier->ShipUpgradePoint()->transform().position(), ThirdDockTutorial::ZONE_ARROW_HEIGHT);
    pier->ShipUpgradePoint()->OnShipPartInstalled.Invoke();
    ASSERT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_CONVERTER);
    Settle();

    // Ten of the first fish in hand, then eight of the pier's fish into the converter.
    Stored(ResourceType::Fish_2, 5);
    Stored(ResourceType::Fish_1, 9);
    EXPECT_EQ(tutorial->FishesPickedAmount(), 9);
    Stored(ResourceType::Fish_1, 1);
    Settle();
    EntityStorageExtractorBehavior* fishIntake = place->IntoConverterExtractor();
    ExpectArrowAbove(fishIntake->transform().position(), ThirdDockTutorial::ZONE_ARROW_HEIGHT);
    Taken(fishIntake, ResourceType::Fish_3, 3);
    Taken(fishIntake, pier->BaseResourceType(), 8);
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 8);
    // The camera watches the converter; the fillets' arrow comes once it is back.
    ASSERT_TRUE(TutorialCamera::IsActive());
    EXPECT_EQ(tutorial->ActiveArrow(), nullptr);
    Settle();
    ExpectArrowAbove(place->Converter()->ProductExtractor()->transform().position(), ThirdDockTutorial::ZONE_ARROW_HEIGHT);

    // Three fillets in hand, three into the chef bar.
    Stored(ResourceType::Fish_1, 1);
    Stored(ResourceType::Fish_Fillet, 3);
    EXPECT_TRUE(log.Contains("OnPlayerPickedFilets Fish_1"));
    EXPECT_EQ(tutorial->FiletsPickedAmount(), 3);
    Settle();
    EntityStorageExtractorBehavior* filletIntake = place->IngredientsExtractor();
    Taken(filletIntake, ResourceType::Fish_Fillet, 3);
    EXPECT_TRUE(log.Contains("OnFilletPlaced Fish_Fillet"));
    EXPECT_EQ(tutorial->FiletsDeliveredAmount(), 3);
    Settle();
    ExpectArrowAbove(place->ChefBar()->DishesStorage()->transform().position(), ThirdDockTutorial::ZONE_ARROW_HEIGHT);

    // A dish in hand, then only the first sushi out of the hands ends the kitchen.
    Stored(ResourceType::Sushi_1, 1);
    EXPECT_TRUE(log.Contains("OnPlayerPickedSushi Sushi_1"));
    ExpectArrowAbove(place->ChefBar()->tables[0]->transform().position(), ThirdDockTutorial::ZONE_ARROW_HEIGHT);
    stack->OnItemWithdrawn.Invoke(ResourceType::Fish_Fillet);
    EXPECT_TRUE(log.Contains("OnSushiPlacedOnTable Fish_Fillet"));
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_CONVERTER);
    stack->OnItemWithdrawn.Invoke(ResourceType::Sushi_1);
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_WORKER_HIRE);
    Settle();
    EXPECT_TRUE(pier->WorkersUpgradePoint()->IsBuyingPointActivated());
    EXPECT_FALSE(BadgeShown());

    pier->WorkersUpgradePoint()->OnBought.Invoke();
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_TEST);
    Settle();
    EXPECT_TRUE(BadgeShown()) << "the camera showed the table that a later level opens";
    EXPECT_EQ(Errors(), "");
}

// A reload within the kitchen stage asks for the ten fish again; a table its level opened already
// keeps its badge away when the crew is hired.
TEST_F(ThirdDockTutorialGameTest, AReloadStartsTheKitchenAgainAndAnOpenTableShowsNoBadge) {
    OpenTheThirdDock();
    ThirdDockTutorial* tutorial = Tutorial();
    pier->ShipUpgradePoint()->OnShipPartInstalled.Invoke();
    Settle();
    Stored(ResourceType::Fish_1, 10);
    Taken(place->IntoConverterExtractor(), pier->BaseResourceType(), 4);
    tutorial->StartTutorial();  // what the pier does at the next level start
    EXPECT_EQ(tutorial->FishesPickedAmount(), 0);
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 0);
    Taken(place->IntoConverterExtractor(), pier->BaseResourceType(), 8);  // not listened to before ten fish
    EXPECT_EQ(tutorial->FishesPlacedToConverterAmount(), 0);

    ExperienceController::SetLevelDev(7);
    ASSERT_TRUE(StepUntil([&] { return !LockedTable()->IsLocked(); }, 30, kFrame));
    Settle();
    Stored(ResourceType::Fish_1, 10);
    Settle();
    Taken(place->IntoConverterExtractor(), pier->BaseResourceType(), 8);
    Settle();
    Stored(ResourceType::Fish_Fillet, 3);
    Settle();
    Taken(place->IngredientsExtractor(), ResourceType::Fish_Fillet, 3);
    Settle();
    Stored(ResourceType::Sushi_1, 1);
    stack->OnItemWithdrawn.Invoke(ResourceType::Sushi_1);
    Settle();
    pier->WorkersUpgradePoint()->OnBought.Invoke();
    Settle();
    EXPECT_EQ(tutorial->Progress(), ThirdDockTutorial::STAGE_TEST);
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
