// The real game in-process: the main scene "Game" loads Level_1 from the two-piers save, the
// third dock opens and its waiters are hired; the player carries fish from the dock's ship to
// the fish chef, and the food place runs by itself: fillets, dishes, tables, customers who eat
// and pay into the food place's money stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "engine/render/Screen.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// One long scenario runs over the loaded scene: open the dock, hire a waiter, wait for the ship,
// then carry fish until money arrives or time is up. The test moves only the player; everything
// else advances through StepUntil and StepSeconds. The order counts, since the machines exist only
// once the dock is open, and the waiter is bought only after the crew has been tied to the food
// place. The closing checks compare what is out of the pools with what can be found in the place.
const std::filesystem::path kRepository = KELP_SOURCE_DIR;
// Fifty frames make one second of game time.
constexpr double kDt = 0.02;

// Prepares the game world and a temporary copy of the save, which leaves the fixture folder in the
// repository as it is. The helpers read the log and the pools and move the player.
class FoodPlaceGameTest : public Engine::Testing::SceneTest {
protected:
    // Fatal assertions cannot be used in a constructor, so a failed preparation is recorded with
    // ADD_FAILURE and the test body still runs.
    FoodPlaceGameTest() {
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
        // Set before the scene loads, so that whatever is laid out by screen size finds a portrait
        // screen from the start.
        Engine::Screen::SetResolution(1080, 1920);
        if (std::string error; !CopySaveFolder(kRepository / "tests/fixtures/two-piers", temp.path(), error)) ADD_FAILURE() << error;
    }
    // These four keep static state, which would outlive the scene and reach the next test in the
    // same process. A derived destructor runs before its base, so they are reset before the scene
    // fixture is taken down.
    ~FoodPlaceGameTest() override {
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
    }

    // One message to a line, errors only. An empty string means there were none, which the last
    // check of the test relies on.
    std::string Errors() const {
        std::string out;
        for (const auto& entry : log.entries())
            if (entry.level == Engine::LogLevel::Error) out += entry.message + "\n";
        return out;
    }

    // Copies of the pool now out of it.
    static int Active(const std::shared_ptr<Pool>& pool) {
        // A missing pool counts as zero and empty slots are skipped. The copy's own switch is
        // read, so a copy below an inactive parent still counts.
        int n = 0;
        if (pool)
            for (const auto& copy : pool->PooledObjects())
                if (copy && copy->activeSelf()) ++n;
        return n;
    }
    // A type without a pool gives zero; the iterator is compared with the end before it is read.
    static int ActiveItems(ResourceType type) {
        auto it = ResourceManager::resources().find(type);
        return it == ResourceManager::resources().end() ? 0 : Active(it->second);
    }

    // Puts the player there at once, its agent with it.
    static void Teleport(const Engine::Vector3& at) {
        // The agent keeps a position of its own and could otherwise go on from the old place, so
        // it is warped after the player has been moved. An agent that is not active and enabled is
        // left alone.
        PlayerBehavior::SetPosition(at);
        if (PlayerBehavior* player = PlayerBehavior::Instance())
            if (Engine::NavMeshAgent* agent = player->agent.get(); agent && agent->isActiveAndEnabled()) agent->Warp(at);
    }

    Engine::Testing::TempFolder temp;
};

