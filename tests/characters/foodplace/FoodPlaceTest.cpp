// The food place: its machines placed with the dock, the waiters' answers, the upgrade prices,
// a machine replaced by its next stage with its goods, and the customers' cap.
#include <gtest/gtest.h>

#include "characters/workers/SimpleWorkerBehavior.h"
#include "resources/carried/EntityStorageBehavior.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/characters/foodplace/FoodPlaceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using State = FoodPlaceCustomerBehavior::FoodPlaceState;

// Each test builds the place with MakeFoodPlace and reads the results from the objects the fixture
// holds. Bar() and Converter() look the machine up on each call, so after an upgrade they give the
// new stage, while a raw pointer taken earlier may dangle. Tests in which somebody walks call
// BuildNavMesh first. Where counts are compared, the bar's preparation time is raised to 1000
// seconds and its storages are filled by hand, so that no dish gets finished in between.
class FoodPlaceBehaviorTest : public FoodPlaceTest {};

// The dock starts closed and OnOpened is called by hand. That one call has to create both
// machines, switch on the money stack and the converter's intake, and set the two source
// extractors that waiters are later sent to.
TEST_F(FoodPlaceBehaviorTest, AClosedDockHasNoMachinesUntilItOpens) {
    MakeFoodPlace(false);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(Converter(), nullptr);
    EXPECT_FALSE(stack->gameObject().activeSelf());
    EXPECT_FALSE(converterIntake->gameObject().activeSelf());

    place->OnOpened();
    EXPECT_TRUE(place->IsOpened);
    EXPECT_TRUE(stack->gameObject().activeSelf());
    ASSERT_NE(Bar(), nullptr) << LogText();
    ASSERT_NE(Converter(), nullptr) << LogText();
    // Addresses are compared, so the bar must be a direct child of the food place's own object,
    // not just somewhere below it.
    EXPECT_EQ(&Bar()->transform().parent()->gameObject(), &place->gameObject());
    EXPECT_EQ(Converter()->transform().position(), place->ConverterPosition());
    EXPECT_EQ(Bar()->DishResourceType, ResourceType::Sushi_1);
    EXPECT_EQ(Bar()->dishCost, kDishPrice);
    EXPECT_EQ(Converter()->ingredientResourceType, ResourceType::Fish_1);
    EXPECT_EQ(Converter()->ProductResourceType, ResourceType::Fish_Fillet);
    EXPECT_TRUE(converterIntake->gameObject().activeSelf());
    // The intake is an object apart from the machine, so it has to be moved to the spot that the
    // placed converter names.
    EXPECT_EQ(converterIntake->transform().position(), Converter()->ingredientsExtractorPosition->position());
    EXPECT_EQ(place->ReadyDishSourceExtractor.get(), Bar()->DishExtractor());
    EXPECT_EQ(place->ReadyIngredientsSourceExtractor.get(), Converter()->ProductExtractor());
    ChefBarBehavior* bar = Bar();
    place->OnOpened();
    EXPECT_EQ(Bar(), bar) << "opening again keeps the machines";
}

