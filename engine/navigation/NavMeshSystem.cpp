/*
 * Keeps one navigation mesh and one Detour crowd in step for a world. A build request gathers its
 * sources on the calling thread, a worker turns them into a mesh, and Poll swaps the result in
 * during the SceneLoads phase. Swap replaces the crowd along with the mesh, so crowd indices do
 * not survive it. UpdateCrowd runs in AfterUpdate: it takes over moved transforms, steps the
 * crowd, then writes positions back. An agent whose crowdIndex_ is -1 may be registered but has no
 * place in the crowd.
 */
#include "engine/navigation/NavMeshSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

// These are half extents: the search reaches 2 m to each side and 4 m both up and down.
constexpr float kExtents[3] = {2.0f, 4.0f, 2.0f};  // nearest-polygon search box, metres
constexpr float kPushedAside = 0.3f;  // metres from its reached destination before an agent walks back

// Only the low 16 bits of the mask count, since Detour's polygon flags are 16 bits wide. A mask of
// -1 becomes 0xffff and admits a polygon with any flag set.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    return f;
}

// Length of the pulled-tight line through a polygon corridor, not of the corridor itself. Going
// from (0,0,0) around a corner at (3,0,0) to (3,0,4) gives 3 + 4 = 7, where the direct distance is
// 5. That direct distance is the answer only when Detour yields no corners.
float StraightLength(const dtNavMeshQuery* q, const float* start, const float* end, const dtPolyRef* path, int npath) {
    constexpr int kMax = 256;
    float pts[kMax * 3];
    int n = 0;
    if (dtStatusFailed(q->findStraightPath(start, end, path, npath, pts, nullptr, nullptr, &n, kMax)) || n == 0)
        return dtVdist(start, end);
    float len = 0;
    for (int i = 1; i < n; ++i) len += dtVdist(&pts[(i - 1) * 3], &pts[i * 3]);
    return len;
}

}  // namespace

NavMeshSystem::NavMeshSystem(World& world) : world_(world) {
    pollHandler_ = world_.AddPhaseHandler(FramePhase::SceneLoads, [this] { Poll(); });
    crowdHandler_ = world_.AddPhaseHandler(FramePhase::AfterUpdate, [this] { UpdateCrowd(Time::deltaTime()); });
    // Slot 0 must hold the -1 mask, because FilterFor falls back to it when the filter table is
    // full.
    filterMasks_.push_back(-1);
}

NavMeshSystem::~NavMeshSystem() {
    if (future_.valid()) future_.wait();
    // Agents hold a raw pointer to this system, so it is cleared here along with indices into the
    // crowd about to be freed.
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
    dtFreeCrowd(crowd_);
}

// ---- builds ----

void NavMeshSystem::RequestBuild(NavMeshSurface* surface, std::function<void()> done) {
    if (surface) lastSurface_ = surface;
    if (done) queued_.push_back(std::move(done));
    queuedBuild_ = true;
    if (!building_) StartNextBuild();
}

void NavMeshSystem::RequestRebuild() {
    if (lastSurface_) RequestBuild(lastSurface_.get(), {});
}

void NavMeshSystem::StartNextBuild() {
    NavMeshSurface* surface = lastSurface_.get();
    if (!queuedBuild_) return;
    queuedBuild_ = false;
    // From here on the sources are being read, so these callbacks belong to this build. A later
    // request lands in queued_ and waits for a build that sees its changes.
    inFlight_ = std::move(queued_);
    queued_.clear();
    if (!surface) {
        Debug::LogError("Navigation mesh rebuild asked for without a navigation surface.");
        // Moved to a local first, because a callback may call RequestBuild, which comes back into
        // this method and reassigns inFlight_.
        auto callbacks = std::move(inFlight_);
        inFlight_.clear();
        for (auto& cb : callbacks) Fault::Guard("navigation callback", nullptr, cb);
        return;
    }
    // The scene is read here, before the worker starts. The task owns the geometry through a
    // shared pointer and has its own copy of the settings, so later scene edits cannot reach it.
    auto geometry = std::make_shared<NavMeshSourceGeometry>(surface->CollectSources());
    NavMeshBuildSettings settings = surface->settings;
    building_ = true;
    buildStartFrame_ = world_.time().frameCount;
    future_ = std::async(std::launch::async, [geometry, settings] {
        BuildResult r;
        r.data = NavMeshData::Build(*geometry, settings, &r.error);
        return r;
    });
}

