// The chef converter and the chef bar: batches, the progress bar, the stop on a full output,
// the knife the converter waits for, and the table questions the bar answers.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "tests/characters/foodplace/FoodPlaceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class ChefMachinesTest : public FoodPlaceTest {};

// With a conversion rate of 1 each fish gives one fillet. The test first holds the knife still to
// show that time alone doesn't finish a fish, then lets it play and expects both fish to go
// through.
TEST_F(ChefMachinesTest, TheConverterHoldsEachFishOnTheBoardUntilTheKnifeCutsThenMakesOneFilletAFish) {
    MakeFoodPlace();
    ChefConverterBehavior* converter = Converter();
    ASSERT_NE(converter, nullptr) << LogText();
    Engine::ParticleSystem* knife = converter->knifeHitParticle.get();
    ASSERT_NE(knife, nullptr);
    // The template's knife plays on awake and loops, so without this stop the first fish could be
    // cut before the checks below look at it.
    knife->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    converter->FillInStorage(2);
    ASSERT_EQ(converter->InCount(), 2);

    // One second is four times the 0.25 s preparation, so a fish still whole after it is waiting
    // for the knife and not for the timer.
    StepSeconds(1);
    ResourceBehavior* fish = converter->ProcessedResource();
    ASSERT_NE(fish, nullptr) << "the first fish is on the board";
    EXPECT_LT(glm::distance(fish->transform().position(), converter->convertingPoint->position()), 1e-3f);
    EXPECT_EQ(converter->InCount(), 1);
    EXPECT_EQ(converter->OutCount(), 0);
    EXPECT_EQ(converter->FinalProductResource(), nullptr) << "no fillet before the cut";
    EXPECT_TRUE(converter->IsWorking());

    // The knife loops, so one call serves both fish: the one on the board and the one still in the
    // input pile.
    knife->Play();
    StepSeconds(2);
    EXPECT_EQ(converter->InCount(), 0);
    EXPECT_EQ(converter->OutCount(), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0) << "cut fish go back to their pool";
    EXPECT_EQ(converter->ProductStorage()->CountType(ResourceType::Fish_Fillet), 2);
    EXPECT_FALSE(converter->IsWorking()) << "idle once its input is empty";
    EXPECT_FLOAT_EQ(converter->progressCanvasGroup->alpha(), 0.0f);
}

// Here the conversion rate is 3, so each fillet is worth a third of the bar and the dish comes
// with the third one. The template name is set before MakeFoodPlace, which copies it into the
// upgrade stages.
TEST_F(ChefMachinesTest, ThreeFilletsMakeOneDishWhileTheBarFillsAThirdAFillet) {
    barTemplate = "Bar Triple";
    MakeFoodPlace();
    ChefBarBehavior* bar = Bar();
    ASSERT_NE(bar, nullptr) << LogText();
    EXPECT_FLOAT_EQ(bar->inputResRate, 1.0f / 3.0f);
    bar->FillInStorage(3);

    // The bar's fill at each fillet's end, and whether the batch's first fillet stayed on show.
    std::vector<float> fills;
    bool firstShown = true;
    int seen = 0;
    // Ends at the first dish; the cap of 400 frames of 0.02 s, 8 seconds in all, keeps a bar that
    // makes none from looping for ever.
    for (int frame = 0; frame < 400 && bar->OutCount() == 0; ++frame) {
        Step(0.02);
        // Only a rise in the counter is recorded. It goes 0, 1, 2 and then back to 0 as the dish
        // is made, so the third fillet adds no entry and two fills are expected.
        if (bar->ingredientsProcessed > seen) {
            fills.push_back(bar->progressFillbar->fillAmount());
            firstShown = firstShown && bar->FirstProcessedResource() != nullptr;
        }
        // Updated on every frame, also when the counter falls, so that a rise is always measured
        // against the frame before.
        seen = bar->ingredientsProcessed;
    }
    ASSERT_EQ(fills.size(), 2u) << "two fillets done before the dish";
    EXPECT_NEAR(fills[0], 1.0f / 3.0f, 0.02f);
    EXPECT_NEAR(fills[1], 2.0f / 3.0f, 0.02f);
    EXPECT_TRUE(firstShown);
    EXPECT_NEAR(bar->progressFillbar->fillAmount(), 1.0f, 0.02f);
    EXPECT_EQ(bar->OutCount(), 1);
    EXPECT_EQ(bar->InCount(), 0);
    EXPECT_EQ(bar->ingredientsProcessed, 0);
    EXPECT_EQ(bar->FirstProcessedResource(), nullptr);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_Fillet), 0) << "all three fillets went back to their pool";
    EXPECT_EQ(bar->DishesStorage()->CountType(ResourceType::Sushi_1), 1);
}

