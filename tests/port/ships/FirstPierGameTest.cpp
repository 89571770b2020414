// The real game in-process: the main scene "Game" (assets/scenes/Game.json) loads Level_1 as the
// game does, and the first dock plays its main road for ten minutes of game time: under the
// floating joystick the player plays the first-dock tutorial up to the crew's first hire (the
// first fish by hand into the first container, the pay picked up, the crew zone), and the crew
// then unloads the docked ship into the container while ships come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <glm/geometric.hpp>

#include "apps/kelporia/GameModules.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/behaviour/BehaviorTask.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/progression/UpgradesProgression.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "progression/camera/TutorialCamera.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ChaoticPileAbstract.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

const std::string kMainScene = std::string(KELP_SOURCE_DIR) + "/assets/scenes/Game.json";
const std::filesystem::path kFixtureSave = std::filesystem::path(KELP_SOURCE_DIR) / "tests/fixtures/first-pier/save";

// The main scene loaded into a world of its own, on a data folder of its own (empty, or holding
// the first-pier save), stepped as the game steps it with --fixed-dt 0.02.
class FirstPierGameTest : public Engine::Testing::SceneTest {
protected:
    static constexpr double kDt = 0.02;

    FirstPierGameTest() {
        // Ready half a second in, as the publisher's service is by default.
        if (std::string error; !PrepareGameWorld(*world, error, Engine::PublisherSettings{}.readyDelay)) ADD_FAILURE() << error;
        Engine::Screen::SetResolution(1080, 1920);
    }
    ~FirstPierGameTest() override {
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
    }

