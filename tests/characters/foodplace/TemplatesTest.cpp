// The game's own chef, table and customer templates load whole and fit together.
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Instantiate.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/characters/foodplace/FoodPlaceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Each test creates a template through Make, fetches its behaviour and checks the references and
// numbers that the running food place depends on. ExpectShared covers what the fish chef and the
// sushi bar have in common, and the tests add what is special to each. No food place is built and
// no time is stepped, so objects are judged as they are right after creation. The error log must
// be empty at the end, which catches loading faults that leave no empty reference.
class FoodPlaceTemplates : public FoodPlaceTest {
protected:
    // A function that returns a value cannot use ASSERT, so a missing template is recorded here
    // and the null is handed on; callers stop on it with their own ASSERT_NE.
    Engine::GameObject* Make(const char* name) {
        Engine::GameObject* go = Engine::Instantiate(Engine::TemplateRef(name));
        EXPECT_NE(go, nullptr) << name << "\n" << LogText();
        return go;
    }

    static void ExpectShared(const ChefWorkplaceBehavior& chef) {
        EXPECT_TRUE(chef.convertingPoint && chef.chiefAnimator && chef.ingredientsExtractorPosition && chef.ingredientsStorage &&
                    chef.progressCanvas && chef.progressCanvasGroup && chef.progressFillbar && chef.ingredientsIndicator);
        // Zero fails for speed and duration, while a conversion rate of exactly 1 passes. The
        // intake must hold at least 5, since 4 is not above the bound.
        EXPECT_GT(chef.speed, 0);
        EXPECT_GT(chef.preparationDuration, 0);
        EXPECT_GE(chef.conversionRate, 1);
        EXPECT_GT(chef.InMaxCount(), 4);
        // The progress display starts invisible, as a fresh chef has nothing in work.
        EXPECT_FLOAT_EQ(chef.progressCanvasGroup->alpha(), 0.0f);
    }
};

TEST_F(FoodPlaceTemplates, TheConverterStagesAreCompleteAndGetFaster) {
    // Far above any stage's duration, so the first one passes and each later stage has to beat the
    // one before it; an equal duration fails.
    float last = 1e9f;
    for (const char* name : {"ChefConverter_1", "ChefConverter_2", "ChefConverter_3"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* go = Make(name);
        ASSERT_NE(go, nullptr);
        auto* c = go->GetComponent<ChefConverterBehavior>();
        ASSERT_NE(c, nullptr);
        ExpectShared(*c);
        ASSERT_TRUE(c->knifeHitParticle && c->productStorage && c->productExtractor && c->productsFullIndicator.indicatorCanvas);
        // The cast gives null for any other kind of zone, and the assertion stops the test before
        // the zone is used.
        auto* zone = dynamic_cast<ResourcePileExtractorBehavior*>(c->ProductExtractor());
        ASSERT_NE(zone, nullptr) << "waiters find fillets only at a pile zone";
        // The zone must take from the very storage the chef fills, or finished fillets could not
        // be fetched.
        EXPECT_EQ(zone->sourceStorage.get(), c->productStorage.get());
        EXPECT_TRUE(c->knifeHitParticle->isPlaying()) << "the knife never keeps a fish waiting for ever";
        EXPECT_LT(c->preparationDuration, last);
        last = c->preparationDuration;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(FoodPlaceTemplates, TheBarStagesCarryAtLeastTwoTablesWithSeatsAndTheTableLock) {
    for (const char* name : {"ChefBar_1", "ChefBar_2", "ChefBar_3"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* go = Make(name);
        ASSERT_NE(go, nullptr);
        auto* bar = go->GetComponent<ChefBarBehavior>();
        ASSERT_NE(bar, nullptr);
        ExpectShared(*bar);
        ASSERT_TRUE(bar->dishesStorage && bar->dishExtractor && bar->dishesFullIndicator.indicatorCanvas);
        auto* zone = dynamic_cast<ResourcePileExtractorBehavior*>(bar->DishExtractor());
        ASSERT_NE(zone, nullptr) << "waiters find dishes only at a pile zone";
        EXPECT_EQ(zone->sourceStorage.get(), bar->dishesStorage.get());
        // The order size is a range with both ends included, so equal ends are allowed and give
        // orders of one fixed size.
        EXPECT_GE(bar->clientOrderSize.firstValue, 1);
        EXPECT_LE(bar->clientOrderSize.firstValue, bar->clientOrderSize.secondValue);
        ASSERT_GE(bar->tables.size(), 2u);
        // The first table has no lock, so a new bar can seat somebody at any level; the second
        // must name the item whose unlocking opens it.
        EXPECT_EQ(bar->tables[0]->lockedByXpItem, LockedByXPItem::None);
        EXPECT_EQ(bar->tables[1]->lockedByXpItem, LockedByXPItem::FoodPlaceTable_L1_D3_N2);
        for (const auto& t : bar->tables) {
            ASSERT_TRUE(t && t->dishesExtractor && t->dishesStorage && t->lockedByXPIndicator && t->visuals);
            // Without this check a table with no seats would pass, because the loop below would
            // have nothing to test.
            ASSERT_FALSE(t->customerPositions.empty());
            for (const auto& seat : t->customerPositions) EXPECT_TRUE(seat.customerPosition && seat.dishPosition && seat.chair);
            // A table must hold the largest order at once: with orders of up to 3, a capacity of 2
            // would fail.
            EXPECT_GE(t->DishesStorage()->Capacity(), bar->clientOrderSize.secondValue);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(FoodPlaceTemplates, TheCustomerIsComplete) {
    Engine::GameObject* go = Make("FoodPlaceCustomer");
    ASSERT_NE(go, nullptr);
    auto* c = go->GetComponent<FoodPlaceCustomerBehavior>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->animator && c->graphicsTransform && c->agent && c->storage && c->trigger && c->indicator && c->navmeshObstacle);
    // Agent and obstacle sit on the same customer. The obstacle starts disabled, because an
    // enabled one would block the ground the agent has to walk from.
    EXPECT_FALSE(c->navmeshObstacle->enabled());
    EXPECT_GT(c->dishConsumptionTime, 0);
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
