/*
 * Drives workers through their behaviour tree tasks with real piles, targets and waiting points,
 * and checks what ends up where. Some tests hire a worker and let its own tree run the whole round
 * of loading, parking and delivering; others run a single task and read its final status. The
 * source, target and waiting points belong to a shared test layer, so changing the layer mid-run
 * is how a test makes a ship arrive, a target vanish or a limit apply. The last two cover the idle
 * of seated workers and its end on promotion.
 */
#include "characters/workers/GoCarAction.h"
#include "characters/workers/GoToWaitingPoint.h"
#include "characters/workers/IdleAction.h"
#include "characters/workers/PickUpFishAction.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "tests/characters/workers/WorkersFixture.h"

namespace Orvane::Kelporia::Testing {

using Engine::TaskStatus;
using Engine::Vector3;

namespace {
// Distance on the ground plane, ignoring height.
float Flat(Vector3 a, Vector3 b) { return glm::length(Engine::Vector2{a.x - b.x, a.z - b.z}); }
// Returns a reference into the layer, so each call reads the point as it is now, not as it was
// when the test began.
const GameplayLayerBehavior::WorkerWaitingPointData& Point(const TestLayer& l, std::size_t i) {
    return l.workersWaitingPoints[i];
}
}  // namespace

class TasksTest : public WorkersTest {};

TEST_F(TasksTest, AWorkerLoadsToItsLimitParksWhileTheTargetIsFullAndDeliversWhenItFrees) {
    MakeSource(10);
    MakeTarget(6);
    // Six items fill the target's six places, so nothing can be delivered until the pile is
    // cleared.
    targetPile->StoreInstant(Items(ResourceType::Fish_2, 6));
    AddWaitingPoint({0, 0, 12});
    // The limit is below the worker's own capacity of 6: it takes 4 of the 10 fish and leaves 6.
    layer->requirementLimit = 4;
    SimpleWorkerBehavior* worker = HireWorker({0, 0, -6});

    ASSERT_TRUE(StepUntil([&] { return worker->PileCount() == 4; }, 20.0, 0.02));
    EXPECT_EQ(sourcePile->Count(), 6);
    // It leaves the pile with its four and parks at the waiting point while the target is full.
    ASSERT_TRUE(StepUntil([&] { return Flat(worker->transform().position(), {0, 0, 12}) < 0.3f; }, 20.0, 0.02));
    EXPECT_TRUE(Point(*layer, 0).IsOccupied);
    EXPECT_EQ(Point(*layer, 0).Worker.get(), worker);
    // Parking has to last: for three seconds neither the stack, the source nor the worker's place
    // may change.
    StepSeconds(3.0, 0.02);
    EXPECT_EQ(worker->PileCount(), 4);
    EXPECT_EQ(sourcePile->Count(), 6);
    EXPECT_LT(Flat(worker->transform().position(), {0, 0, 12}), 0.3f);

    targetPile->Clear();
    ASSERT_TRUE(StepUntil([&] { return targetPile->Count() == 4; }, 20.0, 0.02));
    EXPECT_FALSE(Point(*layer, 0).IsOccupied);
    // The target can count its fourth item slightly before the stack reads empty, hence the short
    // wait.
    EXPECT_TRUE(StepUntil([&] { return worker->PileCount() == 0; }, 2.0, 0.02));
    // The layer's limit was put on the stack for loading and must be lifted after delivery.
    EXPECT_FALSE(worker->Storage()->IsCapacityLimited());
    // And goes back for more.
    EXPECT_TRUE(StepUntil([&] { return sourcePile->Count() < 6; }, 20.0, 0.02));
}

// A turning point on the zone's very edge: the agent stops a few centimetres short of it, outside
// the zone, and still goes on to wait for the ship and loads when it comes in.
TEST_F(TasksTest, AWorkerSentToATurningPointOnTheZonesEdgeWaitsForTheShipAndLoadsWhenItComes) {
    MakeSource(10);
    MakeTarget(6);
    layer->source->SetIsAvailable(false);  // the ship is away
    // Half the zone's width from its centre, which puts the point exactly on the border.
    layer->turningPoint = layer->turningCenter + Vector3{layer->turningSize.x / 2, 0, 0};
    SimpleWorkerBehavior* worker = HireWorker({10, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return Flat(worker->transform().position(), *layer->turningPoint) < 0.1f; }, 20.0, 0.02));
    // A further second shows that the worker loads nothing while the source is unavailable.
    StepSeconds(1.0, 0.02);
    EXPECT_EQ(worker->PileCount(), 0);
    layer->source->SetIsAvailable(true);
    EXPECT_TRUE(StepUntil([&] { return worker->PileCount() > 0; }, 20.0, 0.02));
}

