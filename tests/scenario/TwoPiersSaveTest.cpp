// The save of Level_1 with its first two piers open and their crews hired: the game writes it
// from a fresh start, and the copy kept in the repository starts the game there.
#include <cmath>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "framework/save/SaveController.h"
#include "port/level/PierBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "tests/scenario/TwoPiersPlay.h"

namespace Orvane::Kelporia::Testing {
namespace {

using TwoPiersSaveTest = TwoPiersPlay;

// Played from a fresh start: the first dock's crew is hired, experience reaches the level that
// opens the market pier, whose crew is hired in turn, and the game saves. The repository's save
// is written the same way (scripts/write-fixture two-piers).
TEST_F(TwoPiersSaveTest, AFreshGameOpensTheMarketPierAtItsLevelAndSavesBothPiersWithTheirCrews) {
    PlayAFreshGameToTwoPiers();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SaveController::ForceSave());
    ASSERT_TRUE(std::filesystem::exists(temp.path() / "save"));
    EXPECT_EQ(Errors(), "");
}

// The repository's save: both piers open with their ships in, each crew at work, the market's
// raw-fish stall standing and the third pier still closed.
TEST_F(TwoPiersSaveTest, TheKeptSaveStartsTheGameWithBothPiersOpenAndTheirCrewsAtWork) {
    ASSERT_TRUE(std::filesystem::exists(TwoPiersSaveFolder() / "save"));
    UseSave(TwoPiersSaveFolder());
    ASSERT_TRUE(StartGame()) << Errors();
    PierBehavior* first = Pier(0);
    PierBehavior* second = Pier(1);
    PierBehavior* third = Pier(2);
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->IsOpened());
    EXPECT_TRUE(second->IsOpened());
    EXPECT_FALSE(third->IsOpened());
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    for (PierBehavior* pier : {first, second}) {
        ASSERT_NE(pier->WorkersUpgrade(), nullptr) << pier->gameObject().name();
        EXPECT_GE(pier->WorkersUpgrade()->UpgradeLevel(), 1) << pier->gameObject().name();
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            return ShipDocked(first) && ShipDocked(second) && Working(first->GetWorkersManager()) >= 1 &&
                   Working(second->GetWorkersManager()) >= 1;
        },
        30))
        << Errors();
    auto* marketPier = dynamic_cast<MarketPierBehavior*>(second);
    ASSERT_NE(marketPier, nullptr);
    MarketPlaceBehavior* market = marketPier->Marketplace();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->IsDockOpened);
    ASSERT_FALSE(market->stalls.empty());
    EXPECT_NE(market->stalls[0].Stall.get(), nullptr);
    EXPECT_EQ(Errors(), "");
}

// Every place of a docked ship's pick-up zone that a worker is sent to lies on the mesh that the
// jetty is part of, inside the zone: none snaps onto the ship's own deck, which no path reaches.
TEST_F(TwoPiersSaveTest, EveryPointOfAShipsPickUpZoneIsReachedFromTheQuayInsideTheZone) {
    UseSave(TwoPiersSaveFolder());
    ASSERT_TRUE(StartGame()) << Errors();
    auto& navigation = world->service<Engine::NavMeshSystem>();
    for (int index : {0, 1}) {
        PierBehavior* pier = Pier(index);
        ASSERT_TRUE(StepUntil([&] { return ShipDocked(pier) && pier->PileExtractor(); }, 30)) << index;
        const ResourcePileExtractorBehavior* zone = pier->PileExtractor();
        const Engine::BoxCollider* box = zone->trigger.get();
        ASSERT_NE(box, nullptr);
        const Engine::Vector3 centre = zone->transform().position();
        const Engine::Vector3 half = box->size() * 0.5f;
        const Engine::Vector3 quay = pier->transform().position();
        for (int i = 0; i < 200; ++i) {
            const Engine::Vector3 point = zone->GetRandomPosition();
            Engine::NavMeshHit hit;
            ASSERT_TRUE(navigation.SamplePosition(point, hit, 5, -1)) << index;
            EXPECT_LE(std::abs(hit.position.x - centre.x), half.x + 0.01f) << index << ": " << point.x << ", " << point.z;
            EXPECT_LE(std::abs(hit.position.z - centre.z), half.z + 0.01f) << index << ": " << point.x << ", " << point.z;
            const std::vector<Engine::Vector3> path = navigation.CalculatePath(quay, hit.position, -1);
            ASSERT_FALSE(path.empty()) << index;
            EXPECT_LT(glm::distance(path.back(), hit.position), 0.3f) << index << ": " << point.x << ", " << point.z;
        }
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