// One waiter is asked the same questions in three situations. GetSourcePileExtractor does more
// than answer: it also sets the waiter's loop and the resource its storage requires, and the
// target and the limit follow from these. It is therefore asked again after each change to the
// bar.
TEST_F(FoodPlaceBehaviorTest, WaitersFetchFilletsUntilTheBarIsFullOrATableNeedsDishes) {
    BuildNavMesh();
    MakeFoodPlace();
    ChefBarBehavior* bar = Bar();
    ASSERT_NE(bar, nullptr) << LogText();
    SimpleWorkerBehavior* waiter = MakeWaiter({-6, 0, 4}, 4);
    ASSERT_NE(waiter->Storage(), nullptr);
    // The bar stays idle for this test: whatever it holds stays.
    bar->preparationDuration = 1000;

    // Nothing to serve, room in the bar: fillets, as many as fit the stack.
    EXPECT_EQ(place->GetSourcePileExtractor(waiter), place->ReadyIngredientsSourceExtractor.get());
    // First is the run from the converter to the bar, Second the run from the bar to the tables.
    EXPECT_EQ(waiter->CurrentLoop(), WorkerLoop::First);
    EXPECT_EQ(waiter->Storage()->requiredResource, ResourceType::Fish_Fillet);
    EXPECT_EQ(place->GetBestTargetExtractor(waiter), barIntake);
    EXPECT_TRUE(place->HasAvailableExtractor(waiter));
    // The bar has ten places free and the stack holds four, so the stack decides: 4.
    EXPECT_EQ(place->GetTargetRequirementLimit(waiter), 4);

    // The bar's intake full: dishes, one at a time to the first table, even with nobody seated.
    bar->FillInStorage(kPileSize);
    ASSERT_TRUE(barIntake->IsFull());
    // Asked before GetSourcePileExtractor, so the waiter is still on the fillet run. The bar has
    // no room left, yet the limit stays at one instead of dropping to zero.
    EXPECT_EQ(place->GetTargetRequirementLimit(waiter), 1) << "a waiter sent for fillets to a full bar takes one";
    EXPECT_EQ(place->GetSourcePileExtractor(waiter), place->ReadyDishSourceExtractor.get());
    EXPECT_EQ(waiter->CurrentLoop(), WorkerLoop::Second);
    EXPECT_EQ(waiter->Storage()->requiredResource, ResourceType::Sushi_1);
    EXPECT_EQ(place->GetTargetRequirementLimit(waiter), 1);
    // A target and an available target are separate answers: the first table is still named as the
    // place to go, while HasAvailableExtractor says that nobody needs a dish.
    EXPECT_EQ(place->GetBestTargetExtractor(waiter), TableAt(0)->DishesExtractor());
    EXPECT_FALSE(place->HasAvailableExtractor(waiter)) << "no table needs a dish";

    // Room again, a dish ready and a seated customer waiting for two: dishes, two of them.
    bar->IngredientsStorage()->Clear();
    // Only one dish is ready, so the limit of two checked below comes from the customer's order
    // and not from the stock.
    bar->FillOutStorage(1);
    FoodPlaceCustomerBehavior* customer = SpawnCustomer({-3, 0, -7});
    // Eating begins at the seat, before any dish has arrived, so the whole order is still open.
    ASSERT_TRUE(StepUntil([&] { return customer->State == State::Eating; }, 10)) << LogText();
    EXPECT_EQ(place->GetSourcePileExtractor(waiter), place->ReadyDishSourceExtractor.get());
    EXPECT_EQ(waiter->CurrentLoop(), WorkerLoop::Second);
    EXPECT_TRUE(place->HasAvailableExtractor(waiter));
    EXPECT_EQ(place->GetBestTargetExtractor(waiter), customer->Table()->DishesExtractor());
    EXPECT_EQ(place->GetTargetRequirementLimit(waiter), 2);

    EXPECT_EQ(place->GetRandomTurningPoint(), Engine::Vector3(0.0f));
    EXPECT_TRUE(place->IsInsideTurningZone({100, 0, 100}));
}

// Only the next stage of each upgrade counts. An upgrade at its last stage, level 1 for all three
// here, drops out, and the highest remaining price is the answer.
TEST_F(FoodPlaceBehaviorTest, TheMostExpensiveUpgradeOnOfferAndFiftyWhenNothingIs) {
    MakeFoodPlace();
    struct Case {
        int converterLevel, barLevel, waitersLevel, expected;
    } cases[] = {
        {0, 0, 0, 1500},  // the chef bar's 1500 over the converter's 1200 and the waiters' 1000
        {0, 1, 0, 1200},  // the bar bought out: the converter
        {1, 1, 0, 1000},  // only the waiters
        {1, 1, 1, 50},    // nothing left
    };
    for (const Case& c : cases) {
        converterUpgrade->SetUpgradeLevel(c.converterLevel);
        chefBarUpgrade->SetUpgradeLevel(c.barLevel);
        waitersUpgrade->SetUpgradeLevel(c.waitersLevel);
        EXPECT_EQ(place->GetTheMostExpenciveUpgradePrice(), c.expected)
            << c.converterLevel << c.barLevel << c.waitersLevel;
    }
    // The bar's 1500 stage is next again but premium now. The converter is set to level 1 and the
    // waiters are still there from the last row, so nothing else is on offer and the answer is 50.
    chefBarUpgrade->SetUpgradeLevel(0);
    chefBarUpgrade->upgrades[1].isPremium = true;
    converterUpgrade->SetUpgradeLevel(1);
    EXPECT_EQ(place->GetTheMostExpenciveUpgradePrice(), 50) << "a premium stage costs nothing here";
}