    // Loads the game and steps until its level is loaded and the first dock's crew is spawned.
    void StartGame() {
        ASSERT_TRUE(Load(kMainScene));
        ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt));
        SeaportBehavior* seaport = LevelController::Seaport();
        ASSERT_TRUE(seaport);
        pier = dynamic_cast<ContainersPierBehavior*>(seaport->GetPier(0));
        ASSERT_TRUE(pier);
        player = PlayerBehavior::Instance();
        ASSERT_TRUE(player);
        crew = pier->GetWorkersManager();
        ASSERT_TRUE(crew) << "the first dock has its crew";
        // The crew spawns once the level's first navigation mesh is built.
        ASSERT_TRUE(StepUntil([this] { return !crew->Workers().empty(); }, 10, kDt)) << LogText();
        ship = pier->Ship();
        ASSERT_TRUE(ship);
    }

    std::string LogText() const {
        std::string text;
        for (const Engine::LogEntry& entry : log.entries()) text += entry.message + "\n";
        return text;
    }
    int Errors() const {
        int n = 0;
        for (const Engine::LogEntry& entry : log.entries())
            if (entry.level == Engine::LogLevel::Error) ++n;
        return n;
    }

    PierWorkersUpdate* CrewUpgrade() const { return pier->WorkersUpgrade(); }
    UpgradePurchaseZoneBehavior* CrewZone() const { return pier->WorkersUpgradePoint(); }

    // Runs the player under the floating joystick to the point (a finger pressed and dragged the
    // stick's full radius that way), releasing it once there.
    bool WalkTo(const Engine::Vector3& goal, double maxSeconds = 20) {
        auto there = [&] {
            Engine::Vector3 d = goal - player->transform().position();
            d.y = 0;
            return glm::length(d) < 0.4f;
        };
        auto stickFree = [] {
            FloatingJoystick* stick = FloatingJoystick::Instance();
            return !TutorialCamera::IsActive() && stick && stick->gameObject().activeInHierarchy();
        };
        const float until = Engine::Time::time() + static_cast<float>(maxSeconds);
        while (!there() && Engine::Time::time() < until) {
            // A camera focus (the progression shows a zone) takes the joystick away until it ends.
            if (!StepUntil(stickFree, until - Engine::Time::time(), kDt)) break;
            Engine::ScriptedInput in(*world);
            const Engine::Vector2 touch{540, 600};
            Engine::Vector3 to = goal - player->transform().position();
            to.y = 0;
            // The stick steers by the camera's turn: the way on the screen is the world's way
            // turned back by it.
            const Engine::Camera* camera = Engine::Camera::main();
            const float yaw = camera ? camera->transform().eulerAngles().y : 0.0f;
            const Engine::Vector3 screen = Engine::Math::Euler(0.0f, -yaw, 0.0f) * to;
            const Engine::Vector2 way = glm::normalize(Engine::Vector2{screen.x, screen.z});
            in.PressAt(touch).DragTo(touch + way * 100.0f, 2);
            StepUntil([&] { return there() || !stickFree(); }, until - Engine::Time::time(), kDt);
            in.Release();
            StepFrames(2, kDt);
        }
        if (!there()) {
            const Engine::Vector3 at = player->transform().position();
            ADD_FAILURE() << "the player stands at (" << at.x << ", " << at.y << ", " << at.z << "), not at (" << goal.x << ", "
                          << goal.y << ", " << goal.z << ")";
            return false;
        }
        return true;
    }

    ITutorial* Tutorial() const { return TutorialController::GetTutorial(TutorialID::FirstDock); }
    int TutorialStage() const {
        ITutorial* tutorial = Tutorial();
        return tutorial ? tutorial->Progress() : -1;
    }

    // The first-dock tutorial as a player plays it, up to the crew's first hire: the first ship
    // sails in; the player fills its stack from the ship's cargo, empties it into the first
    // container, picks up the container's pay from the dock's money stack, and walks into the
    // crew zone with the money for the crew (the pay is short of it; the test hands over the rest,
    // as a money can would).
    void PlayTheTutorialToTheFirstHire() {
        ASSERT_TRUE(Tutorial()) << "the main scene has the first dock's tutorial";
        ASSERT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_FISH_DELIVERING);
        ASSERT_TRUE(StepUntil([this] { return ship->IsAvailable(); }, 20, kDt)) << "the first ship sails in";
        SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
        ASSERT_TRUE(carried);
        ShipPileComplex* cargo = ship->GetNonEmptyPileComplex();
        ASSERT_TRUE(cargo && cargo->Extractor());
        ASSERT_TRUE(WalkTo(cargo->Extractor()->transform().position() + Engine::Vector3{-0.5f, 0, 0}));
        ASSERT_TRUE(StepUntil([carried] { return carried->IsFull(); }, 20, kDt)) << "the player loads from the ship";
        EntityStorageExtractorBehavior* intake = pier->FirstContainerExtractor();
        ASSERT_TRUE(intake);
        ASSERT_TRUE(StepUntil([intake] { return intake->gameObject().activeInHierarchy(); }, 20, kDt))
            << "the tutorial shows the first container";
        ASSERT_TRUE(WalkTo(intake->transform().position()));
        ASSERT_TRUE(StepUntil([carried] { return carried->IsEmpty(); }, 20, kDt)) << "the player unloads into the container";
        MoneyStackBehaviour* pay = pier->MoneyPile();
        ASSERT_TRUE(pay);
        ASSERT_TRUE(StepUntil([pay] { return pay->Amount() > 0; }, 5, kDt)) << "the container pays into the money stack";
        ASSERT_TRUE(WalkTo(pay->transform().position()));
        ASSERT_TRUE(StepUntil([this] { return TutorialStage() == Kelporia::FirstDockTutorial::STAGE_WORKER_HIRING; }, 5, kDt))
            << "picking up the pay leads on to the crew";
        ASSERT_TRUE(StepUntil([] { return CurrenciesController::Get(Currency::Type::Money) > 0; }, 2, kDt));
        HireCrew();
        EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_SHIP_UPGRADING);
    }

    // The player walks into the crew zone with the money for its next stage and stands there.
    void HireCrew() {
        UpgradePurchaseZoneBehavior* zone = CrewZone();
        ASSERT_TRUE(zone);
        ASSERT_TRUE(StepUntil([zone] { return zone->gameObject().activeInHierarchy(); }, 10, kDt)) << "the crew zone shows";
        const int level = CrewUpgrade()->UpgradeLevel();
        const BaseUpgradeStage* next = CrewUpgrade()->NextStage();
        ASSERT_TRUE(next);
        const int short_ = next->price - CurrenciesController::Get(Currency::Type::Money);
        if (short_ > 0) CurrenciesController::Add(Currency::Type::Money, short_);
        ASSERT_TRUE(WalkTo(zone->transform().position())) << "the player runs under the joystick";
        ASSERT_TRUE(StepUntil([this, level] { return CrewUpgrade()->UpgradeLevel() > level; }, 5, kDt))
            << "standing in the zone pays for the crew";
        EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
        // The player steps back out of the zone, towards the quay.
        ASSERT_TRUE(WalkTo(zone->transform().position() + Engine::Vector3{0, 0, -5}));
    }

    int ActiveItems(ResourceType type) const {
        auto it = ResourceManager::resources().find(type);
        if (it == ResourceManager::resources().end()) return 0;
        int n = 0;
        for (const auto& copy : it->second->PooledObjects())
            if (copy && copy->activeSelf()) ++n;
        return n;
    }

    struct Run {
        int departures = 0;
        int arrivals = 0;
        int delivered = 0;
        float worstStall = 0;
        int moneyAtStart = 0;
    };

    // Ten minutes of game time, watching the ship, the deliveries and each worker's stack.
    Run PlayTenMinutes() {
        Run run;
        auto departed = ship->OnDeparted.Connect([&] { ++run.departures; });
        auto arrived = ship->OnArrived.Connect([&] { ++run.arrivals; });
        EntityStorageExtractorBehavior* intake = pier->FirstContainerExtractor();
        EXPECT_TRUE(intake);
        Engine::Connection extracted{};
        if (intake) extracted = intake->OnResourceExtracted.Add([&](ResourceBehavior*) { ++run.delivered; });
        run.moneyAtStart = pier->MoneyPile() ? pier->MoneyPile()->Amount() : 0;
        std::map<const WorkerBehavior*, std::pair<int, float>> progress;
        const float end = Engine::Time::time() + 600.0f;
        while (Engine::Time::time() < end) {
            Step(kDt);
            const float now = Engine::Time::time();
            for (const auto& handle : crew->Workers()) {
                const WorkerBehavior* w = handle.get();
                if (!w || w->State() != WorkerState::Working || !w->gameObject().activeSelf()) continue;
                auto [it, fresh] = progress.try_emplace(w, w->PileCount(), now);
                if (!fresh && it->second.first != w->PileCount()) it->second = {w->PileCount(), now};
                run.worstStall = std::max(run.worstStall, now - it->second.second);
            }
        }
        if (intake) intake->OnResourceExtracted.Remove(extracted);
        return run;
    }

    // Every fish out of its pool lies in the ship's cargo, a container, a worker's stack or the
    // player's; every worker out of its pool is a member of the crew.
    void ExpectNothingLeaked() {
        const ResourceType fish = pier->BaseResourceType();
        int placed = 0;
        if (ShipPileComplex* complex = ship->PileComplex())
            if (ChaoticPileAbstract* cargo = complex->Pile()) placed += cargo->Count();
        if (ContainerBehavior* container = pier->FirstContainer())
            if (StorageBehavior* pile = container->pile.get()) placed += pile->Count();
        for (const auto& w : crew->Workers())
            if (w) placed += w->PileCount();
        if (SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage()) placed += carried->Count();
        EXPECT_EQ(ActiveItems(fish), placed) << "fish out of their pool that no pile holds";
        int active = 0;
        for (const char* name : {"Workers", "Trolley", "Trader", "Trolley Trader", "Waiter"}) {
            ASSERT_TRUE(PoolManager::PoolExists(name)) << name;
            for (const auto& copy : PoolManager::GetPoolByName(name)->PooledObjects())
                if (copy && copy->activeSelf()) ++active;
        }
        EXPECT_EQ(active, static_cast<int>(crew->Workers().size()));
    }

    void ExpectTheMainRoadPlayed(const Run& run, const WorkersManager& members) {
        std::printf("[ main road ] %d departures, %d arrivals, %d fish delivered, money stack +%d, worst stall %.1f s\n",
                    run.departures, run.arrivals, run.delivered, pier->MoneyPile() ? pier->MoneyPile()->Amount() - run.moneyAtStart : 0,
                    run.worstStall);
        EXPECT_GE(members.GetWorkersAmount(), 1) << "the crew is at work";
        // The first hull carries 10 fish: more deliveries than that need ships that came back.
        EXPECT_GE(run.departures, 5) << "ships cycle";
        EXPECT_GE(run.arrivals, 5);
        EXPECT_GE(run.delivered, 50) << "the crew carries the fish to the container";
        ASSERT_TRUE(pier->MoneyPile());
        EXPECT_GE(pier->MoneyPile()->Amount() - run.moneyAtStart, 50 * 4) << "each delivered fish pays its price";
        EXPECT_LT(run.worstStall, 60.0f) << "a worker stood a minute with a stack that never changed";
        EXPECT_EQ(Errors(), 0) << LogText();
        if (::testing::Test::HasFailure()) Describe();
    }

    void Describe() {
        std::string text = "money stack " + std::to_string(pier->MoneyPile() ? pier->MoneyPile()->Amount() : -1);
        if (ContainerBehavior* c = pier->FirstContainer()) text += ", container " + std::to_string(c->Count());
        if (ShipPileComplex* complex = ship->PileComplex())
            if (ChaoticPileAbstract* cargo = complex->Pile())
                text += ", ship cargo " + std::to_string(cargo->Count()) + (ship->IsAvailable() ? " (docked)" : " (away)");
        for (const auto& w : crew->Workers()) {
            if (!w) continue;
            const Engine::Vector3 p = w->transform().position();
            text += "; worker state " + std::to_string(static_cast<int>(w->State())) + " at (" + std::to_string(p.x) + ", " +
                    std::to_string(p.y) + ", " + std::to_string(p.z) + ") carrying " + std::to_string(w->PileCount());
            if (auto* tree = w->gameObject().GetComponent<Engine::BehaviorTree>())
                if (auto* task = tree->RunningTask()) text += std::string(" in ") + typeid(*task).name();
            if (auto* agent = w->gameObject().GetComponent<Engine::NavMeshAgent>()) {
                const Engine::Vector3 d = agent->destination();
                text += " agent " + std::string(agent->enabled() ? "on" : "off") + (agent->isOnNavMesh() ? " on mesh" : " off mesh") +
                        " to (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ", " + std::to_string(d.z) + ") remaining " +
                        std::to_string(agent->remainingDistance()) + (agent->pathPending() ? " pending" : "") +
                        (agent->hasPath() ? " path" : " no path") + (agent->isStopped() ? " stopped" : "");
            }
        }
        ADD_FAILURE() << text;
    }

    Engine::Testing::TempFolder temp;
    ContainersPierBehavior* pier = nullptr;
    PlayerBehavior* player = nullptr;
    WorkersManager* crew = nullptr;
    ShipBehavior* ship = nullptr;
};