void NavMeshSystem::Poll() {
    if (!building_) return;
    const bool deterministic = dynamic_cast<TestClock*>(&world_.clock()) != nullptr;
    if (deterministic) {
        // On the test clock the frame number decides, not the worker's speed: a build started in
        // frame 10 is left alone in frame 10 and taken in frame 11, blocking if it is not done
        // yet.
        if (world_.time().frameCount <= buildStartFrame_) return;
        future_.wait();
    } else if (future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    BuildResult r = future_.get();
    // Cleared before the callbacks run, so that a request made from one of them can start a build
    // at once.
    building_ = false;
    if (r.data)
        Swap(std::move(r.data));
    else
        Debug::LogError("Navigation mesh build failed: {}", r.error);
    // A failed build counts as completed too and its callbacks still run; the previous mesh and
    // crowd stay in use.
    ++completedBuilds_;
    auto callbacks = std::move(inFlight_);
    inFlight_.clear();
    for (auto& cb : callbacks) Fault::Guard("navigation callback", nullptr, cb);
    if (queuedBuild_) StartNextBuild();
}

void NavMeshSystem::WaitForBuild() {
    // Loops because Poll may start a queued build as soon as it has finished this one.
    while (building_) {
        future_.wait();
        // Lets Poll pass its frame test on the test clock, which would otherwise refuse a build
        // started in the current frame.
        buildStartFrame_ = -1;
        Poll();
    }
}

bool NavMeshSystem::BuildNow(NavMeshSurface* surface) {
    if (!surface) return false;
    // Drains running and queued builds first; an older result arriving later would replace the
    // mesh made here. Their callbacks run inside this call.
    WaitForBuild();
    lastSurface_ = surface;
    std::string error;
    auto data = NavMeshData::Build(surface->CollectSources(), surface->settings, &error);
    if (!data) {
        Debug::LogError("Navigation mesh build failed: {}", error);
        return false;
    }
    Swap(std::move(data));
    ++completedBuilds_;
    return true;
}

// The order matters: agents leave the old crowd while it still exists, and the crowd goes before
// the mesh it points into. Leaving also resets crowdIndex_ to -1, without which AddToCrowd would
// skip the agent.
void NavMeshSystem::Swap(std::unique_ptr<NavMeshData> data) {
    for (NavMeshAgent* a : agents_) RemoveFromCrowd(a);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = std::move(data);
    // Twice the present agents, but at least 64: 10 agents give room for 64, 40 agents for 80.
    crowdCapacity_ = std::max<int>(64, static_cast<int>(agents_.size()) * 2);
    crowd_ = dtAllocCrowd();
    crowd_->init(crowdCapacity_, 2.0f, mesh_->mesh());
    // A fresh crowd has default filters, so the known masks are written back into the same slots.
    for (std::size_t i = 0; i < filterMasks_.size(); ++i)
        if (i < DT_CROWD_MAX_QUERY_FILTER_TYPE) *crowd_->getEditableFilter(static_cast<int>(i)) = MakeFilter(filterMasks_[i]);
    for (NavMeshAgent* a : agents_) AddToCrowd(a);
}

// ---- queries ----

bool NavMeshSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = {};
    if (!mesh_) return false;
    dtQueryFilter filter = MakeFilter(areaMask);
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    float p[3] = {source.x, source.y, source.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when no polygon lies in the box; a zero ref is what tells that
    // case.
    if (dtStatusFailed(mesh_->query()->findNearestPoly(p, ext, &filter, &ref, nearest)) || !ref) return false;
    Vector3 n{nearest[0], nearest[1], nearest[2]};
    float d = glm::length(n - source);
    // The search box reaches further at its corners than maxDistance: with a limit of 2, a point
    // offset by (1.5, 1.5, 0) is inside the box but about 2.12 away, and is turned down here.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    mesh_->mesh()->getPolyArea(ref, &area);
    hit = {n, d, area, true};
    return true;
}

std::vector<Vector3> NavMeshSystem::CalculatePath(const Vector3& from, const Vector3& to, int areaMask) const {
    std::vector<Vector3> out;
    if (!mesh_) return out;
    const dtNavMeshQuery* q = mesh_->query();
    dtQueryFilter filter = MakeFilter(areaMask);
    float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z}, na[3], nb[3];
    dtPolyRef ra = 0, rb = 0;
    // Both ends are first moved onto the mesh, so the path runs between the snapped points and not
    // exactly from `from` to `to`.
    q->findNearestPoly(a, kExtents, &filter, &ra, na);
    q->findNearestPoly(b, kExtents, &filter, &rb, nb);
    if (!ra || !rb) return out;
    constexpr int kMax = 512;
    dtPolyRef path[kMax];
    int n = 0;
    if (dtStatusFailed(q->findPath(ra, rb, na, nb, &filter, path, &n, kMax)) || n == 0) return out;
    // When the goal cannot be reached, findPath still succeeds with a path to the closest polygon
    // it found. Comparing the last polygon with the goal's tells the two apart.
    if (path[n - 1] != rb) return out;  // unreachable
    float pts[kMax * 3];
    int np = 0;
    q->findStraightPath(na, nb, path, n, pts, nullptr, nullptr, &np, kMax);
    for (int i = 0; i < np; ++i) out.push_back({pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]});
    return out;
}