TEST_F(FoodPlaceBehaviorTest, AnUpgradedChefBarIsReplacedByTheNextStageKeepingItsFilletsAndDishes) {
    MakeFoodPlace();
    ChefBarBehavior* old = Bar();
    ASSERT_NE(old, nullptr) << LogText();
    // The raw pointer dangles once the old bar is destroyed. The handle reads null then, which
    // both the wait and the last check rely on.
    Engine::Handle<ChefBarBehavior> oldHandle(old);
    old->preparationDuration = 1000;
    old->FillInStorage(3);
    old->FillOutStorage(2);
    Step(0.02);
    // A fillet the chef has picked up is no longer in the intake and not yet a dish. With one in
    // work InCount is 2, and 2 + 1 gives the three put in.
    const int inWork = old->ProcessedResource() || old->FirstProcessedResource() ? 1 : 0;
    const int fillets = old->InCount() + inWork;
    ASSERT_EQ(fillets, 3);

    // The level is set before the event, so that listeners to OnUpgraded already find the new
    // stage.
    chefBarUpgrade->SetUpgradeLevel(1);
    chefBarUpgrade->OnUpgraded.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Bar() && Bar() != oldHandle.get(); }, 5, 0.02)) << LogText();
    ChefBarBehavior* now = Bar();
    // The partial batch is lost; the counts come across.
    EXPECT_EQ(now->OutCount(), 2);
    // The new chef may have picked up a fillet already, so it is added back here too. If the old
    // chef had one in work, 3 - 1 = 2 must arrive, otherwise all three.
    const int nowInWork = now->ProcessedResource() || now->FirstProcessedResource() ? 1 : 0;
    EXPECT_EQ(now->InCount() + nowInWork, fillets - inWork);
    EXPECT_EQ(place->ReadyDishSourceExtractor.get(), now->DishExtractor());
    EXPECT_EQ(barIntake->transform().position(), now->ingredientsExtractorPosition->position());
    Step(0.02);
    EXPECT_EQ(oldHandle.get(), nullptr) << "the old stage's object is destroyed";
}

// While the second table is locked the cap is 1, whatever maximum was given; unlocking it raises
// the cap to the 3 passed to MakeFoodPlace.
TEST_F(FoodPlaceBehaviorTest, OneCustomerAtATimeUntilBothFirstTablesAreOpenThenUpToTheCap) {
    BuildNavMesh();
    MakeFoodPlace(true, 3);
    Step(0.02);
    // No step lies between this call and the count, so the first customer must be there when it
    // returns.
    place->EnableNavMeshComponents();
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 1) << "the first customer comes at once";
    EXPECT_EQ(spawner->CurrentMaxCustomers(), 1);
    // Long enough to show that the cap holds: in the same twelve seconds two more customers come
    // once it is raised.
    StepSeconds(12);
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 1);
    EXPECT_EQ(ActiveCustomers(), 1);

    TableAt(1)->OnObjectUnlocked(LockedByXPItem::FoodPlaceTable_L1_D3_N2);
    EXPECT_EQ(spawner->CurrentMaxCustomers(), 3);
    StepSeconds(12);
    EXPECT_EQ(spawner->ActiveFoodCustomers(), 3);
    EXPECT_EQ(ActiveCustomers(), 3);
    int waiting = 0;
    // The cast gives null for an empty handle as well as for another type, so both are skipped.
    for (const auto& h : spawner->customersList)
        if (auto* c = dynamic_cast<FoodPlaceCustomerBehavior*>(h.get()); c && c->State == State::WaitingForEmptyTable) ++waiting;
    EXPECT_EQ(waiting, 1) << "two tables taken, the third customer waits";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
