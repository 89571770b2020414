/*
 * Keeps one agent's settings and destination and forwards changes to the NavMeshSystem, which does
 * the path and crowd work. system_ and crowdIndex_ are read here but not set; without a system the
 * setters still store their values and the queries fall back to fixed answers.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace Engine {

void NavMeshAgent::OnEnable() { gameObject().world().service<NavMeshSystem>().Register(this); }

void NavMeshAgent::OnDisable() {
    if (system_) system_->Unregister(this);
}

// Registration handed out a bare pointer to this agent, so it is withdrawn before the memory goes.
NavMeshAgent::~NavMeshAgent() {
    if (system_) system_->Unregister(this);
}

void NavMeshAgent::SetSpeed(float v) {
    speed_ = v < 0 ? 0 : v;
    if (system_) system_->AgentParamsChanged(this);
}

void NavMeshAgent::SetAcceleration(float v) {
    acceleration_ = v <= 0 ? 0.01f : v;
    if (system_) system_->AgentParamsChanged(this);
}

void NavMeshAgent::SetRadius(float r) {
    radius_ = r <= 0 ? 0.01f : r;
    if (system_) system_->AgentParamsChanged(this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // A registered agent can still be off the mesh (index -1). Failing here leaves the previous
    // destination as it was.
    if (!system_ || crowdIndex_ < 0) {
        Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh ('{}').",
                        GetName());
        return false;
    }
    // The system is passed only the agent, so the target must be stored before the call.
    destination_ = target;
    hasDestination_ = true;
    // No frame has number -1, so the next remainingDistance asks the system again, even within
    // this frame.
    distanceFrame_ = -1;
    return system_->AgentDestination(this);
}

bool NavMeshAgent::pathPending() const { return system_ && system_->AgentPending(this); }
bool NavMeshAgent::hasPath() const { return system_ && system_->AgentHasPath(this); }

float NavMeshAgent::remainingDistance() const {
    if (!system_) return hasDestination_ && !arrived_ ? std::numeric_limits<float>::infinity() : 0.0f;
    long long frame = gameObject().world().time().frameCount;
    if (distanceFrame_ != frame) {
        distanceCache_ = system_->AgentRemaining(this);
        distanceFrame_ = frame;
    }
    return distanceCache_;
}

Vector3 NavMeshAgent::velocity() const { return system_ ? system_->AgentVelocity(this) : Vector3{0.0f}; }

void NavMeshAgent::SetIsStopped(bool stopped) {
    stopped_ = stopped;
    if (system_) system_->AgentParamsChanged(this);
}

void NavMeshAgent::ResetPath() {
    // Only the flag is cleared: destination() still returns the old point.
    hasDestination_ = false;
    arrived_ = false;
    pathInvalid_ = false;
    distanceFrame_ = -1;
    if (system_) system_->AgentReset(this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Without a system the transform moves all the same; false says only that no mesh was
    // involved.
    if (!system_) {
        transform().SetPosition(position);
        return false;
    }
    distanceFrame_ = -1;
    return system_->AgentWarp(this, position);
}

}  // namespace Engine
