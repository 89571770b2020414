/*
 * Checks single docks on the real level: how they open, what they sell, and how their zones, crew
 * and upgrade prices are found. PierTest loads the level before each test and keeps the seaport,
 * whose list starts with an open dock followed by two closed ones. Opening runs in two stages:
 * some parts react within the call, while the ship, the crew and the walkable jetty come after
 * OPEN_DELAY. Tests therefore check once before stepping the world and again after it. One fixture
 * removes the upgrades first, to show that a level still loads without them.
 */
#include <gtest/gtest.h>

#include "characters/foodplace/FoodPlaceBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/ShipUpgrade.h"
#include "progression/experience/ExperienceController.h"
#include "resources/items/ResourceData.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/storage/ResourcePileData.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST(PierProducts, EachFishHasItsConvertedKindAndDish) {
    struct Case {
        ResourceType base, converted, dish;
    };
    // The last row is a type that is not one of the three fish: Box gets the same results as
    // Fish_3, so both functions give an answer for it instead of failing.
    for (const Case& c : {Case{ResourceType::Fish_1, ResourceType::Fish_1_Dead, ResourceType::Sushi_1},
                          Case{ResourceType::Fish_2, ResourceType::Fish_2_Dead, ResourceType::Sushi_2},
                          Case{ResourceType::Fish_3, ResourceType::Fish_3_Dead, ResourceType::Sushi_3},
                          Case{ResourceType::Box, ResourceType::Fish_3_Dead, ResourceType::Sushi_3}}) {
        SCOPED_TRACE(ResourceTypeName(c.base));
        EXPECT_EQ(MarketPierBehavior::GetCorrespondingConvertedResource(c.base), c.converted);
        EXPECT_EQ(FoodPlacePierBehavior::GetCorrespondingDishResource(c.base), c.dish);
    }
}

// A registry without the docks' upgrades: every dock says so and stays closed; the level loads.
class PierWithoutUpgradesTest : public LevelTest {};

TEST_F(PierWithoutUpgradesTest, ADockWhoseUpgradesTheRegistryLacksStaysClosed) {
    // The fixture has already set up the upgrades, so they are taken away again before the load,
    // when the docks look for theirs.
    UpgradesController::Reset();
    AnalyticsController::Reset();
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    controller->Initialise();
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 5));
    SeaportBehavior* seaport = LevelController::Seaport();
    for (const auto& pier : seaport->piers) {
        // Even the first dock, open in a normal level, has to stay closed here, and without a
        // ship.
        EXPECT_FALSE(pier->IsActive()) << pier->gameObject().name();
        EXPECT_FALSE(pier->Ship());
        EXPECT_TRUE(log.Contains("[Pier]: '" + pier->gameObject().name() + "' stays closed"));
    }
    // A boat upgrade event for a dock without a ship only reports the checkpoint.
    const std::size_t queued = AnalyticsController::queuedEventsCount();
    // There is no ship to update, so this call must get by without one and still add exactly one
    // event to the queue.
    seaport->piers[0]->OnShipUpgraded();
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), queued + 1);
}

class PierTest : public LevelTest {
protected:
    void SetUp() override {
        // This is done in SetUp and not in a constructor because ASSERT_TRUE needs a function it
        // can return from. After a fatal failure here the test body does not run, so tests can
        // rely on a loaded level.
        LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
        ASSERT_TRUE(LoadLevel(controller));
        seaport = LevelController::Seaport();
    }
    SeaportBehavior* seaport = nullptr;
};

