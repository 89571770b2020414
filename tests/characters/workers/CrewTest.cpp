/*
 * Runs a crew manager through the stages of its upgrade and compares the workers before and after
 * each purchase. A test prepares the upgrade with one slot list per stage, makes the manager,
 * calls Init to hire the first stage, then buys the next one and looks at who sits, who works and
 * where. Working slots that change without a replacement take effect at once, while a replaced
 * crew arrives under a camera focus, so those tests step the game until the camera lets go. The
 * rest covers speed and coffee multipliers, refilling stacks, hiding candidates and returning
 * workers to their pools.
 */
#include "characters/workers/WorkersManager.h"

#include "engine/animation/Animator.h"

#include "engine/navigation/NavMeshAgent.h"
#include "port/level/LevelController.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "progression/camera/TutorialCamera.h"
#include "tests/characters/workers/WorkersFixture.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

namespace {
// Takes a snapshot of the crew in slot order. The manager's own list changes with a purchase, so a
// copy made beforehand is what later shows which worker moved to which slot.
std::vector<WorkerBehavior*> Crew(const WorkersManager& m) {
    std::vector<WorkerBehavior*> v;
    for (const auto& w : m.Workers()) v.push_back(w.get());
    return v;
}
// Distance on the ground plane: height is dropped, so a seat or agent offset in y does not count.
// From {3, 5, 0} to {0, 0, 4} it gives 5.
float Flat(Vector3 a, Vector3 b) { return glm::length(Engine::Vector2{a.x - b.x, a.z - b.z}); }
}  // namespace

class CrewTest : public WorkersTest {};

TEST_F(CrewTest, SeatedCandidatesArePromotedInPlaceOneSlotAtATime) {
    // Each string is the slot list of one stage. Here the first slot turns from seated to working,
    // while the number of slots stays at three.
    StartCrewUpgrade({R"("Idle", "Idle", "Simple")", R"("Simple", "Idle", "Simple")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    std::vector<WorkerBehavior*> before = Crew(*manager);
    ASSERT_EQ(before.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(before[i]->State(), WorkerState::Idle);
        EXPECT_EQ(Flat(before[i]->transform().position(), manager->workerSpawnerPoints[i]->position()), 0.0f);
        EXPECT_EQ(before[i]->transform().parent(), &manager->transform());
        EXPECT_FALSE(before[i]->Agent()->enabled());
    }
    // The third slot is the only one at work, yet it stands on spawn point 0: these points are
    // counted by workers at work, not by slot.
    EXPECT_EQ(before[2]->State(), WorkerState::Working);
    EXPECT_LT(Flat(before[2]->transform().position(), manager->activeWorkersSpawnPoints[0]->position()), 0.01f);
    EXPECT_EQ(manager->GetWorkersAmount(), 1);

    CrewUpgrade()->UpgradeStage();
    std::vector<WorkerBehavior*> after = Crew(*manager);
    ASSERT_EQ(after.size(), 3u);
    // The worker at work keeps the first slot, one candidate stays seated, the other is hired.
    EXPECT_EQ(after[0], before[2]);
    // Pointers are compared, not just states: the same three workers must be reordered, with no
    // copy returned and hired anew.
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[1]->State(), WorkerState::Idle);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[2]->State(), WorkerState::Working);
    EXPECT_NE(after[2]->transform().parent(), &manager->transform());
    EXPECT_EQ(manager->GetWorkersAmount(), 2);
    // The state changes inside the purchase itself; the agent and the tree are checked one step
    // later.
    Step();
    EXPECT_TRUE(after[2]->Agent()->enabled());
    EXPECT_TRUE(after[2]->Tree()->IsRunning());
    EXPECT_FALSE(after[1]->Agent()->enabled());
}