TEST_F(FirstPierGameTest, AFreshGameOpensTheFirstDockWithASeatedCandidateAndStartsItsTutorial) {
    StartGame();
    EXPECT_TRUE(pier->IsOpened());
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 0);
    ASSERT_EQ(crew->Workers().size(), 1u);
    EXPECT_EQ(crew->Workers()[0]->State(), WorkerState::Idle);
    EXPECT_EQ(crew->GetWorkersAmount(), 0);
    EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_FISH_DELIVERING);
    StepSeconds(3, kDt);
    // The tutorial keeps the dock's zones away until the player has carried the first fish.
    ASSERT_TRUE(pier->ShipUpgradePoint());
    EXPECT_FALSE(CrewZone()->gameObject().activeInHierarchy());
    EXPECT_FALSE(pier->ShipUpgradePoint()->gameObject().activeInHierarchy());
    ASSERT_TRUE(FloatingJoystick::Instance()) << "the main scene has the floating joystick";
    EXPECT_FALSE(log.Contains("There is no joystick"));
    EXPECT_FALSE(log.Contains("is missing!"));
    EXPECT_EQ(Errors(), 0) << LogText();
}

// A money stack counts every contact of its trigger as the player's: the dock's stack stands on
// the quay, yet keeps what it is paid until the player steps onto it.
TEST_F(FirstPierGameTest, TheFirstDocksMoneyStackKeepsItsPayUntilThePlayerStepsOnIt) {
    StartGame();
    MoneyStackBehaviour* stack = pier->MoneyPile();
    ASSERT_TRUE(stack);
    stack->AddMoney(40);
    StepSeconds(3, kDt);
    EXPECT_EQ(stack->Amount(), 40) << "the quay under it, or a passing worker, picked it";
    const int balance = CurrenciesController::Get(Currency::Type::Money);
    ASSERT_TRUE(WalkTo(stack->transform().position()));
    ASSERT_TRUE(StepUntil([&] { return CurrenciesController::Get(Currency::Type::Money) == balance + 40; }, 3, kDt));
    EXPECT_EQ(stack->Amount(), 0);
}

