// What an agent reports while it has no path to measure: callers compare the distance with
// arrival thresholds, so an unknown distance must never read as 0.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

class AgentDistance : public WorldTest {
protected:
    AgentDistance() {
        surface = Create("Level")->AddComponent<NavMeshSurface>();
        GameObject* ground = Create("Quay", &surface->transform());
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({30, 1, 30});
    }
    NavMeshAgent* Spawn(Vector3 at) {
        GameObject* go = Create("Agent");
        go->transform().SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetSpeed(4.0f);
        return agent;
    }
    NavMeshSurface* surface;
};

TEST_F(AgentDistance, ADestinationFarFromTheMeshStopsTheAgentWithAnUnknownDistance) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    StepFrames(30);
    ASSERT_GT(glm::length(agent->velocity()), 1.0f);
    const Vector3 before = agent->transform().position();
    EXPECT_FALSE(agent->SetDestination({200, 0, 0}));
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_EQ(agent->velocity(), Vector3{0.0f});
    StepFrames(60);
    // It did not walk on to the old destination, and never counted as arrived.
    EXPECT_LT(glm::length(agent->transform().position() - before), 1.0f);
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    // A reachable destination makes it walk and measure again.
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    Step();
    EXPECT_TRUE(std::isfinite(agent->remainingDistance()));
    EXPECT_GT(agent->remainingDistance(), 1.0f);
}

TEST_F(AgentDistance, ADisabledAgentsDestinationLeftIsUnknown) {
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Step();
    agent->SetEnabled(false);
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_EQ(agent->velocity(), Vector3{0.0f});
    agent->SetEnabled(true);
    agent->ResetPath();
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(AgentDistance, AnArrivedAgentReportsItsDistanceToTheDestination) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Spawn({-5, 0, 0});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return !agent->pathPending() && agent->remainingDistance() <= 0.5f; }, 10.0));
    StepFrames(5);
    EXPECT_LE(agent->remainingDistance(), 0.5f);
    EXPECT_TRUE(std::isfinite(agent->remainingDistance()));
}

// An agent standing at its destination that another walks through is pushed aside; it walks back
// to where it stopped, as waiting customers and workers must stay on their places.
TEST_F(AgentDistance, AnArrivedAgentPushedAsideByAnotherWalksBackToItsDestination) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* waiting = Spawn({-5, 0, 0});
    waiting->stoppingDistance = 0.05f;
    ASSERT_TRUE(waiting->SetDestination({0, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return !waiting->pathPending() && waiting->remainingDistance() <= 0.05f; }, 10.0));
    const Vector3 place = waiting->transform().position();
    NavMeshAgent* passing = Spawn({0.2f, 0, -8});
    ASSERT_TRUE(passing->SetDestination({0.2f, 0, 8}));
    float pushed = 0.0f;
    StepUntil(
        [&] {
            pushed = std::max(pushed, glm::length(waiting->transform().position() - place));
            return passing->transform().position().z > 6.0f;
        },
        10.0);
    ASSERT_GT(pushed, 0.3f) << "the passing agent never pushed the waiting one";
    StepSeconds(3.0);
    EXPECT_LT(glm::length(waiting->transform().position() - place), 0.35f);
}