TEST_F(CrewTest, AReplacementKeepsWhereTheCrewStoodAndWhatItCarried) {
    StartCrewUpgrade({R"("Simple", "Simple")", R"("Simple", "Simple", "Simple")"});
    WorkersManager* manager = MakeManager();
    manager->UpdateResource(ResourceType::Fish_1);
    manager->Init(layer);
    std::vector<WorkerBehavior*> old = Crew(*manager);
    ASSERT_EQ(old.size(), 2u);
    const Vector3 spots[] = {{3, 0, -2}, {-6, 0, 7}};
    for (int i : {0, 1}) {
        // Tree and path are stopped before the warp, or the workers would walk off their spots
        // during the 30 frames below. The turns are 90 and 200 degrees, so swapped workers would
        // show.
        old[i]->Tree()->DisableBehavior();
        old[i]->Agent()->ResetPath();
        old[i]->Agent()->Warp(spots[i]);
        old[i]->transform().SetRotation(Engine::Math::Euler(0, 90.0f + 110.0f * static_cast<float>(i), 0));
    }
    // Only the first worker carries anything, so counts of 3 and 0 reveal a stack handed to the
    // wrong replacement.
    old[0]->FillStorage(3);
    StepFrames(30);
    Vector3 places[2];
    Engine::Quaternion turns[2];
    for (int i : {0, 1}) {
        // The settled place and turn are recorded, not the requested ones, because the agent may
        // have shifted the worker slightly after the warp.
        places[i] = old[i]->transform().position();
        turns[i] = old[i]->transform().rotation();
    }
    log.Clear();

    CrewUpgrade()->UpgradeStage();
    EXPECT_TRUE(TutorialCamera::IsActive());
    // The size is tested first so that slot 0 exists, then the handle, then the object. From here
    // on the old pointers are no longer used; the crew is read afresh.
    ASSERT_TRUE(StepUntil([&] { return manager->Workers().size() == 3 && manager->Workers()[0]->IsAlive() &&
                                       manager->Workers()[0]->gameObject().activeSelf(); }, 5.0));
    std::vector<WorkerBehavior*> crew = Crew(*manager);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_LT(Flat(crew[i]->transform().position(), places[i]), 0.05f);
        EXPECT_LT(Engine::Math::Angle(crew[i]->transform().rotation(), turns[i]), 1.0f);
    }
    EXPECT_EQ(crew[0]->PileCount(), 3);
    EXPECT_EQ(crew[1]->PileCount(), 0);
    // The third worker has no predecessor to take a place from, so it starts at the spawn point of
    // the third worker at work.
    EXPECT_LT(Flat(crew[2]->transform().position(), manager->activeWorkersSpawnPoints[2]->position()), 0.05f);
    // The new crew waits for the camera to let go.
    for (WorkerBehavior* w : crew) EXPECT_FALSE(w->Tree()->IsRunning());
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10.0));
    Step();
    for (WorkerBehavior* w : crew) EXPECT_TRUE(w->Tree()->IsRunning());
    EXPECT_EQ(manager->GetWorkersAmount(), 3);
}

TEST_F(CrewTest, ACandidateSeatedByAReplacementStaysOnItsSeat) {
    StartCrewUpgrade({R"("Simple")", R"("Simple", "Idle")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    CrewUpgrade()->UpgradeStage();
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10.0));
    // The camera has let go by now; half a minute's worth of nothing is not needed, but these
    // extra frames give a wrongly started candidate the chance to leave its seat.
    StepFrames(30);
    ASSERT_EQ(manager->Workers().size(), 2u);
    WorkerBehavior* seated = manager->Workers()[1].get();
    EXPECT_EQ(seated->State(), WorkerState::Idle);
    EXPECT_FALSE(seated->Agent()->enabled());
    EXPECT_LT(Flat(seated->transform().position(), manager->workerSpawnerPoints[1]->position()), 0.01f);
    EXPECT_EQ(manager->GetWorkersAmount(), 1);
}