TEST_F(FoodPlaceGameTest, TheThirdDocksFishBecomeSushiThatCustomersEatAndPayForIntoTheFoodPlacesStack) {
    ASSERT_TRUE(Load((kRepository / "assets/scenes/Game.json").string()));
    // Set before the wait for the level, so that no tutorial gets in the way of the scenario.
    if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = true;
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt)) << Errors();
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport && seaport->piers.size() == 3);
    // Index 2 is the third dock. The cast gives null if it is another kind of pier, and the next
    // line stops the test then.
    auto* pier = dynamic_cast<FoodPlacePierBehavior*>(seaport->piers[2].get());
    ASSERT_TRUE(pier);
    FoodPlaceBehavior* place = pier->GetFoodPlaceBehavior();
    ASSERT_TRUE(place);
    ASSERT_FALSE(place->IsOpened) << "the save has the third dock closed";
    EXPECT_EQ(place->ChefBar(), nullptr);

    // The dock opens, and the waiters' first paid stage is bought.
    pier->SimpleOpen();
    // Half a second, or 25 frames, is added to the opening delay so that the machines are placed
    // before they are read.
    StepSeconds(PierBehavior::OPEN_DELAY + 0.5, kDt);
    ASSERT_TRUE(place->IsOpened);
    ChefBarBehavior* bar = place->ChefBar();
    ChefConverterBehavior* converter = place->Converter();
    ASSERT_TRUE(bar && converter) << Errors();
    ASSERT_TRUE(place->ReadyDishSourceExtractor && place->ReadyIngredientsSourceExtractor);
    WorkersManager* waiters = place->FoodPlaceWorkersManager();
    ASSERT_TRUE(waiters);
    auto* hire = UpgradesController::GetUpgrade<PierWorkersUpdate>(UpgradeType::FoodPlaceWorkers_L1_D3_N1);
    ASSERT_TRUE(hire);
    // The food place is what tells waiters where to fetch and where to deliver, so the manager
    // must have it as its layer before one is bought.
    ASSERT_TRUE(StepUntil([&] { return waiters->GameplayLayer() == place; }, 20, kDt)) << "the crew starts with the mesh\n" << Errors();
    hire->UpgradeStage();
    ASSERT_TRUE(StepUntil([&] { return waiters->GetWorkersAmount() >= 1; }, 20, kDt)) << Errors();

    ShipBehavior* ship = pier->Ship();
    ASSERT_TRUE(ship);
    // Both conditions are needed: a ship that is available but empty has no fish to carry.
    ASSERT_TRUE(StepUntil([&] { return ship->IsAvailable() && !ship->IsEmpty(); }, 60, kDt)) << "the dock's ship sails in";
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    ASSERT_TRUE(carried);
    EntityStorageExtractorBehavior* intake = place->IntoConverterExtractor();
    ASSERT_TRUE(intake && intake->gameObject().activeInHierarchy());

    MoneyStackBehaviour* pay = place->MoneyPile();
    ASSERT_TRUE(pay);
    // The stack may hold money already, so only what is added from here on counts as pay.
    const int paidBefore = pay->Amount();
    auto customers = PoolManager::GetPoolByName(FoodPlaceCustomersSpawner::POOL_NAME);
    ASSERT_TRUE(customers) << "the main scene has the food customers' pool";

    // The player keeps the fish chef supplied: a stack from the ship, into the chef's zone.
    int fishDelivered = 0;
    bool filletsMade = false, dishesMade = false, dishServed = false;
    // The limit is in game time, so a slow machine does not cut the run short. Four minutes is the
    // ceiling; the loop ends with the first payment.
    const float until = Engine::Time::time() + 240.0f;
    while (Engine::Time::time() < until && pay->Amount() == paidBefore) {
        // A new trip starts only when the chef is running low: with 3 fish left the player goes,
        // with 4 he waits, so he does not arrive with a full stack at a full zone.
        if (converter->InCount() < 4 && !ship->IsEmpty()) {
            ShipPileComplex* cargo = ship->GetNonEmptyPileComplex();
            if (cargo && cargo->Extractor()) {
                Teleport(cargo->Extractor()->transform().position());
                // Neither wait is asserted. A trip that runs out of its 15 seconds still counts
                // for what it moved, and a later round can try again.
                StepUntil([&] { return carried->IsFull() || ship->IsEmpty(); }, 15, kDt);
                Teleport(intake->transform().position());
                // Read before the next step, while the whole load is still on the stack. With 6
                // before and 1 left when the wait ends, 5 were delivered.
                const int before = carried->Count();
                StepUntil([&] { return carried->IsEmpty(); }, 15, kDt);
                fishDelivered += before - carried->Count();
                Teleport(pier->transform().position());
            }
        }
        StepSeconds(1, kDt);
        // Placed again on every upgrade: read the machines afresh.
        bar = place->ChefBar();
        converter = place->Converter();
        ASSERT_TRUE(bar && converter);
        // Fillets and dishes are looked at once a second and may be gone by the next look, so one
        // sighting is kept for the rest of the run.
        filletsMade = filletsMade || converter->OutCount() > 0;
        dishesMade = dishesMade || bar->OutCount() > 0;
        // The tables belong to the bar, so they are read from the bar fetched in this round; those
        // of a replaced stage may be gone.
        for (const auto& t : bar->tables)
            if (const FoodPlaceTable* table = t.get(); table && table->Customer() && table->Customer()->FoodReceived > 0)
                dishServed = true;
    }
    EXPECT_GT(fishDelivered, 0) << "fish reached the chef's zone";
    EXPECT_TRUE(filletsMade) << "the fish chef cut fillets";
    EXPECT_TRUE(dishesMade) << "the sushi bar made dishes from the waiters' fillets";
    EXPECT_TRUE(dishServed) << "waiters brought dishes to a table";
    ASSERT_GT(pay->Amount(), paidBefore) << "a customer paid into the food place's stack\n" << Errors();
    // With a dish cost of 12, a gain of 24 leaves 0 and passes, while 18 leaves 6 and fails. A
    // gain of 0 would pass as well, which is why growth is asserted first.
    EXPECT_EQ((pay->Amount() - paidBefore) % bar->dishCost, 0) << "the pay is whole dishes";

    // Nothing leaks: every dish out of its pool is on the bar, on a table, carried or eaten now;
    // the customers out of their pool are those the spawner counts plus the ones walking out.
    int dishes = bar->OutCount();
    // Dishes being eaten are counted apart from those lying on the table.
    int eating = 0;
    for (const auto& t : bar->tables)
        if (const FoodPlaceTable* table = t.get()) {
            dishes += table->DishesCount();
            if (table->Customer() && table->Customer()->ResourceBeingEaten()) ++eating;
        }
    // Only the dish type is counted, so fillets on a waiter's stack do not raise the sum and hide
    // a lost dish.
    for (const auto& w : waiters->Workers())
        if (const WorkerBehavior* worker = w.get(); worker && worker->Storage()) dishes += worker->Storage()->CountType(bar->DishResourceType);
    // An upper bound with one to spare, room for a dish just passing from one holder to the next.
    // With 3 on the bar, 2 on tables, 1 carried and 1 being eaten, up to 8 may be out of the pool.
    EXPECT_LE(ActiveItems(bar->DishResourceType), dishes + eating + 1) << "dishes out of their pool and nowhere";
    // Customers on their way out have left the spawner's count but not yet returned to the pool;
    // up to three of them are allowed.
    EXPECT_LE(Active(customers), place->Spawner()->ActiveFoodCustomers() + 3);
    EXPECT_LE(place->Spawner()->ActiveFoodCustomers(), place->Spawner()->CurrentMaxCustomers());
    // Compared as text, so that a failure prints the messages themselves.
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
