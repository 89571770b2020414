/*
 * Lays out two quays joined by one bridge and checks path lengths, agent movement and mesh
 * rebuilds on them. The fixture only places the colliders; a test has to build the mesh itself, at
 * once with BuildNavMesh or over the following frames with UpdateNavMesh. The bridge is the sole
 * link between the quays, so cutting it turns PathLength negative, which is how tests tell that no
 * path exists.
 */
#include <cmath>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

class Navigation : public WorldTest {
protected:
    Navigation() {
        surface = Create("Level")->AddComponent<NavMeshSurface>();
        // Two quays joined by a narrow bridge: x from -20 to 20, the gap between -2 and 2.
        AddGround("West Quay", {-11, -0.5f, 0}, {18, 1, 20});
        AddGround("East Quay", {11, -0.5f, 0}, {18, 1, 20});
        // The bridge spans x from -2.25 to 2.25 and so overlaps each quay by 0.25, which leaves no
        // seam. All three tops lie at y = 0.
        bridge = AddGround("Bridge", {0, -0.5f, 8}, {4.5f, 1, 3});
    }
    GameObject* AddGround(const char* name, Vector3 center, Vector3 size) {
        GameObject* go = Create(name, &surface->transform());
        go->transform().SetPosition(center);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    NavMeshAgent* Spawn(Vector3 at) {
        GameObject* go = Create("Agent");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    NavMeshSystem& nav() { return world->service<NavMeshSystem>(); }

    NavMeshSurface* surface;
    GameObject* bridge;
};

TEST_F(Navigation, AnAgentWalksFromOneQuayToTheOtherOverTheBridge) {
    ASSERT_TRUE(surface->BuildNavMesh());
    float direct = 30.0f;
    // The straight line of 30 would cross the gap. Even along the bridge's near edge at z = 6.5,
    // each quay takes about 17.4 and the crossing 4, some 38.7 in all.
    float path = nav().PathLength({-15, 0, -5}, {15, 0, -5}, NavMeshAreas::AllAreas);
    EXPECT_GT(path, direct + 5.0f);  // around by the bridge at z = 8
    NavMeshAgent* agent = Spawn({-15, 0, -5});
    agent->stoppingDistance = 0.5f;
    agent->SetSpeed(5.0f);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({15, 0, -5}));
    EXPECT_TRUE(std::isinf(agent->remainingDistance()) || agent->remainingDistance() > 30.0f);
    bool arrived = StepUntil([&] { return !agent->pathPending() && agent->remainingDistance() <= 0.5f; }, 30.0);
    ASSERT_TRUE(arrived);
    Vector3 p = agent->transform().position();
    // Height is left out, and 0.6 is the stopping distance of 0.5 plus a little slack.
    EXPECT_LT(glm::length(Vector3{p.x - 15, 0, p.z + 5}), 0.6f);
    StepFrames(10);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
}

TEST_F(Navigation, NotWalkableGroundIsCutOutOfTheMesh) {
    bridge->AddComponent<NavMeshModifier>()->area = NavMeshAreas::NotWalkable;
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_LT(nav().PathLength({-15, 0, -5}, {15, 0, -5}, -1), 0.0f);
    NavMeshHit hit;
    // The quays' edges are 2 away from this point, beyond the search distance of 0.5, so they
    // cannot answer for the missing bridge.
    EXPECT_FALSE(nav().SamplePosition({0, 0, 8}, hit, 0.5f, -1));
    EXPECT_TRUE(nav().SamplePosition({-10, 0.3f, 0}, hit, 1.0f, -1));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
}

TEST_F(Navigation, AgentsThatWaitedForTheMeshArePlacedWhenItIsSwappedIn) {
    NavMeshAgent* early = Spawn({-10, 0, 0});
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({10, 0, 0}));
    log.Clear();
    bool called = false;
    surface->UpdateNavMesh([&] { called = true; });
    EXPECT_TRUE(nav().isBuilding());
    EXPECT_FALSE(early->isOnNavMesh());  // keeps the old (no) mesh until the swap
    Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_TRUE(early->SetDestination({10, 0, 0}));
}

// Each callback fires after a build that began after its request.
TEST_F(Navigation, OverlappingRebuildRequestsAreServedInOrder) {
    std::vector<int> order;
    std::vector<int> buildAtCall;
    auto cb = [&](int id) {
        // The id is captured by value because the callback runs in a later frame, when cb's
        // parameter no longer exists.
        return [&, id] {
            order.push_back(id);
            buildAtCall.push_back(nav().completedBuilds());
        };
    };
    surface->UpdateNavMesh(cb(1));
    surface->UpdateNavMesh(cb(2));  // during build 1
    surface->UpdateNavMesh(cb(3));  // also during build 1: shares build 2
    StepFrames(4);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(buildAtCall, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(nav().completedBuilds(), 2);
}

TEST_F(Navigation, ACarvingObstacleCutsThePathOnlyWhileActive) {
    ASSERT_TRUE(surface->BuildNavMesh());
    GameObject* gate = Create("Gate");
    gate->transform().SetPosition({0, 0.5f, 8});
    auto* obstacle = gate->AddComponent<NavMeshObstacle>();
    // Centred on the bridge, this covers x from -3 to 3 and z from 6 to 10, more than its full
    // width, so no strip is left to walk round by.
    obstacle->size = {6, 2, 4};
    // Enabling it asked for a rebuild; the swap comes next frame.
    gate->SetActive(false);
    // The size was set after the component was added, so switching the gate off and on enables the
    // obstacle again with its final size.
    gate->SetActive(true);
    StepFrames(3);
    EXPECT_LT(nav().PathLength({-15, 0, -5}, {15, 0, -5}, -1), 0.0f);
    gate->SetActive(false);
    StepFrames(3);
    EXPECT_GT(nav().PathLength({-15, 0, -5}, {15, 0, -5}, -1), 0.0f);
}

TEST_F(Navigation, RemainingDistanceAndVelocityWithoutAPath) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    EXPECT_EQ(agent->remainingDistance(), 0.0f);  // no destination
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    // The path is worked out in the next Step. Until then the distance is infinite, not 0, so that
    // a waiting agent is not taken for one that has arrived.
    agent->SetDestination({-5, 0, 0});
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.3f);
    agent->Stop();
    // The agent gets time to come to rest before its place is noted, so the comparison below
    // measures drift and not braking.
    StepFrames(30);
    Vector3 held = agent->transform().position();
    StepFrames(30);
    EXPECT_LT(glm::length(agent->transform().position() - held), 0.01f);
    agent->Resume();
    agent->ResetPath();
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}