TEST_F(CrewTest, AStageBoughtForAnEmptyCrewHiresAtOnceWithoutAFocus) {
    StartCrewUpgrade({"", R"("Simple")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    EXPECT_TRUE(manager->Workers().empty());
    int upgraded = 0;
    // Counts the callback, which must have fired exactly once by the time the purchase returns,
    // before any step is taken.
    manager->OnWorkersUpgradedCallback.Add([&] { ++upgraded; });
    CrewUpgrade()->UpgradeStage();
    EXPECT_FALSE(TutorialCamera::IsActive());
    ASSERT_EQ(manager->Workers().size(), 1u);
    EXPECT_EQ(upgraded, 1);
    Step();
    EXPECT_TRUE(manager->Workers()[0]->Tree()->IsRunning());
}

TEST_F(CrewTest, SpeedBoostsAndTheCoffeeEffectMultiplyTheDefaultSpeed) {
    // Set before anyone is hired, so the first speed check proves that a new worker picks the
    // boost up by itself.
    LevelController::SetWorkersSpeedBoost(1.5f);
    StartCrewUpgrade({R"("Simple", "Idle")", R"("Simple", "Simple")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    WorkerBehavior* w = manager->Workers()[0].get();
    const float base = w->DefaultSpeed();
    ASSERT_GT(base, 0.0f);
    // Read from the worker, so the expected speeds follow whatever multiplier its prefab holds.
    const float coffee = w->coffeeSpeedMult;
    // Hired during play, the crew already walks with the skin's boost.
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 1.5f);

    // A new boost replaces the former one: after 1.5 and then 2 the factor is 2, not 3.
    manager->ApplySpeedBoost(2.0f);
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 2.0f);
    manager->StartCoffeeEffect();
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 2.0f * coffee);
    EXPECT_EQ(w->CoffeeMovementMultiplier(), 2.0f);
    EXPECT_TRUE(w->speedParticle->activeSelf());
    // Starting the effect again must not multiply the speed a second time.
    manager->StartCoffeeEffect();
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 2.0f * coffee);
    // The boost changes underneath a running coffee effect: 2 gives way to 3 while the coffee
    // factor stays.
    manager->ApplySpeedBoost(3.0f);
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 3.0f * coffee);
    // An empty stack takes the coffee layout at once: more room.
    EXPECT_EQ(w->Storage()->Capacity(), 8);

    // A candidate hired during the coffee effect drinks too.
    CrewUpgrade()->UpgradeStage();
    WorkerBehavior* hired = manager->Workers()[1].get();
    EXPECT_TRUE(hired->IsCoffeeEffectActive());
    EXPECT_FLOAT_EQ(hired->Agent()->speed(), hired->DefaultSpeed() * 3.0f * coffee);

    manager->CompleteCoffeeEffect();
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 3.0f);
    EXPECT_EQ(w->CoffeeMovementMultiplier(), 1.0f);
    EXPECT_FALSE(w->speedParticle->activeSelf());
    EXPECT_EQ(w->Storage()->Capacity(), 6);
    // Ending an effect that has already ended must leave the speed alone, not divide it once more.
    manager->CompleteCoffeeEffect();
    EXPECT_FLOAT_EQ(w->Agent()->speed(), base * 3.0f);
}

TEST_F(CrewTest, AWorkerBackFromThePoolForgetsAnEarlierCoffeeEffect) {
    SimpleWorkerBehavior* w = HireWorker({0, 0, 0});
    // The effect is still running when the worker is disabled, so only the return through the pool
    // can clear it.
    w->StartCoffeeEffect();
    w->Disable();
    SimpleWorkerBehavior* again = HireWorker({0, 0, 0});
    ASSERT_EQ(again, w);  // the pool hands the same copy back
    EXPECT_FALSE(again->IsCoffeeEffectActive());
    EXPECT_FLOAT_EQ(again->Agent()->speed(), again->DefaultSpeed());
}

TEST_F(CrewTest, ANewResourceRefillsEveryStackWithTheSameCount) {
    StartCrewUpgrade({R"("Simple", "Simple")"});
    WorkersManager* manager = MakeManager();
    manager->UpdateResource(ResourceType::Fish_1);
    manager->Init(layer);
    std::vector<WorkerBehavior*> crew = Crew(*manager);
    // With the trees stopped nobody loads or delivers, so the counts change only through the calls
    // below.
    for (WorkerBehavior* w : crew) w->Tree()->DisableBehavior();
    crew[0]->FillStorage(4);
    manager->UpdateResource(ResourceType::Fish_2);
    EXPECT_EQ(crew[0]->PileCount(), 4);
    EXPECT_EQ(crew[0]->Storage()->CountType(ResourceType::Fish_2), 4);
    EXPECT_EQ(crew[0]->InResource(), ResourceType::Fish_2);
    EXPECT_EQ(crew[1]->PileCount(), 0);  // an empty stack stays empty
    // The four old fish must have gone back to their pool, not merely been dropped from the stack.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0);
}