float NavMeshSystem::PathLength(const Vector3& from, const Vector3& to, int areaMask) const {
    auto pts = CalculatePath(from, to, areaMask);
    // Keeps "no path" apart from a path of length 0.
    if (pts.empty()) return -1.0f;
    float len = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) len += glm::length(pts[i] - pts[i - 1]);
    return len;
}

// ---- agents ----

int NavMeshSystem::FilterFor(int areaMask) {
    for (std::size_t i = 0; i < filterMasks_.size(); ++i)
        if (filterMasks_[i] == areaMask) return static_cast<int>(i);
    if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    filterMasks_.push_back(areaMask);
    int i = static_cast<int>(filterMasks_.size() - 1);
    if (crowd_) *crowd_->getEditableFilter(i) = MakeFilter(areaMask);
    return i;
}

void NavMeshSystem::Register(NavMeshAgent* agent) {
    // A second registration is ignored; a duplicate entry would have the agent handled twice per
    // frame.
    if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
    agents_.push_back(agent);
    agent->system_ = this;
    // A crowd's capacity is fixed at init. The 65th agent in a crowd of 64 brings a new crowd with
    // room for 130, and since it is already in agents_, Swap adds it with the others.
    if (crowd_ && static_cast<int>(agents_.size()) > crowdCapacity_) {
        // Grow by rebuilding the crowd on the same mesh.
        auto data = std::move(mesh_);
        Swap(std::move(data));
    } else {
        AddToCrowd(agent);
    }
}

