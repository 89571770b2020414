/*
 * Plays the first dock of the main scene the way a player does and measures how its fish and money
 * flow. StartGame must come first, since it finds the pier, player, crew and ship that the other
 * methods use unchecked. WalkTo steers by a scripted touch on the joystick, and the tutorial and
 * hiring steps are built on it. PlayTenMinutes then leaves the crew to itself and returns its
 * counts in a Run, which ExpectTheMainRoadPlayed judges, while ExpectNothingLeaked compares the
 * pools with what is in use. All times are game time, advanced in steps of kDt.
 */
#include "tests/port/ships/FirstPierGame.h"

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
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {

// Only puts the path together; whether the folder exists is for the caller to find out.
std::filesystem::path FirstPierGame::FixtureSave() {
    return std::filesystem::path(KELP_SOURCE_DIR) / "tests/fixtures/first-pier/save";
}

FirstPierGame::FirstPierGame() {
    // Ready half a second in, as the publisher's service is by default.
    if (std::string error; !PrepareGameWorld(*world, error, Engine::PublisherSettings{}.readyDelay)) ADD_FAILURE() << error;
    // A portrait screen. WalkTo's touch at (540, 600) is given in these pixels and lies at half
    // the width.
    Engine::Screen::SetResolution(1080, 1920);
}

// These controllers are static and would hand this game's level, upgrades and save on to the next
// test.
FirstPierGame::~FirstPierGame() {
    LevelController::Reset();
    UpgradesController::Reset();
    DistanceToggle::Reset();
    SaveController::Reset();
}

// ASSERT_* returns from this method only, so after a failure the remaining pointers are not set
// and the caller must not go on to the other steps.
void FirstPierGame::StartGame() {
    ASSERT_TRUE(Load(std::string(KELP_SOURCE_DIR) + "/assets/scenes/Game.json"));
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt));
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport);
    // The rest relies on a pier with containers; any other kind at index 0 gives null and stops
    // here.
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

// The whole log as one text, meant to go with a failure message, so a failed wait shows what the
// game said before it.
std::string FirstPierGame::LogText() const {
    std::string text;
    for (const Engine::LogEntry& entry : log.entries()) text += entry.message + "\n";
    return text;
}

// Counts entries of level Error alone; warnings do not fail a run.
int FirstPierGame::Errors() const {
    int n = 0;
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error) ++n;
    return n;
}

PierWorkersUpdate* FirstPierGame::CrewUpgrade() const { return pier->WorkersUpgrade(); }

UpgradePurchaseZoneBehavior* FirstPierGame::CrewZone() const { return pier->WorkersUpgradePoint(); }