TEST_F(CrewTest, AnInstantFillStopsAtTheStacksRoom) {
    SimpleWorkerBehavior* w = HireWorker({0, 0, 0});
    w->Tree()->DisableBehavior();
    w->FillStorage(3);
    // 3 + 10 would be 13; the stack takes three more and stops at its capacity of 6.
    w->FillStorage(10);
    EXPECT_EQ(w->PileCount(), w->Storage()->Capacity());
    EXPECT_EQ(w->PileCount(), 6);
    w->Storage()->Clear();
    // The refill repeats the current count, so an emptied stack gets nothing.
    w->RefillStorageWithNewResource();
    EXPECT_EQ(w->PileCount(), 0);
}

TEST_F(CrewTest, TheCrewZoneShowsTheFirstCandidateAndHidesThemAll) {
    StartCrewUpgrade({R"("Simple", "Idle", "Idle")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    std::vector<WorkerBehavior*> crew = Crew(*manager);
    // Looks at the animator's object: candidates are hidden by their model, so the worker itself
    // is not what is tested.
    auto model = [](WorkerBehavior* w) { return &w->Animator()->gameObject(); };
    manager->OnWorkerUpgradeDisabled();
    EXPECT_TRUE(model(crew[0])->activeSelf());
    EXPECT_FALSE(model(crew[1])->activeSelf());
    EXPECT_FALSE(model(crew[2])->activeSelf());
    manager->OnWorkerUpgradeActivated();
    EXPECT_TRUE(model(crew[1])->activeSelf());
    EXPECT_FALSE(model(crew[2])->activeSelf());
    // The shown candidate grows from nothing, so its scale is 0 right after the call and 1 once
    // 0.6 seconds have passed.
    EXPECT_EQ(model(crew[1])->transform().localScale(), Vector3{0.0f});
    StepSeconds(0.6);
    EXPECT_EQ(model(crew[1])->transform().localScale(), Vector3{1.0f});
}

TEST_F(CrewTest, ClearingSendsEveryWorkerBackToItsPool) {
    StartCrewUpgrade({R"("Simple", "Idle", "Simple")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    StepFrames(10);
    // Seated candidates come from a pool as well, so all three slots count here, although only two
    // are at work.
    ASSERT_EQ(ActiveWorkers(), 3);
    manager->Clear();
    EXPECT_TRUE(manager->Workers().empty());
    EXPECT_EQ(ActiveWorkers(), 0);
    EXPECT_EQ(manager->GetWorkersAmount(), 0);
    // The crew no longer follows its upgrade.
    CrewUpgrade()->ResetUpgrade();
    EXPECT_TRUE(manager->Workers().empty());
}

TEST_F(CrewTest, ACrewWithoutItsUpgradeOrPoolIsReportedAndStaysEmpty) {
    WorkersManager* manager = MakeManager();
    // No upgrade has been started yet, so Init has no slot list to hire from.
    manager->Init(layer);
    EXPECT_TRUE(log.Contains("has no crew upgrade"));
    EXPECT_TRUE(manager->Workers().empty());
    StartCrewUpgrade({R"("Simple", "Drone")"});
    // Clearing the log keeps the first report out of the next check. The same manager is then
    // initialised again.
    log.Clear();
    manager->Init(layer);
    EXPECT_TRUE(log.Contains("no worker of type Drone in pool \"Drone Worker\""));
    // The slot that cannot be filled is skipped, and the Simple worker beside it is still hired.
    EXPECT_EQ(manager->Workers().size(), 1u);
}

}  // namespace Orvane::Kelporia::Testing