TEST_F(TasksTest, ANewShipDuringPickUpRedirectsTheWorkerWithoutRestartingTheTask) {
    MakeSource(10, {-8, 0, 0});
    ResourcePileExtractorBehavior* first = layer->source.get();
    ResourcePileChaoticBehavior* firstPile = sourcePile;
    SimpleWorkerBehavior* worker = HireWorker({10, 0, 10});
    Engine::BehaviorTree* tree = RunTask(*worker, "PickUpFishAction");
    StepFrames(10, 0.02);
    // The pointer is kept to prove later that the same task is still running after the ship
    // changes.
    auto* task = dynamic_cast<PickUpFishAction*>(tree->RunningTask());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->extractor.get(), first);

    // From here the layer's source and the fixture's pile mean the second ship; the first pair was
    // saved above for that reason.
    MakeSource(10, {8, 0, -10});
    // The change is announced by hand, and the task must react within this call, before the next
    // step.
    layer->InvokeOnPileExtractorChanged(layer->source.get());
    EXPECT_EQ(tree->RunningTask(), task);
    EXPECT_EQ(task->extractor.get(), layer->source.get());
    EXPECT_TRUE(layer->source->IsPointInside(worker->Agent()->destination()));
    ASSERT_TRUE(StepUntil([&] { return worker->Storage()->IsFull(); }, 30.0, 0.02));
    // The first pile is untouched and the second lost six, a full stack: 10 - 6 = 4.
    EXPECT_EQ(firstPile->Count(), 10);
    EXPECT_EQ(sourcePile->Count(), 4);
    Step(0.02);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    // The finished run no longer follows the layer.
    EXPECT_EQ(layer->OnPileExtractorChanged.Count(), 0u);
}

TEST_F(TasksTest, PickUpStopsAtTheLayersLimitOrAtFullCapacity) {
    // Pairs a layer limit with the load expected from it. With a capacity of 6, a limit of -1 does
    // not restrict the worker, 3 stops it at 3, and 40 is cut to 6.
    struct Case {
        int limit;
        int loaded;
    };
    for (const Case c : {Case{-1, 6}, Case{3, 3}, Case{40, 6}}) {
        SCOPED_TRACE(c.limit);
        MakeSource(20, {-8, 0, 0});
        layer->requirementLimit = c.limit;
        SimpleWorkerBehavior* worker = HireWorker({-8, 0, 3});
        Engine::BehaviorTree* tree = RunTask(*worker, "PickUpFishAction");
        ASSERT_TRUE(StepUntil([&] { return !tree->IsRunning(); }, 20.0, 0.02));
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
        EXPECT_EQ(worker->PileCount(), c.loaded);
        // Worker, tree and source are put away so that the next case starts with only its own.
        worker->Disable();
        tree->gameObject().SetActive(false);
        layer->source->gameObject().SetActive(false);
    }
}

TEST_F(TasksTest, PickUpFailsWhenThePileEmptiesEvenWithItemsLoaded) {
    // Two items cannot fill a stack of six, so the pile runs out before the task's goal is met.
    // The task then fails, but the items already loaded stay on the stack.
    MakeSource(2, {-8, 0, 0});
    SimpleWorkerBehavior* worker = HireWorker({-8, 0, 3});
    Engine::BehaviorTree* tree = RunTask(*worker, "PickUpFishAction");
    ASSERT_TRUE(StepUntil([&] { return !tree->IsRunning(); }, 20.0, 0.02));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(worker->PileCount(), 2);
}

TEST_F(TasksTest, AWorkerDisabledWhileParkedFreesItsPoint) {
    MakeSource(10);
    MakeTarget(6);
    targetPile->StoreInstant(Items(ResourceType::Fish_2, 6));
    AddWaitingPoint({0, 0, 12});
    SimpleWorkerBehavior* parked = HireWorker({0, 0, -6});
    ASSERT_TRUE(StepUntil([&] { return Point(*layer, 0).IsOccupied; }, 30.0, 0.02));
    // Disabling must free the point within the call: no step runs before the checks.
    parked->Disable();
    EXPECT_FALSE(Point(*layer, 0).IsOccupied);
    EXPECT_EQ(Point(*layer, 0).Worker.get(), nullptr);
    EXPECT_GE(layer->removedFromSource, 1);

    // Stopping the tree alone ends the parking run, which gives the point back too.
    SimpleWorkerBehavior* other = HireWorker({0, 0, -6});
    // The second worker takes the point the first one gave back, so this also shows that a freed
    // point can be used again.
    ASSERT_TRUE(StepUntil([&] { return Point(*layer, 0).IsOccupied; }, 30.0, 0.02));
    other->Tree()->DisableBehavior();
    EXPECT_FALSE(Point(*layer, 0).IsOccupied);
}

TEST_F(TasksTest, WithEveryWaitingPointHeldTheWorkerDoesNotPark) {
    // No waiting point is added in this test, so the search for one comes back empty. The task
    // still ends in success and leaves a line in the log.
    MakeTarget(6);
    targetPile->StoreInstant(Items(ResourceType::Fish_2, 6));
    SimpleWorkerBehavior* worker = HireWorker({0, 0, 0});
    worker->FillStorage(2);
    Engine::BehaviorTree* tree = RunTask(*worker, "GoToWaitingPoint");
    Step(0.02);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_TRUE(log.Contains("couldn't get available waiting point"));
}