TEST_F(PierTest, AClosedDockOpensBehindItsGateAndGetsItsShip3Point6SecondsLater) {
    // The cast also checks that the level uses the market class for its second dock; another class
    // would give null and end the test.
    auto* pier = dynamic_cast<MarketPierBehavior*>(seaport->piers[1].get());
    ASSERT_TRUE(pier);
    EXPECT_FALSE(pier->IsActive());
    EXPECT_FALSE(pier->Ship());
    ASSERT_FALSE(pier->navigationColliders.empty());
    EXPECT_FALSE(pier->navigationColliders[0]->enabled()) << "a closed jetty is not walkable";

    ExperienceController::SetCurrentLevel(2);
    // The unlock starts the opening but leaves the dock inactive; the state right after the call
    // is checked before any time passes.
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_FALSE(pier->IsActive());
    // Stops 0.2 seconds short of the delay. The step of 0.3 seconds further down then ends 0.1
    // seconds past it, so the two checks enclose the moment of opening.
    StepSeconds(PierBehavior::OPEN_DELAY - 0.2);
    EXPECT_FALSE(pier->Ship()) << "the ship comes after the gate";
    EXPECT_FALSE(pier->navigationColliders[0]->enabled());

    StepSeconds(0.3);
    EXPECT_TRUE(pier->IsActive());
    ASSERT_TRUE(pier->Ship());
    EXPECT_TRUE(pier->navigationColliders[0]->enabled());
    EXPECT_TRUE(pier->MoneyPile()->gameObject().activeSelf());
    // The market brings the first fish until its second boat part.
    EXPECT_EQ(pier->BaseResourceType(), ResourceType::Fish_1);
    EXPECT_EQ(pier->Ship()->Resource(), ResourceType::Fish_1);
    // The dock hands out the extractor of its ship's pile, so whoever takes fish through the dock
    // takes it from the ship.
    EXPECT_EQ(pier->PileExtractor(), pier->Ship()->PileComplex()->Extractor());
    // The ship docks full and is ready once the mesh knows its deck.
    EXPECT_TRUE(StepUntil([&] { return pier->Ship()->IsAvailable() && !pier->Ship()->IsEmpty(); }, 5));
}

// A closed dock stands behind its gate with its closed sign and the barriers; the opening plays
// the gate at once and takes the sign, and the barriers with it, away with the ship.
TEST_F(PierTest, EveryDockHasItsGateAndAClosedOneItsSignAndBarriersUntilItOpens) {
    for (const auto& handle : seaport->piers) {
        PierBehavior* pier = handle.get();
        SCOPED_TRACE(pier->gameObject().name());
        ASSERT_TRUE(pier->GateAnimation());
        ASSERT_TRUE(pier->ClosedSign());
        ASSERT_TRUE(pier->barriersObject);
        // One rule serves all docks: the sign and the barriers are visible exactly when the dock
        // is closed. The first dock tests the open side, the other two the closed one.
        EXPECT_EQ(pier->ClosedSign()->gameObject().activeInHierarchy(), !pier->IsOpened());
        EXPECT_EQ(pier->barriersObject->activeInHierarchy(), !pier->IsOpened());
    }
    PierBehavior* third = seaport->piers[2].get();
    ExperienceController::SetCurrentLevel(3);
    // Opens this dock directly, without the seaport, so the dock before it can stay closed.
    third->SimpleOpen();
    EXPECT_TRUE(third->GateAnimation()->IsPlaying("Gate Open"));
    StepSeconds(PierBehavior::OPEN_DELAY + 0.1);
    EXPECT_TRUE(third->ClosedSign()->gameObject().activeSelf()) << "the sign shrinks first";
    // The sign is still there 0.1 seconds after the delay and has to be gone at 0.7 seconds, which
    // leaves time for its shrinking.
    StepSeconds(0.6);
    EXPECT_FALSE(third->ClosedSign()->gameObject().activeSelf());
    EXPECT_FALSE(third->barriersObject->activeInHierarchy());
}