// The bar makes one dish a fillet here. Of the 2 fillets put in, the single freed place lets
// through one, which fills the pile again and leaves the other waiting.
TEST_F(ChefMachinesTest, AFullDishPileStopsTheBarUntilADishIsTaken) {
    MakeFoodPlace();
    ChefBarBehavior* bar = Bar();
    ASSERT_NE(bar, nullptr) << LogText();
    bar->FillOutStorage(kPileSize);
    ASSERT_TRUE(bar->DishesStorage()->IsFull());
    EXPECT_TRUE(bar->dishesFullIndicator.IsActive()) << "the full sign shows";
    bar->FillInStorage(2);
    StepSeconds(1);
    EXPECT_EQ(bar->InCount(), 2) << "no fillet taken while the dishes are full";
    EXPECT_FALSE(bar->IsWorking());

    ResourceBehavior* dish = bar->DishesStorage()->WithdrawFromTop();
    ASSERT_NE(dish, nullptr);
    // Withdrawing only takes the dish off the pile; switching it off also takes it out of the
    // count of active items.
    dish->gameObject().SetActive(false);
    EXPECT_FALSE(bar->dishesFullIndicator.IsActive());
    Step(0.02);
    EXPECT_EQ(bar->InCount(), 1) << "the next frame it starts again";
    StepSeconds(1);
    EXPECT_TRUE(bar->DishesStorage()->IsFull());
    EXPECT_EQ(bar->InCount(), 1) << "and stops again when full";
}

// The questions are asked in three situations: no table taken, the only open one taken, and the
// second one unlocked. Payment is then checked by itself, without any dish being eaten.
TEST_F(ChefMachinesTest, TheBarAnswersWhichTableIsFreeWhichNeedsDishesAndPaysTheWholeOrder) {
    BuildNavMesh();
    MakeFoodPlace();
    ChefBarBehavior* bar = Bar();
    ASSERT_NE(bar, nullptr) << LogText();
    FoodPlaceTable* first = TableAt(0);
    FoodPlaceTable* second = TableAt(1);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsLocked());
    EXPECT_TRUE(second->IsLocked()) << "locked until level 3";
    EXPECT_FALSE(second->DishesExtractor()->gameObject().activeSelf());
    EXPECT_FALSE(second->visuals->activeSelf());
    EXPECT_FALSE(bar->AreAllTablesUnlocked());
    EXPECT_EQ(bar->GetAvailableTable(), first);

    // No table taken: the one with the fewest dishes.
    static_cast<ResourcePileChaoticBehavior*>(first->DishesStorage())->FillStorage(ResourceType::Sushi_1, 2);
    // The first table holds 2 dishes and the second none, so the second is named although it is
    // still locked.
    EXPECT_EQ(bar->GetTargetTable(), second);

    FoodPlaceCustomerBehavior* customer = SpawnCustomer();
    Step(0.02);
    Step(0.02);
    ASSERT_EQ(customer->Table(), first) << LogText();
    EXPECT_EQ(customer->State, FoodPlaceCustomerBehavior::FoodPlaceState::MovingToTheTable);
    EXPECT_EQ(bar->GetAvailableTable(), nullptr) << "the only open table is taken";
    EXPECT_EQ(bar->GetTargetTable(), first) << "the first taken table, after the sort";
    EXPECT_FALSE(bar->HasAvailableTableExtractor()) << "the customer still walks";

    // The table is told of its item directly, so the player's level needn't rise for it to open.
    second->OnObjectUnlocked(LockedByXPItem::FoodPlaceTable_L1_D3_N2);
    EXPECT_TRUE(bar->AreAllTablesUnlocked());
    EXPECT_EQ(bar->GetAvailableTable(), second);
    EXPECT_TRUE(second->DishesExtractor()->gameObject().activeSelf());

    const int before = stack->Amount();
    // Overrides the order of 2 that the template gives, so the payment must follow the customer's
    // own figure: 4 dishes at kDishPrice each.
    customer->FoodRequirement = 4;
    bar->OnCustomerServed(customer);
    EXPECT_EQ(stack->Amount() - before, 4 * kDishPrice);
}

// Puts something in each place the bar has to empty: a seated customer, a dish on its table,
// fillets in the input and dishes in the output. Everything but the item count is checked straight
// after the clear, without a frame between.
TEST_F(ChefMachinesTest, ClearingTheBarResetsTheSeatedCustomerFreesItsTableAndDropsEveryItem) {
    BuildNavMesh();
    MakeFoodPlace();
    ChefBarBehavior* bar = Bar();
    ASSERT_NE(bar, nullptr) << LogText();
    // Starts 2 units from the first table, which stands at x -3, z -5, to keep the walk short.
    FoodPlaceCustomerBehavior* customer = SpawnCustomer({-3, 0, -7});
    ASSERT_TRUE(StepUntil([&] { return customer->State == FoodPlaceCustomerBehavior::FoodPlaceState::Eating; }, 10)) << LogText();
    // One dish against an order of 2 can't complete the meal, so the customer is still seated when
    // the bar is cleared.
    static_cast<ResourcePileChaoticBehavior*>(TableAt(0)->DishesStorage())->FillStorage(ResourceType::Sushi_1, 1);
    bar->FillInStorage(3);
    bar->FillOutStorage(2);
    Step(0.02);

    bar->Clear();
    EXPECT_FALSE(customer->gameObject().activeSelf()) << "the seated customer goes back to its pool";
    EXPECT_FALSE(TableAt(0)->IsOcupied());
    EXPECT_EQ(bar->GetAvailableTable(), TableAt(0)) << "the cleared table takes the next customer";
    EXPECT_EQ(bar->InCount() + bar->OutCount(), 0);
    EXPECT_EQ(TableAt(0)->DishesCount(), 0);
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 0);
    // The items are counted one frame after the clear.
    Step(0.02);
    EXPECT_EQ(ActiveItems(ResourceType::Sushi_1), 0);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_Fillet), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