// Steers straight at the goal, with no path around obstacles. Each round presses, drags towards
// the goal and holds until the player arrives, time runs out or a camera takes the joystick, then
// lets go and aims afresh. Returns false and records a failure when the goal is not reached.
bool FirstPierGame::WalkTo(const Engine::Vector3& goal, double maxSeconds) {
    auto there = [&] {
        Engine::Vector3 d = goal - player->transform().position();
        // Height is left out, so a goal above or below the ground still counts as reached within
        // 0.4 on the plane.
        d.y = 0;
        return glm::length(d) < 0.4f;
    };
    auto stickFree = [] {
        FloatingJoystick* stick = FloatingJoystick::Instance();
        return !TutorialCamera::IsActive() && stick && stick->gameObject().activeInHierarchy();
    };
    // One limit for the whole walk: the time spent waiting for a camera comes out of the same
    // budget.
    const float until = Engine::Time::time() + static_cast<float>(maxSeconds);
    while (!there() && Engine::Time::time() < until) {
        // A camera focus (the progression shows a zone) takes the joystick away until it ends.
        if (!StepUntil(stickFree, until - Engine::Time::time(), kDt)) break;
        Engine::ScriptedInput in(*world);
        const Engine::Vector2 touch{540, 600};
        // Measured anew in each round, as the player may have stopped anywhere when the last one
        // was cut short.
        Engine::Vector3 to = goal - player->transform().position();
        to.y = 0;
        // The stick steers by the camera's turn: the way on the screen is the world's way
        // turned back by it.
        const Engine::Camera* camera = Engine::Camera::main();
        const float yaw = camera ? camera->transform().eulerAngles().y : 0.0f;
        // With the camera a quarter turn round, a goal along +x comes out along +z here, and so
        // along the screen's y.
        const Engine::Vector3 screen = Engine::Math::Euler(0.0f, -yaw, 0.0f) * to;
        // normalize needs a vector that is not zero; the loop goes on only while the goal is at
        // least 0.4 away.
        const Engine::Vector2 way = glm::normalize(Engine::Vector2{screen.x, screen.z});
        // The drag is 100 pixels long whatever the distance, so only its direction changes between
        // rounds.
        in.PressAt(touch).DragTo(touch + way * 100.0f, 2);
        StepUntil([&] { return there() || !stickFree(); }, until - Engine::Time::time(), kDt);
        in.Release();
        // Lets the game take in the release before the next press or the final look at the
        // position.
        StepFrames(2, kDt);
    }
    // Judged after the release, so what counts is where the player came to a stop.
    if (!there()) {
        const Engine::Vector3 at = player->transform().position();
        ADD_FAILURE() << "the player stands at (" << at.x << ", " << at.y << ", " << at.z << "), not at (" << goal.x << ", "
                      << goal.y << ", " << goal.z << ")";
        return false;
    }
    return true;
}

ITutorial* FirstPierGame::Tutorial() const { return TutorialController::GetTutorial(TutorialID::FirstDock); }

// -1 stands for no tutorial, so a comparison with a stage fails instead of following a null
// pointer.
int FirstPierGame::TutorialStage() const {
    ITutorial* tutorial = Tutorial();
    return tutorial ? tutorial->Progress() : -1;
}

// Follows one load of fish through the dock: from the ship to the player, into the container, out
// as money, and on to the crew. It needs a fresh game at the first stage. Each step waits for its
// effect, since the next place to go may not be active before that.
void FirstPierGame::PlayTheTutorialToTheFirstHire() {
    ASSERT_TRUE(Tutorial()) << "the main scene has the first dock's tutorial";
    ASSERT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_FISH_DELIVERING);
    ASSERT_TRUE(StepUntil([this] { return ship->IsAvailable(); }, 20, kDt)) << "the first ship sails in";
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    ASSERT_TRUE(carried);
    ShipPileComplex* cargo = ship->GetNonEmptyPileComplex();
    ASSERT_TRUE(cargo && cargo->Extractor());
    // Aims half a unit to the side of the extractor; with WalkTo's 0.4 the player ends within 0.9
    // of its centre.
    ASSERT_TRUE(WalkTo(cargo->Extractor()->transform().position() + Engine::Vector3{-0.5f, 0, 0}));
    ASSERT_TRUE(StepUntil([carried] { return carried->IsFull(); }, 20, kDt)) << "the player loads from the ship";
    EntityStorageExtractorBehavior* intake = pier->FirstContainerExtractor();
    ASSERT_TRUE(intake);
    // The intake is inactive until the tutorial reveals it, and walking there earlier would unload
    // nothing.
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
    // The stage can change before the money is counted, and HireCrew works out what is missing
    // from this balance.
    ASSERT_TRUE(StepUntil([] { return CurrenciesController::Get(Currency::Type::Money) > 0; }, 2, kDt));
    HireCrew();
    EXPECT_EQ(TutorialStage(), Kelporia::FirstDockTutorial::STAGE_SHIP_UPGRADING);
}