void NavMeshSystem::Unregister(NavMeshAgent* agent) {
    RemoveFromCrowd(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
    agent->system_ = nullptr;
}

void NavMeshSystem::AddToCrowd(NavMeshAgent* a) {
    if (!crowd_ || a->crowdIndex_ >= 0) return;
    dtCrowdAgentParams p{};
    p.radius = a->radius_;
    p.height = a->height;
    p.maxAcceleration = a->acceleration_;
    // A stopped agent keeps its place in the crowd and its target, with no speed to walk.
    p.maxSpeed = a->stopped_ ? 0.0f : a->speed_;
    // Both ranges scale with the radius: 0.5 m gives 4 m for neighbours and 15 m for path
    // shortcuts.
    p.collisionQueryRange = a->radius_ * 8.0f;
    p.pathOptimizationRange = a->radius_ * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.queryFilterType = static_cast<unsigned char>(FilterFor(a->areaMask));
    p.separationWeight = 0.0f;
    Vector3 pos = a->transform().position();
    float pt[3] = {pos.x, pos.y, pos.z};
    // Place on the nearest point of the mesh; an agent too far from any stays off it.
    dtPolyRef ref = 0;
    float nearest[3];
    crowd_->getNavMeshQuery()->findNearestPoly(pt, kExtents, crowd_->getFilter(p.queryFilterType), &ref, nearest);
    if (!ref) return;
    int idx = crowd_->addAgent(nearest, &p);
    if (idx < 0) return;
    a->crowdIndex_ = idx;
    a->lastSynced_ = {nearest[0], nearest[1], nearest[2]};
    if (a->updatePosition) a->transform().SetPosition(a->lastSynced_);
    // Read back from the transform, since the agent may not have been moved there when
    // updatePosition is off. UpdateCrowd compares against this value to notice moves made by game
    // code.
    a->lastSynced_ = a->transform().position();
    // The new crowd entry knows no target, so an unfinished walk is requested again.
    if (a->hasDestination_ && !a->arrived_) AgentDestination(a);
}

void NavMeshSystem::RemoveFromCrowd(NavMeshAgent* a) {
    if (crowd_ && a->crowdIndex_ >= 0) crowd_->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
}

void NavMeshSystem::AgentParamsChanged(NavMeshAgent* a) {
    if (!crowd_ || a->crowdIndex_ < 0) return;
    dtCrowdAgentParams p = crowd_->getAgent(a->crowdIndex_)->params;
    p.radius = a->radius_;
    p.height = a->height;
    p.maxAcceleration = a->acceleration_;
    p.maxSpeed = a->stopped_ ? 0.0f : a->speed_;
    p.queryFilterType = static_cast<unsigned char>(FilterFor(a->areaMask));
    crowd_->updateAgentParameters(a->crowdIndex_, &p);
}

// Snaps destination_ to the mesh, searching up to 8 m along each axis, and hands it to the crowd.
// The request is only noted here; the path is worked out in later crowd updates, and AgentPending
// is true until then.
bool NavMeshSystem::AgentDestination(NavMeshAgent* a) {
    if (!crowd_ || a->crowdIndex_ < 0) return false;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    float t[3] = {a->destination_.x, a->destination_.y, a->destination_.z};
    dtPolyRef ref = 0;
    float nearest[3];
    float ext[3] = {8.0f, 8.0f, 8.0f};
    crowd_->getNavMeshQuery()->findNearestPoly(t, ext, crowd_->getFilter(ag->params.queryFilterType), &ref, nearest);
    a->arrived_ = false;
    if (!ref) {
        // No mesh near the destination: the agent stands, with no path to measure.
        a->pathInvalid_ = true;
        crowd_->resetMoveTarget(a->crowdIndex_);
        return false;
    }
    a->pathInvalid_ = false;
    a->meshTarget_ = {nearest[0], nearest[1], nearest[2]};
    return crowd_->requestMoveTarget(a->crowdIndex_, ref, nearest);
}

void NavMeshSystem::AgentReset(NavMeshAgent* a) {
    if (crowd_ && a->crowdIndex_ >= 0) crowd_->resetMoveTarget(a->crowdIndex_);
}

// Puts the agent at a new place by taking it out of the crowd and adding it again. Returns whether
// it landed on the mesh; if not, its destination is dropped. Without a crowd the transform is not
// moved either.
bool NavMeshSystem::AgentWarp(NavMeshAgent* a, const Vector3& pos) {
    if (!crowd_) return false;
    RemoveFromCrowd(a);
    bool hadDestination = a->hasDestination_;
    // Hidden from AddToCrowd, which would otherwise request the destination itself before the
    // request below.
    a->hasDestination_ = false;
    a->transform().SetPosition(pos);
    AddToCrowd(a);
    a->hasDestination_ = hadDestination && a->crowdIndex_ >= 0;
    if (a->hasDestination_ && !a->arrived_) AgentDestination(a);
    return a->crowdIndex_ >= 0;
}

bool NavMeshSystem::AgentPending(const NavMeshAgent* a) const {
    if (!crowd_ || a->crowdIndex_ < 0 || !a->hasDestination_ || a->arrived_) return false;
    unsigned char s = crowd_->getAgent(a->crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshSystem::AgentHasPath(const NavMeshAgent* a) const {
    if (!crowd_ || a->crowdIndex_ < 0 || !a->hasDestination_ || a->arrived_) return false;
    return crowd_->getAgent(a->crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshSystem::AgentRemaining(const NavMeshAgent* a) const {
    constexpr float unknown = std::numeric_limits<float>::infinity();
    if (!a->hasDestination_) return 0.0f;
    // Without a path to measure the distance is unknown, never "arrived".
    if (AgentPending(a) || !crowd_ || a->crowdIndex_ < 0) return unknown;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    // Arrival resets the crowd's move target, so there is no path left to measure and the direct
    // distance to the snapped target is used.
    if (a->arrived_) return glm::length(a->meshTarget_ - Vector3{ag->npos[0], ag->npos[1], ag->npos[2]});
    if (a->pathInvalid_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return unknown;
    return StraightLength(crowd_->getNavMeshQuery(), ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                          ag->corridor.getPathCount());
}

Vector3 NavMeshSystem::AgentVelocity(const NavMeshAgent* a) const {
    if (!crowd_ || a->crowdIndex_ < 0 || AgentPending(a) || a->pathInvalid_) return Vector3{0.0f};
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    if (a->hasDestination_ && !a->arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return Vector3{0.0f};
    const float* v = ag->vel;
    return {v[0], v[1], v[2]};
}

void NavMeshSystem::UpdateCrowd(float dt) {
    if (!crowd_ || agents_.empty()) return;
    // Objects moved by game code since the last frame are warped to where they were put.
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        Vector3 p = a->transform().position();
        // Must come before the write-back below, which would overwrite the new position. A
        // millimetre of slack keeps rounding from counting as a move.
        if (glm::length(p - a->lastSynced_) > 1e-3f) AgentWarp(a, p);
    }
    // With dt at 0 the crowd stands still, but warps and the write-back still take place.
    if (dt > 0.0f) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
        Vector3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
        // Copied before the arrival step clears the crowd's velocity, so the agent still turns by
        // its last motion in the frame it arrives.
        Vector3 vel{ag->vel[0], ag->vel[1], ag->vel[2]};
        if (a->hasDestination_ && !a->arrived_ && !AgentPending(a)) {
            float remaining = a->remainingDistance();
            // The 0.01 floor lets an agent with stopping distance 0 arrive. An unknown distance is
            // infinite and never passes.
            if (remaining <= std::max(a->stoppingDistance, 0.01f)) {
                a->arrived_ = true;
                crowd_->resetMoveTarget(a->crowdIndex_);
                // Dropping the target alone would let the agent coast on while it slows down.
                crowd_->getEditableAgent(a->crowdIndex_)->vel[0] = 0;
                crowd_->getEditableAgent(a->crowdIndex_)->vel[1] = 0;
                crowd_->getEditableAgent(a->crowdIndex_)->vel[2] = 0;
            }
        } else if (a->hasDestination_ && a->arrived_ && !a->pathInvalid_) {
            // An agent standing at its destination that others pushed aside walks back to it.
            const Vector3 off{a->meshTarget_.x - pos.x, 0.0f, a->meshTarget_.z - pos.z};
            // The margin keeps small nudges from setting the agent walking: with a stopping
            // distance of 0.5 it goes back only when more than 0.8 m away. Height is left out of
            // the measure.
            if (glm::length(off) > std::max(a->stoppingDistance, 0.01f) + kPushedAside) AgentDestination(a);
        }
        if (a->updatePosition) a->transform().SetPosition(pos);
        a->lastSynced_ = a->transform().position();
        // Dropping the vertical part keeps the agent upright on slopes, and below 0.1 m/s the
        // direction is too unsteady to turn by.
        Vector3 flat{vel.x, 0.0f, vel.z};
        if (a->updateRotation && glm::length(flat) > 0.1f && dt > 0.0f) {
            Quaternion target = Math::LookRotation(flat);
            a->transform().SetRotation(Math::RotateTowards(a->transform().rotation(), target, a->angularSpeed * dt));
        }
        a->distanceFrame_ = -1;
    }
}

// ---- static access ----

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // World without the service: the hit is cleared, so a reused one cannot show an earlier
    // result.
    auto* s = World::current().findService<NavMeshSystem>();
    if (!s) {
        hit = {};
        return false;
    }
    return s->SamplePosition(source, hit, maxDistance, areaMask);
}

float NavMesh::PathLength(const Vector3& from, const Vector3& to, int areaMask) {
    auto* s = World::current().findService<NavMeshSystem>();
    return s ? s->PathLength(from, to, areaMask) : -1.0f;
}

}  // namespace Engine
