#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshData.h"

class dtCrowd;

namespace Engine {

class World;
class NavMeshAgent;
class NavMeshSurface;

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    int area = 0;
    bool hit = false;
};

// The world's navigation: the current mesh, the crowd of agents walking on it, and the
// serialised queue of rebuilds. Builds run on a worker thread and are swapped in on the main
// thread in frame step 2; agents keep the old mesh until then. On the test clock a build that
// started in one frame is always swapped in at the next, so headless runs repeat exactly.
class NavMeshSystem {
public:
    explicit NavMeshSystem(World& world);
    ~NavMeshSystem();

    const NavMeshData* mesh() const { return mesh_.get(); }
    int completedBuilds() const { return completedBuilds_; }
    bool isBuilding() const { return building_; }

    void RequestBuild(NavMeshSurface* surface, std::function<void()> done);
    bool BuildNow(NavMeshSurface* surface);
    // Rebuilds the last built surface (obstacles call it when they change).
    void RequestRebuild();
    // Waits for the build in flight and swaps it in (tests and tools).
    void WaitForBuild();

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // Length of the shortest path, or -1 when there is none.
    float PathLength(const Vector3& from, const Vector3& to, int areaMask) const;
    // The corners of the shortest path (empty when there is none).
    std::vector<Vector3> CalculatePath(const Vector3& from, const Vector3& to, int areaMask) const;

    // Agents.
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void AgentParamsChanged(NavMeshAgent* agent);
    bool AgentDestination(NavMeshAgent* agent);
    void AgentReset(NavMeshAgent* agent);
    bool AgentWarp(NavMeshAgent* agent, const Vector3& pos);
    bool AgentPending(const NavMeshAgent* agent) const;
    bool AgentHasPath(const NavMeshAgent* agent) const;
    float AgentRemaining(const NavMeshAgent* agent) const;
    Vector3 AgentVelocity(const NavMeshAgent* agent) const;

private:
    struct BuildResult {
        std::unique_ptr<NavMeshData> data;
        std::string error;
    };
    void Poll();
    void StartNextBuild();
    void Swap(std::unique_ptr<NavMeshData> data);
    void AddToCrowd(NavMeshAgent* agent);
    void RemoveFromCrowd(NavMeshAgent* agent);
    void UpdateCrowd(float dt);
    int FilterFor(int areaMask);

    World& world_;
    std::unique_ptr<NavMeshData> mesh_;
    dtCrowd* crowd_ = nullptr;
    int crowdCapacity_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<int> filterMasks_;

    Handle<NavMeshSurface> lastSurface_;
    std::vector<std::function<void()>> queued_;    // waiting for the next build to start
    std::vector<std::function<void()>> inFlight_;  // served by the build that is running
    bool queuedBuild_ = false;
    bool building_ = false;
    long long buildStartFrame_ = 0;
    std::future<BuildResult> future_;
    int completedBuilds_ = 0;
    int pollHandler_ = 0;
    int crowdHandler_ = 0;
};

// Static access to the current world's navigation, for game code.
class NavMesh {
public:
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    static float PathLength(const Vector3& from, const Vector3& to, int areaMask = -1);
};

}  // namespace Engine