TEST_F(TasksTest, DeliveryWithoutATargetAtFirstLooksForOneInsteadOfFailing) {
    MakeTarget(6);
    // The target exists but the layer does not offer it, so the task must keep running with its
    // load until the flag is dropped.
    layer->hideTargets = true;
    SimpleWorkerBehavior* worker = HireWorker({0, 0, 0});
    worker->FillStorage(3);
    Engine::BehaviorTree* tree = RunTask(*worker, "GoCarAction");
    StepFrames(5, 0.02);
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_EQ(worker->PileCount(), 3);
    layer->hideTargets = false;
    ASSERT_TRUE(StepUntil([&] { return !tree->IsRunning(); }, 20.0, 0.02));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(targetPile->Count(), 3);
}

TEST_F(TasksTest, DeliveryTurnsToAnotherTargetWhenItsOwnIsSwitchedOff) {
    EntityStorageExtractorBehavior* near = MakeTarget(6, {8, 0, 0});
    // The second MakeTarget call repoints the fixture's pile to the far target, so the near one is
    // saved first.
    ResourcePileChaoticBehavior* nearPile = targetPile;
    EntityStorageExtractorBehavior* far = MakeTarget(6, {-8, 0, 8});
    // The near target is set as the current one again, with the far one as the spare to fall back
    // on.
    layer->target = near;
    layer->spareTarget = far;
    SimpleWorkerBehavior* worker = HireWorker({0, 0, 0});
    worker->FillStorage(3);
    Engine::BehaviorTree* tree = RunTask(*worker, "GoCarAction");
    StepFrames(10, 0.02);
    auto* task = dynamic_cast<GoCarAction*>(tree->RunningTask());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->extractor.get(), near);
    // Far from the target the stack is locked, so no zone on the way takes from it.
    EXPECT_TRUE(worker->Storage()->IsLocked());
    near->gameObject().SetActive(false);
    Step(0.02);
    // One step is enough for the same task to switch targets; it is not restarted.
    EXPECT_EQ(task->extractor.get(), far);
    ASSERT_TRUE(StepUntil([&] { return !tree->IsRunning(); }, 20.0, 0.02));
    // The whole load of three reaches the far pile, with nothing left at the near one.
    EXPECT_EQ(targetPile->Count(), 3);
    EXPECT_EQ(nearPile->Count(), 0);
}

TEST_F(TasksTest, ASeatedWorkerCountsThePlayerCloseUpToFifteenMetresAcross) {
    IdleAction idle;
    EXPECT_TRUE(idle.IsClose({0, 0, 0}, {15, 0, 0}));
    EXPECT_TRUE(idle.IsClose({0, 0, 0}, {9, 30, 12}));  // heights do not count
    EXPECT_FALSE(idle.IsClose({0, 0, 0}, {15.1f, 0, 0}));
}

TEST_F(TasksTest, WhileThePlayerIsCloseASeatedWorkerOnlyWavesAndPromotionEndsItsIdle) {
    StartCrewUpgrade({R"("Idle")", R"("Simple")"});
    WorkersManager* manager = MakeManager();
    manager->Init(layer);
    WorkerBehavior* seated = manager->Workers()[0].get();
    // Again 9 and 12 across, so the player stands exactly at the 15 metre limit and still counts
    // as close.
    MakePlayer(manager->workerSpawnerPoints[0]->position() + Vector3{9, 0, 12});
    const int happy = Engine::Animator::StringToHash("Happy Idle"), sad = Engine::Animator::StringToHash("Sad Idle"),
              rude = Engine::Animator::StringToHash("Offencive Idle"), wave1 = Engine::Animator::StringToHash("Wave 1"),
              wave2 = Engine::Animator::StringToHash("Wave 2");
    int waves = 0, others = 0;
    // Samples the animator on each of 2400 steps, so a single stray idle would be caught. States
    // outside the five hashes are not counted.
    for (int i = 0; i < 60 * 40; ++i) {
        Step();
        const int state = seated->Animator()->GetCurrentAnimatorStateInfo(0).shortNameHash;
        if (state == wave1 || state == wave2) ++waves;
        if (state == happy || state == sad || state == rude) ++others;
    }
    EXPECT_GT(waves, 0);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(seated->Animator()->GetBool("Should wave"));
    // The running idle listens for the end of each animation; the zero after promotion proves it
    // has let go of the event.
    EXPECT_GE(seated->OnIdleEnded.Count(), 1u);

    CrewUpgrade()->UpgradeStage();
    StepFrames(3);
    EXPECT_EQ(seated->State(), WorkerState::Working);
    EXPECT_EQ(seated->OnIdleEnded.Count(), 0u);
    // A null task passes as well: what matters is that the idle is no longer the one running.
    EXPECT_FALSE(dynamic_cast<IdleAction*>(seated->Tree()->RunningTask()));
}

}  // namespace Orvane::Kelporia::Testing