TEST_F(FirstPierGameTest, AHiredCrewUnloadsShipsIntoTheContainerForTenMinutes) {
    StartGame();
    PlayTheTutorialToTheFirstHire();
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 1);
    EXPECT_EQ(crew->GetWorkersAmount(), 1);
    const Run run = PlayTenMinutes();
    ExpectTheMainRoadPlayed(run, *crew);
    ExpectNothingLeaked();
}

// The save the CTest kelporia_ships_ten_minutes starts from: the first dock open with its crew
// hired, written by the game after a player hired it. It is rewritten only on request:
//   KELP_WRITE_FIRST_PIER_SAVE=1 build/dev/tests/port_ships_tests --gtest_filter='*WritesTheFirstPierSave*'
TEST_F(FirstPierGameTest, WritesTheFirstPierSaveWhenAsked) {
    if (!std::getenv("KELP_WRITE_FIRST_PIER_SAVE")) GTEST_SKIP() << "set KELP_WRITE_FIRST_PIER_SAVE to rewrite " << kFixtureSave;
    StartGame();
    PlayTheTutorialToTheFirstHire();
    StepSeconds(1, kDt);
    ASSERT_TRUE(SaveController::ForceSave());
    std::filesystem::create_directories(kFixtureSave.parent_path());
    std::filesystem::copy_file(temp.path() / "save", kFixtureSave, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(FirstPierGameTest, TheFirstPierSaveStartsWithTheCrewAtWorkAndPlaysTenMinutes) {
    ASSERT_TRUE(std::filesystem::exists(kFixtureSave));
    std::filesystem::copy_file(kFixtureSave, temp.path() / "save");
    StartGame();
    EXPECT_EQ(CrewUpgrade()->UpgradeLevel(), 1) << "the save keeps the hired crew";
    EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_SHIP_UPGRADING) << "and the tutorial's stage";
    ASSERT_TRUE(StepUntil([this] { return crew->GetWorkersAmount() == 1; }, 5, kDt));
    const Run run = PlayTenMinutes();
    ExpectTheMainRoadPlayed(run, *crew);
    ExpectNothingLeaked();
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