// The food-place dock has a crew of its own, hired in its zone, and a boat zone; the crew's
// object comes on with the dock.
TEST_F(PierTest, TheFoodPlaceDockHasItsOwnCrewAndZones) {
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(seaport->piers[2].get());
    ASSERT_TRUE(pier);
    ASSERT_TRUE(pier->GetWorkersManager());
    ASSERT_TRUE(pier->WorkersUpgradePoint());
    ASSERT_TRUE(pier->ShipUpgradePoint());
    EXPECT_EQ(pier->WorkersUpgradePoint()->UpgradeType(), UpgradeType::PierWorkers_L1_D3_N1);
    EXPECT_EQ(pier->ShipUpgradePoint()->UpgradeType(), UpgradeType::Boat_L1_D3_N1);
    // Only the object's own switch is read here; after the opening the whole hierarchy has to be
    // active, which also covers its parents.
    EXPECT_FALSE(pier->GetWorkersManager()->gameObject().activeSelf()) << "off while the dock is closed";
    EXPECT_EQ(pier->workersWaitingPoints.size(), 3u);
    pier->SimpleOpen();
    StepSeconds(PierBehavior::OPEN_DELAY + 0.1);
    EXPECT_TRUE(pier->GetWorkersManager()->gameObject().activeInHierarchy());
    // The crew has to use the same upgrade as the zone that hires it, or buying in the zone would
    // not reach this crew.
    EXPECT_EQ(pier->GetWorkersManager()->upgradeType, UpgradeType::PierWorkers_L1_D3_N1);
}

TEST_F(PierTest, TheFoodPlaceOpensWithItsDockAndTakesTheDishOfTheFish) {
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(seaport->piers[2].get());
    ASSERT_TRUE(pier);
    FoodPlaceBehavior* place = pier->GetFoodPlaceBehavior();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->DockNumber(), 3);
    EXPECT_FALSE(place->IsOpened);
    // The expected dish is worked out from the dock's own fish, so the check holds whichever fish
    // the level gives this dock.
    EXPECT_EQ(place->DishType(), FoodPlacePierBehavior::GetCorrespondingDishResource(pier->BaseResourceType()));
    pier->SimpleOpen();
    // No time is stepped after SimpleOpen: the food place and its money pile open within the call
    // and do not wait for the gate as the ship does.
    EXPECT_TRUE(place->IsOpened);
    EXPECT_TRUE(place->MoneyPile()->gameObject().activeSelf());
}

TEST_F(PierTest, ANewFishReachesTheShipAndTheDish) {
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(seaport->piers[2].get());
    ASSERT_TRUE(pier);
    pier->SimpleOpen();
    StepSeconds(PierBehavior::OPEN_DELAY + 0.1);
    ASSERT_TRUE(pier->Ship());
    const ResourceType old = pier->BaseResourceType();
    // Picks a fish that differs from the current one, so the change is a real one whatever the
    // level sets. With Fish_1 it takes Fish_2, otherwise Fish_1.
    const ResourceType next = old == ResourceType::Fish_1 ? ResourceType::Fish_2 : ResourceType::Fish_1;
    pier->OnBasicResourceChanged(next);
    EXPECT_EQ(pier->BaseResourceType(), next);
    EXPECT_EQ(pier->PrevResourceType(), old);
    EXPECT_EQ(pier->Ship()->Resource(), next);
    EXPECT_EQ(pier->GetFoodPlaceBehavior()->DishType(), FoodPlacePierBehavior::GetCorrespondingDishResource(next));
    pier->OnBasicResourceChanged(next);  // the same fish again changes nothing
    // If the repeated call were handled as a change, the previous type would now equal the current
    // one and the old fish would be lost.
    EXPECT_EQ(pier->PrevResourceType(), old);
}