// Buys the next crew level by standing in its zone, with the balance topped up to exactly the
// price.
void FirstPierGame::HireCrew() {
    UpgradePurchaseZoneBehavior* zone = CrewZone();
    ASSERT_TRUE(zone);
    ASSERT_TRUE(StepUntil([zone] { return zone->gameObject().activeInHierarchy(); }, 10, kDt)) << "the crew zone shows";
    const int level = CrewUpgrade()->UpgradeLevel();
    const BaseUpgradeStage* next = CrewUpgrade()->NextStage();
    // Null when there is no further stage, and then nothing is left to hire.
    ASSERT_TRUE(next);
    // At a price of 50 with 20 in hand, 30 is added. With more than the price in hand nothing is
    // added, and the check for a balance of 0 below would fail, so callers come with no more than
    // the price. The underscore is there because `short` is a keyword.
    const int short_ = next->price - CurrenciesController::Get(Currency::Type::Money);
    if (short_ > 0) CurrenciesController::Add(Currency::Type::Money, short_);
    ASSERT_TRUE(WalkTo(zone->transform().position())) << "the player runs under the joystick";
    // Waits for a level above the old one, since the zone takes its money while the player stands
    // in it.
    ASSERT_TRUE(StepUntil([this, level] { return CrewUpgrade()->UpgradeLevel() > level; }, 5, kDt))
        << "standing in the zone pays for the crew";
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
    // The player steps back out of the zone, towards the quay.
    ASSERT_TRUE(WalkTo(zone->transform().position() + Engine::Vector3{0, 0, -5}));
}

