/*
 * Checks the treasure chest that rides on a docked ship: it stays shut while cargo is aboard,
 * opens once the pile is empty, and is left alone by a new arrival while the console switch is
 * off. The fixture lets the ship dock and fill its pile, then initializes it a second time with a
 * spawn chance of 1, so each test begins with a chest on deck. The spawn time and the switch are
 * static state, so SetUp sets both afresh.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SaveController.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "progression/offers/TreasureChestBehaviour.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/piles/ChaoticPileAbstract.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Level_1 with a fresh save, offers allowed, and a "Treasure Chest" pool of chests with a
// trigger; the first dock's ship brings a chest at every arrival out of the cooldown.
class ShipTreasureTest : public LevelTest {
protected:
    void SetUp() override {
        // Far enough in the past that no cooldown can still be running, whatever an earlier test
        // left here.
        ShipBehavior::lastTreasureSpawnTime = std::numeric_limits<float>::lowest();
        VantorConsoleController::enableRV = true;
        LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
        ASSERT_TRUE(LoadLevel(controller));
        pier = LevelController::Seaport()->piers[0].get();
        ship = pier->Ship();
        ASSERT_TRUE(ship);
        ASSERT_TRUE(StepUntil([&] { return ship->IsAvailable() && Pile()->IsFull(); }, 5));
        // One past the threshold, so the play time qualifies whether or not the limit itself
        // counts.
        SaveController::globalSave()->gameTime = LevelController::RV_GAME_TIME + 1;
        Engine::GameObject* chestTemplate = Create("Chest");
        chestTemplate->SetActive(false);
        auto* box = chestTemplate->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* chest = chestTemplate->AddComponent<TreasureChestBehaviour>();
        chest->colliderRef = box;
        // The pool has to exist before the Initialize call below, which is what brings the chest
        // aboard.
        PoolManager::AddPool(PoolSettings("Treasure Chest", ObjectTemplate(chestTemplate), 1, true));
        always.treasureSpawnChance = 1.0f;
        ship->Initialize(pier, ResourceType::Fish_1, always);
    }
    void TearDown() override { VantorConsoleController::enableRV = true; }

    ChaoticPileAbstract* Pile() const { return ship->PileComplex()->Pile(); }
    // Null when no treasure is aboard. It asks the ship on each call, so it follows the current
    // chest.
    TreasureChestBehaviour* Chest() const {
        Engine::GameObject* go = ship->Treasure();
        return go ? go->GetComponent<TreasureChestBehaviour>() : nullptr;
    }

    PierBehavior* pier = nullptr;
    ShipBehavior* ship = nullptr;
    TreasureSettings always;
};

TEST_F(ShipTreasureTest, AChestArrivesClosedAndOpensOnceTheCargoIsOut) {
    TreasureChestBehaviour* chest = Chest();
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->colliderRef->enabled()) << "closed while the cargo is aboard";
    while (ResourceBehavior* item = Pile()->WithdrawFromTop()) item->gameObject().SetActive(false);
    EXPECT_TRUE(chest->IsActivated());
    EXPECT_TRUE(chest->colliderRef->enabled());
}

TEST_F(ShipTreasureTest, WithTheConsoleSwitchOffAnArrivalLeavesTheChestOnDeck) {
    TreasureChestBehaviour* chest = Chest();
    ASSERT_TRUE(chest);
    VantorConsoleController::enableRV = false;
    // Clears any cooldown the chest from SetUp started, so that it cannot be the reason why no
    // other chest arrives.
    ShipBehavior::lastTreasureSpawnTime = std::numeric_limits<float>::lowest();
    ship->ReturnToPier();
    EXPECT_EQ(Chest(), chest);
    EXPECT_TRUE(chest->gameObject().activeSelf());

    VantorConsoleController::enableRV = true;
    ship->HideTreasure();
    EXPECT_FALSE(ship->Treasure());
    EXPECT_FALSE(chest->gameObject().activeSelf()) << "back in its pool";
    // A pooled chest still parented to the ship would go on moving with it.
    EXPECT_EQ(chest->transform().parent(), nullptr);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
