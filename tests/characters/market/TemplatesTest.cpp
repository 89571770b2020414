/*
 * Instantiates the market's templates by name and checks that they are wired and laid out as the
 * behaviours need. The first tests inspect references, places and capacities straight after
 * creation; the later ones run the animations and the cutting table's queue. Tests that take goods
 * from ResourceManager call MakeMarket first. Most end by requiring an error-free log, which also
 * catches problems reported while a template is built.
 */
#include "characters/market/BoxAnimHandler.h"
#include "characters/market/BoxResourceBehavior.h"
#include "characters/market/CachierAnimHandler.h"
#include "engine/scene/Instantiate.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"
#include "tests/characters/market/MarketFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

class MarketTemplates : public MarketTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns one. A failed template therefore comes back as null, and the caller
    // has to check it before use.
    Engine::GameObject* Make(const char* name) {
        Engine::GameObject* go = Engine::Instantiate(Engine::TemplateRef(name));
        EXPECT_NE(go, nullptr) << name << "\n" << LogText();
        return go;
    }
};

TEST_F(MarketTemplates, TheStallStagesAreComplete) {
    for (const char* name : {"MarketStall_1", "MarketStall_2", "MarketStall_3"}) {
        // Names the template in each failure message of this round of the loop.
        SCOPED_TRACE(name);
        Engine::GameObject* go = Make(name);
        ASSERT_NE(go, nullptr);
        auto* stall = go->GetComponent<StallBehavior>();
        ASSERT_NE(stall, nullptr);
        EXPECT_TRUE(stall->storage && stall->visuals && stall->stallHolder && stall->marketCustomerExtractor &&
                    stall->extractorPosition && stall->upgradePosition && stall->lockedByXPIndicator && stall->spawnParticle);
        EXPECT_EQ(stall->customerPositions.size(), 3u);
        // A customer waits at its place while the extractor serves whoever is inside its zone, so
        // a place outside the zone would leave the customer without goods.
        for (const auto& p : stall->customerPositions)
            EXPECT_TRUE(stall->marketCustomerExtractor->IsPointInside(p.CustomerPosition()));
        EXPECT_GT(stall->StorageCapacity(), 10);
        // The customer zone must draw from the same storage that the stall fills, or goods on sale
        // would never reach a customer.
        EXPECT_EQ(stall->marketCustomerExtractor->sourceStorage.get(), stall->storage.get());
        EXPECT_GE(stall->customersStorageHeight.firstValue, 1);
    }
    EXPECT_GT(Make("MarketStall_3")->GetComponent<StallBehavior>()->StorageCapacity(),
              Make("MarketStall_2")->GetComponent<StallBehavior>()->StorageCapacity());
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(MarketTemplates, TheCustomerAndTheCounterAreComplete) {
    Engine::GameObject* go = Make("MarketCustomer");
    ASSERT_NE(go, nullptr);
    auto* c = go->GetComponent<MarketCustomerBehavior>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->animator && c->graphicsTransform && c->agent && c->storage && c->trigger && c->defaultData && c->boxData);
    EXPECT_EQ(c->storage->GetEntityType(), static_cast<EntityType>(8));
    EXPECT_TRUE(c->storage->isCustomHeight);

    Engine::GameObject* counterObject = Make("MarketCounter");
    ASSERT_NE(counterObject, nullptr);
    auto* realCounter = counterObject->GetComponent<MarketCounterBehavior>();
    ASSERT_NE(realCounter, nullptr);
    ASSERT_TRUE(realCounter->packer && realCounter->counterAnimator && realCounter->counterPoint);
    // The link runs both ways: the counter refers to its packer and the packer back to this same
    // counter.
    EXPECT_EQ(realCounter->packer->Counter(), realCounter);
    ASSERT_TRUE(realCounter->packer->extractor && realCounter->packer->packPoint);
    ASSERT_EQ(realCounter->packer->extractor->destinationStorages.size(), 1u);
    // The packer is itself the storage that its extractor delivers into.
    EXPECT_EQ(realCounter->packer->extractor->destinationStorages[0].get(), realCounter->packer.get());
    // The first flights must outlast the packing zone's first gap of 0.2 s.
    const Vector3 carried = realCounter->CounterPosition() + Vector3(0, 0.9f, 0.45f);
    // The start point is 0.9 up and 0.45 along z from the counter position. Covering 2 m in 0.2 s
    // takes 10 m/s, so a slower flight lasts longer than the gap.
    EXPECT_GE(glm::distance(carried, realCounter->packer->packPoint->position()), 2.0f);
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

TEST_F(MarketTemplates, TheBoxClosesWithItsAnimationAndTheCashierPuffsAfterwards) {
    MakeMarket();
    auto* box = ResourceManager::GetResource(ResourceType::Box)->GetComponent<BoxResourceBehavior>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetComponent<BoxAnimHandler>(), nullptr);
    int closed = 0;
    box->OnBoxClosed.Add([&] { ++closed; });
    box->CloseBox();
    // Asking the box to close does not raise the event at once; it comes with the animation,
    // between 0.2 and 0.4 seconds after the call.
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    StepSeconds(1);
    // A further second shows that the event is raised once per closing and not repeated.
    EXPECT_EQ(closed, 1);
    // Switches the box off so that it does not stay active during the cashier's half of the test.
    box->gameObject().SetActive(false);

    Engine::GameObject* counterObject = Make("MarketCounter");
    auto* poof = counterObject->GetComponentInChildren<CachierAnimHandler>()->poof.get();
    ASSERT_NE(poof, nullptr);
    counterObject->GetComponent<MarketCounterBehavior>()->counterAnimator->SetTrigger("Work");
    // The puff is not tied to the trigger itself; it follows during the next 0.4 seconds of the
    // animation.
    EXPECT_FALSE(poof->isPlaying());
    StepSeconds(0.4);
    EXPECT_TRUE(poof->isPlaying());
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

// The cutting table's queue is one column along the table with the knife's board at its front:
// the front fish goes to the knife and those behind slide up one place each.
TEST_F(MarketTemplates, TheCuttingTablesQueueSlidesItsFishTowardsTheKnife) {
    MakeMarket();
    Engine::GameObject* go = Make("MarketConverter_1");
    ASSERT_NE(go, nullptr);
    ResourcePileChaoticQueueBehavior* queue = go->GetComponent<ConverterBehavior>()->inStorage.get();
    ASSERT_NE(queue, nullptr);
    ASSERT_GE(queue->Capacity(), 8);
    std::vector<ResourceBehavior*> fish = ResourceManager::GetResources(ResourceType::Fish_1, 3);
    ASSERT_EQ(fish.size(), 3u);
    ASSERT_TRUE(queue->StoreInstant(fish));
    const float knife = go->transform().Find("Cutting Point")->position().x;
    std::vector<Vector3> before;
    for (ResourceBehavior* f : fish) {
        const Vector3 p = f->transform().position();
        // Smaller x is further left, so the whole queue must lie below the knife's x.
        EXPECT_LT(p.x, knife) << "the queue lies on the table's left end";
        EXPECT_NEAR(p.y, 0.9f, 0.05f) << "on the table top";
        before.push_back(p);
    }
    EXPECT_GT(before[0].x, before[1].x) << "the first fish stored lies nearest the knife";

    // Top means the front of the queue: the first fish stored is the first to leave.
    EXPECT_EQ(queue->WithdrawFromTop(), fish[0]);
    // Each fish is compared with the old place of the one before it: fish 1 with before[0], fish 2
    // with before[1]. No frame is stepped in between, so the places are expected to change within
    // the withdrawal itself.
    for (int i = 1; i < 3; ++i) {
        const Vector3 p = fish[static_cast<std::size_t>(i)]->transform().position();
        EXPECT_NEAR(p.x, before[static_cast<std::size_t>(i - 1)].x, 1e-4f) << "fish " << i << " took the place ahead";
        EXPECT_NEAR(p.y, before[static_cast<std::size_t>(i - 1)].y, 1e-4f);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << LogText();
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
