/*
 * Loads levels through LevelController on the fixture's world and checks what the load leaves
 * behind: the level number, the player's dock, the navigation mesh and the errors in the log. A
 * test builds a controller from a level database, starts the load and steps the world until the
 * level is loaded. The controller, the save and the mesh initialiser are reached through static
 * calls, so a test that loads twice resets the controller in between. Further tests cover mesh
 * rebuild requests, waiting agents, skin boosts and the money amount of rewarded offers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "port/level/INavMeshAgent.h"
#include "port/level/LevelBehaviour.h"
#include "port/progression/UpgradesProgression.h"
#include "port/level/LevelDatabase.h"
#include "port/level/LevelSave.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "progression/store/PlayerSkinProduct.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A character that counts how often the mesh woke it.
class CountingAgent final : public Engine::Behaviour, public INavMeshAgent {
public:
    const char* TypeName() const override { return "CountingAgent"; }
    // The mesh flag is recorded inside the call. Reading it after the load would give true in
    // either order and could not show that an agent was woken too early.
    void OnNavMeshUpdated() override {
        ++wakes;
        meshBuiltWhenWoken = NavMeshInitialiser::IsNavMeshCalculated();
    }
    int wakes = 0;
    bool meshBuiltWhenWoken = false;
};

// Builds a database in memory, so a test can choose the level list, an empty one included, without
// the game's own asset.
std::shared_ptr<LevelDatabase> Database(std::vector<LevelData> levels) {
    auto db = std::make_shared<LevelDatabase>();
    db->levels = std::move(levels);
    return db;
}

// The piers are default entries made by resize; a test that cares about the dock count passes its
// own number.
LevelData Level(int id, std::string scene, int piers = 3) {
    LevelData level;
    level.levelID = id;
    level.levelSceneName = std::move(scene);
    level.piersData.resize(piers);
    return level;
}

TEST_F(LevelTest, AFreshSaveLoadsLevelOneWithThePlayerAtTheFirstDock) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    EXPECT_EQ(LevelController::LevelNumber(), 1);
    LevelBehaviour* level = LevelController::LoadedLevelBehaviour();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject().name(), "Level_1");
    ASSERT_TRUE(level->Save());
    EXPECT_EQ(level->Save()->openedPier, 0);
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport);
    ASSERT_EQ(seaport->piers.size(), 3u);
    // The comparison is exact: the player has to stand on the pier's own position, with no offset.
    EXPECT_EQ(player->transform().position(), seaport->piers[0]->transform().position());
    // Docks are numbered in list order and find their locks by number.
    EXPECT_EQ(seaport->piers[0]->gameObject().name(), "Containers Pier");
    EXPECT_EQ(seaport->piers[2]->DockNumber(), 3);
    // Index and dock number differ by one: piers[1] is dock 2, so its lock is the D2 item.
    EXPECT_EQ(seaport->piers[1]->dockLockedByXpType, LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_TRUE(NavMeshInitialiser::IsNavMeshCalculated());
    EXPECT_TRUE(world->service<Engine::NavMeshSystem>().mesh());
    // The fixture registers no tutorials; a dock that asks for its own is told so by the registry.
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error && entry.message.find("[Tutorial]: Tutorial with type") != 0)
            ADD_FAILURE() << entry.message;
}

TEST_F(LevelTest, TheSavedDockPlacesThePlayerAndAnIndexBeyondTheLevelIsBroughtBack) {
    struct Case {
        int saved;
        int expectedPier;
    };
    // Three piers give the valid indices 0 to 2. A saved 2 is kept, 7 comes down to 2 and -3 comes
    // up to 0.
    for (Case c : {Case{2, 2}, Case{7, 2}, Case{-3, 0}}) {
        SCOPED_TRACE(c.saved);
        LevelController::Reset();
        // The saved index has to be in place before the controller is initialised, because the
        // load takes the player's dock from it.
        SaveController::GetSaveObject<LevelSave>("Level_1")->openedPier = c.saved;
        LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
        ASSERT_TRUE(LoadLevel(controller));
        SeaportBehavior* seaport = LevelController::Seaport();
        EXPECT_EQ(seaport->pierId(), c.expectedPier);
        EXPECT_EQ(player->transform().position(), seaport->piers[c.expectedPier]->transform().position());
    }
}

TEST_F(LevelTest, AgentsWaitingDuringTheLoadWakeOnceAfterTheMeshAndLaterOnesAtOnce) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    controller->Initialise();
    auto* early = Create("Early Worker")->AddComponent<CountingAgent>();
    auto* gone = Create("Gone Worker")->AddComponent<CountingAgent>();
    // Both agents ask before the mesh exists, so neither is called here. The second is switched
    // off after it has subscribed, which tests the activity check at wake time rather than at
    // subscription.
    NavMeshInitialiser::InvokeOrSubscribe(early);
    NavMeshInitialiser::InvokeOrSubscribe(gone);
    gone->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(early->wakes, 0);  // the scene is still loading
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 5));
    EXPECT_EQ(early->wakes, 1);
    EXPECT_TRUE(early->meshBuiltWhenWoken);
    EXPECT_EQ(gone->wakes, 0);
    // More frames after the load would bring out a second wake, for example if the waiting list
    // were kept after it had been worked through.
    StepFrames(10);
    EXPECT_EQ(early->wakes, 1);

    auto* late = Create("Late Worker")->AddComponent<CountingAgent>();
    // The mesh exists now, so the call comes from within InvokeOrSubscribe; there is no step
    // before the check on purpose.
    NavMeshInitialiser::InvokeOrSubscribe(late);
    EXPECT_EQ(late->wakes, 1);
}

TEST_F(LevelTest, AnAgentWalksFromTheFirstPierToTheSecondOnTheLevelMesh) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    SeaportBehavior* seaport = LevelController::Seaport();
    const Engine::Vector3 from = seaport->piers[0]->transform().position();
    const Engine::Vector3 to = seaport->piers[1]->transform().position();
    Engine::GameObject* walker = Create("Walker");
    walker->transform().SetPosition(from);
    auto* agent = walker->AddComponent<Engine::NavMeshAgent>();
    agent->stoppingDistance = 0.5f;
    agent->SetSpeed(4.0f);
    Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(to));
    // The pending path is tested first, so the remaining distance counts only once a path has been
    // found. At speed 4, thirty seconds are enough for about 120 units.
    ASSERT_TRUE(StepUntil([&] { return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance; }, 30));
    // Multiplying by (1, 0, 1) drops the height, so only the distance on the ground is compared.
    // The allowance is 0.5 + 0.3 = 0.8 units.
    EXPECT_LE(glm::distance(walker->transform().position() * Engine::Vector3(1, 0, 1), to * Engine::Vector3(1, 0, 1)),
              agent->stoppingDistance + 0.3f);
}

TEST_F(LevelTest, OverlappingRebuildRequestsEachCallBackAfterABuildThatStartedAfterThem) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    auto& nav = world->service<Engine::NavMeshSystem>();
    const int before = nav.completedBuilds();
    // Here -1 means not called back yet. Each callback stores the number of builds completed at
    // that moment, which tells which build answered it.
    int firstAt = -1, secondAt = -1;
    LevelController::UpdateNavmesh([&] { firstAt = nav.completedBuilds(); });
    Step();  // the first build is under way
    // This request arrives during the first build, which may have read the scene before the change
    // behind the request. It therefore has to wait for a build of its own: with 1 build before,
    // the callbacks see 2 and 3.
    LevelController::UpdateNavmesh([&] { secondAt = nav.completedBuilds(); });
    ASSERT_TRUE(StepUntil([&] { return firstAt >= 0 && secondAt >= 0; }, 5));
    EXPECT_EQ(firstAt, before + 1);
    EXPECT_EQ(secondAt, before + 2);
}

TEST_F(LevelTest, AnUnknownLevelFallsBackToTheFirstAndAnEmptyDatabaseStopsWithAnError) {
    LevelController* controller = MakeController(Database({Level(1, "Level_1")}));
    controller->levelSave.reset();
    // The process is started directly with id 4, which the one-level database lacks. The error
    // names the missing id, and the load still has to finish with the level that is there.
    controller->StartLoadingProcess(4, false);
    EXPECT_TRUE(log.Contains("[Level]: Level with 4 id is missing!"));
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 5));

    // The first half left a level loaded. Without this reset the last check would see that earlier
    // load and not the result of the empty database.
    LevelController::Reset();
    LevelController* empty = MakeController(Database({}));
    empty->Initialise();
    EXPECT_TRUE(log.Contains("[Level]: The level database is empty; no level can be loaded"));
    StepFrames(5);
    EXPECT_FALSE(LevelController::IsLevelLoaded());
}

TEST_F(LevelTest, ASceneThatCannotBeLoadedEndsTheWaitWithAnError) {
    LevelController* controller = MakeController(Database({Level(1, "No_Such_Level")}));
    controller->Initialise();
    // A few frames are enough, as the failure has to show at once and not after a long wait for a
    // scene that does not come.
    StepFrames(5);
    EXPECT_TRUE(log.Contains("[Level]: Level scene 'No_Such_Level' could not be loaded"));
    EXPECT_FALSE(LevelController::IsLevelLoaded());
}

TEST_F(LevelTest, SkinBoostsApplyTheirKindAndResetTheOthers) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    PlayerSkinProduct workers, income, none;
    workers.boostType = BoostType::WorkersSpeed;
    workers.boostValue = 1.3f;
    income.boostType = BoostType::IncomeBoost;
    income.boostValue = 1.5f;
    // Applying one boost also has to put the other kind back to 1, so changing skins cannot add
    // one bonus to another.
    controller->BoostsControll(&workers);
    EXPECT_FLOAT_EQ(LevelController::WorkersSpeedBoost(), 1.3f);
    EXPECT_FLOAT_EQ(MoneyStackBehaviour::BoostIncomeMultiplier(), 1.0f);
    controller->BoostsControll(&income);
    EXPECT_FLOAT_EQ(LevelController::WorkersSpeedBoost(), 1.0f);
    EXPECT_FLOAT_EQ(MoneyStackBehaviour::BoostIncomeMultiplier(), 1.5f);
    // A product without a boost and no product at all have to behave alike. The casts give both
    // list entries the same pointer type.
    for (StoreProduct* p : {static_cast<StoreProduct*>(&none), static_cast<StoreProduct*>(nullptr)}) {
        // The income boost is set again in each round; otherwise both values would already be 1
        // and the reset would prove nothing.
        controller->BoostsControll(&income);
        controller->BoostsControll(p);
        EXPECT_FLOAT_EQ(LevelController::WorkersSpeedBoost(), 1.0f);
        EXPECT_FLOAT_EQ(MoneyStackBehaviour::BoostIncomeMultiplier(), 1.0f);
    }
}

TEST_F(LevelTest, RewardedOffersWaitForTwoMinutesOfGameTime) {
    // The limit is inclusive: 119.9 seconds is too early and exactly 120 is enough.
    SaveController::UpdateTime(119.9f);
    EXPECT_FALSE(LevelController::CanShowRVs());
    SaveController::UpdateTime(120.0f);
    EXPECT_TRUE(LevelController::CanShowRVs());
}

TEST(RewardedMoney, LiesBetween650And850InStepsOf50ForTheFallbackPrice) {
    struct Case {
        float price, r;
        int expected;
    };
    // 1.25 x 100 / 50 = 2.5 and 1.75 x 100 / 50 = 3.5 round to the even neighbour.
    for (Case c : {Case{500, 1.3f, 650}, Case{500, 1.7f, 850}, Case{500, 1.5f, 750}, Case{100, 1.25f, 100},
                   Case{100, 1.75f, 200}, Case{0, 1.5f, 0}}) {
        // The price times the factor is rounded to a whole number of fifties: 500 x 1.3 = 650 is
        // 13 steps and stays 650. A price of 0 gives 0.
        EXPECT_EQ(LevelController::RVMoneyAmountFor(c.price, c.r), c.expected) << c.price << " x " << c.r;
    }
    // An infinite product has no int value, so the function has to return 0 before any conversion.
    EXPECT_EQ(LevelController::RVMoneyAmountFor(std::numeric_limits<float>::infinity(), 1.5f), 0);
    UpgradesProgression::Reset();
    UpgradesProgression::RecalculateMostExpensiveUpgrade();  // nothing on offer: the fallback price
    // The amount can differ from call to call, so many are drawn and each is held to the bounds.
    // These are the table's 500 x 1.3 = 650 and 500 x 1.7 = 850.
    for (int i = 0; i < 200; ++i) {
        const int amount = LevelController::GetRVMoneyAmount();
        EXPECT_GE(amount, 650);
        EXPECT_LE(amount, 850);
        EXPECT_EQ(amount % 50, 0);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