// The player carries the old fish and two kinds made from it; the new fish relates only one kind.
TEST_F(PierTest, AFishChangeTurnsWhatThePlayerCarriesAtTheSharedPositionsOnly) {
    world->SuspendActivation();
    Engine::GameObject* carried = Create("Carried", &player->transform());
    // The storage is given its pile data while activation is suspended, so it does not wake
    // without it. The player gets the storage afterwards, and two frames let it settle before
    // items go in.
    auto* stack = carried->AddComponent<SimpleEntityStorageBehavior>();
    auto data = std::make_shared<ResourcePileData>();
    data->dimensions = {1, 6, 1};
    data->resourceDimensions = {1, 1, 1};
    data->isOrderly = true;
    data->speed = 5;
    stack->data = data;
    world->ResumeActivation();
    world->ActivateBuilt({carried});
    player->storage = stack;
    StepFrames(2);

    PierBehavior* pier = seaport->piers[0].get();
    // Kinds are matched by their position in the two lists: Fish_1_Dead and Fish_2_Dead are both
    // first. Sushi_1 is second in the old list, and the new list has no second entry.
    pier->resourceRelations = {{ResourceType::Fish_1, {ResourceType::Fish_1_Dead, ResourceType::Sushi_1}},
                               {ResourceType::Fish_2, {ResourceType::Fish_2_Dead}}};
    ASSERT_EQ(pier->BaseResourceType(), ResourceType::Fish_1);
    for (ResourceType kind : {ResourceType::Fish_1, ResourceType::Fish_1_Dead, ResourceType::Sushi_1}) {
        ResourceBehavior* item = ResourceManager::GetResource(kind);
        ASSERT_TRUE(item) << ResourceTypeName(kind);
        ASSERT_TRUE(stack->StoreInstant(item));
    }
    // Of the three carried items the fish becomes Fish_2 and Fish_1_Dead becomes Fish_2_Dead,
    // while Sushi_1 stays. The total remains 3, so items are exchanged and neither lost nor added.
    pier->OnBasicResourceChanged(ResourceType::Fish_2);
    EXPECT_EQ(stack->CountType(ResourceType::Fish_2), 1);
    EXPECT_EQ(stack->CountType(ResourceType::Fish_2_Dead), 1);
    EXPECT_EQ(stack->CountType(ResourceType::Fish_1), 0);
    EXPECT_EQ(stack->CountType(ResourceType::Sushi_1), 1) << "no counterpart in the new fish's list";
    EXPECT_EQ(stack->Count(), 3);
    EXPECT_EQ(pier->Ship()->Resource(), ResourceType::Fish_2);
}

// The seaport's nearest zone is the nearest of what each pier offers as its own nearest.
TEST_F(PierTest, TheSeaportsNearestPurchaseZoneIsTheNearestOfEveryDocksZones) {
    for (const auto& handle : seaport->piers)
        for (UpgradePurchaseZoneBehavior* zone : {static_cast<UpgradePurchaseZoneBehavior*>(handle->ShipUpgradePoint()),
                                                   handle->WorkersUpgradePoint()}) {
            ASSERT_TRUE(zone) << handle->gameObject().name();
            // The player is put 0.2 units beside each zone in turn, so each boat and crew zone has
            // to win once. A search that skipped a dock or one kind of zone would fail here.
            player->transform().SetPosition(zone->transform().position() + Engine::Vector3(0.2f, 0, 0));
            EXPECT_EQ(seaport->GetClosestUpgradePoint(), zone) << UpgradeTypeName(zone->UpgradeType());
        }
}

TEST_F(PierTest, TheMostExpensiveOfferIsTheCrewsOnlyWhenDearerAndNeverNothing) {
    PierBehavior* pier = seaport->piers[0].get();
    ShipUpgrade* boat = pier->GetShipUpgrade();
    PierWorkersUpdate* crew = pier->WorkersUpgrade();
    ASSERT_TRUE(boat && crew);
    struct Case {
        int boatPrice, crewPrice;
        bool premium;
        int expected;
    };
    // A crew price of 300 beats a boat at 200, and equal prices give 200. With both prices at 0,
    // or both offers premium, nothing counts and the result is 50.
    for (const Case& c : {Case{200, 300, false, 300}, Case{200, 200, false, 200}, Case{0, 0, false, 50}, Case{400, 900, true, 50}}) {
        SCOPED_TRACE(c.expected);
        ASSERT_TRUE(boat->NextStage() && crew->NextStage());
        // The prices are written into the next stages themselves. Each round sets both prices and
        // both premium flags, so nothing carries over from the round before.
        boat->NextStage()->price = c.boatPrice;
        boat->NextStage()->isPremium = c.premium;
        crew->NextStage()->price = c.crewPrice;
        crew->NextStage()->isPremium = c.premium;
        // Naming the class in the call picks the base version, even where the dock's own class
        // overrides it.
        EXPECT_EQ(pier->PierBehavior::GetTheMostExpenciveUpgradePrice(), c.expected);  // the dock's own two zones
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