// Counts the items of a type that are out of their pool, which are the active copies. A type
// without a pool counts as 0.
int FirstPierGame::ActiveItems(ResourceType type) const {
    auto it = ResourceManager::resources().find(type);
    if (it == ResourceManager::resources().end()) return 0;
    int n = 0;
    for (const auto& copy : it->second->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

// Lets the game run for 600 seconds with no input and counts what happens through the ship's and
// the intake's events.
FirstPierGame::Run FirstPierGame::PlayTenMinutes() {
    Run run;
    auto departed = ship->OnDeparted.Connect([&] { ++run.departures; });
    auto arrived = ship->OnArrived.Connect([&] { ++run.arrivals; });
    EntityStorageExtractorBehavior* intake = pier->FirstContainerExtractor();
    // The method returns a value, so ASSERT_* cannot be used; without an intake the run goes on
    // and delivers 0.
    EXPECT_TRUE(intake);
    Engine::Connection extracted{};
    if (intake) extracted = intake->OnResourceExtracted.Add([&](ResourceBehavior*) { ++run.delivered; });
    // The stack may hold money from before, so the later check looks at the gain and not at the
    // total.
    run.moneyAtStart = pier->MoneyPile() ? pier->MoneyPile()->Amount() : 0;
    // For each worker, the stack size last seen and the time at which it last changed.
    std::map<const WorkerBehavior*, std::pair<int, float>> progress;
    const float end = Engine::Time::time() + 600.0f;
    while (Engine::Time::time() < end) {
        Step(kDt);
        const float now = Engine::Time::time();
        for (const auto& handle : crew->Workers()) {
            const WorkerBehavior* w = handle.get();
            // Only active workers in the Working state are measured. One that is passed over keeps
            // its old entry, so the clock runs on if it returns with the same stack.
            if (!w || w->State() != WorkerState::Working || !w->gameObject().activeSelf()) continue;
            // try_emplace adds an entry the first time a worker is seen and otherwise leaves the
            // old one, so `fresh` tells the two apart.
            auto [it, fresh] = progress.try_emplace(w, w->PileCount(), now);
            if (!fresh && it->second.first != w->PileCount()) it->second = {w->PileCount(), now};
            // A stack of 2 seen first at 100 s and still 2 at 130 s is a stall of 30 s; a change
            // to 3 starts again from 0. The largest value over the crew is kept.
            run.worstStall = std::max(run.worstStall, now - it->second.second);
        }
    }
    // The handler writes to the local `run` by reference, so it has to be gone before the method
    // returns.
    if (intake) intake->OnResourceExtracted.Remove(extracted);
    return run;
}

// Two balances: active fish against those held by the ship, the first container, the crew and the
// player, and active worker copies against the crew's size. Fish of this type anywhere else count
// as leaked, and so does a worker outside this crew.
void FirstPierGame::ExpectNothingLeaked() {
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
    // Workers come from several pools, so their active copies are added up before the comparison.
    for (const char* name : {"Workers", "Trolley", "Trader", "Trolley Trader", "Waiter"}) {
        ASSERT_TRUE(PoolManager::PoolExists(name)) << name;
        for (const auto& copy : PoolManager::GetPoolByName(name)->PooledObjects())
            if (copy && copy->activeSelf()) ++active;
    }
    EXPECT_EQ(active, static_cast<int>(crew->Workers().size()));
}

void FirstPierGame::ExpectTheMainRoadPlayed(const Run& run, const WorkersManager& members) {
    // Printed before the checks, so the numbers are on record for a passing run too.
    std::printf("[ main road ] %d departures, %d arrivals, %d fish delivered, money stack +%d, worst stall %.1f s\n",
                run.departures, run.arrivals, run.delivered, pier->MoneyPile() ? pier->MoneyPile()->Amount() - run.moneyAtStart : 0,
                run.worstStall);
    EXPECT_GE(members.GetWorkersAmount(), 1) << "the crew is at work";
    // The first hull carries 10 fish: more deliveries than that need ships that came back.
    EXPECT_GE(run.departures, 5) << "ships cycle";
    EXPECT_GE(run.arrivals, 5);
    // At 10 fish to a hull, 50 deliveries are five full loads, in line with the five departures
    // asked for above.
    EXPECT_GE(run.delivered, 50) << "the crew carries the fish to the container";
    ASSERT_TRUE(pier->MoneyPile());
    // Fifty fish at 4 each set a floor of 200, measured from the stack at the start of the run.
    EXPECT_GE(pier->MoneyPile()->Amount() - run.moneyAtStart, 50 * 4) << "each delivered fish pays its price";
    EXPECT_LT(run.worstStall, 60.0f) << "a worker stood a minute with a stack that never changed";
    EXPECT_EQ(Errors(), 0) << LogText();
    // HasFailure covers the whole test up to here, so an earlier failure also brings the
    // description.
    if (::testing::Test::HasFailure()) Describe();
}

// Puts the state of the money, cargo and crew into one line of text, to show where the chain
// stopped. It needs the pier, ship and crew from StartGame.
void FirstPierGame::Describe() {
    // -1 marks a missing money stack, as against an empty one.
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
        // typeid on the object gives the task's actual class, which shows the step a stuck worker
        // is in. The spelling of the name depends on the compiler.
        if (auto* tree = w->gameObject().GetComponent<Engine::BehaviorTree>())
            if (auto* task = tree->RunningTask()) text += std::string(" in ") + typeid(*task).name();
        // An agent that is off the mesh, stopped or without a path explains a worker that stands
        // still, so its state is written out too.
        if (auto* agent = w->gameObject().GetComponent<Engine::NavMeshAgent>()) {
            const Engine::Vector3 d = agent->destination();
            text += " agent " + std::string(agent->enabled() ? "on" : "off") + (agent->isOnNavMesh() ? " on mesh" : " off mesh") +
                    " to (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ", " + std::to_string(d.z) + ") remaining " +
                    std::to_string(agent->remainingDistance()) + (agent->pathPending() ? " pending" : "") +
                    (agent->hasPath() ? " path" : " no path") + (agent->isStopped() ? " stopped" : "");
        }
    }
    // The text goes out as a failure of its own, so calling this marks the test as failed.
    ADD_FAILURE() << text;
}

}  // namespace Orvane::Kelporia::Testing
