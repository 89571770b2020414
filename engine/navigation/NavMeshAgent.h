#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

class NavMeshSystem;

// An agent that walks on the world's navigation mesh (a DetourCrowd agent). Before a mesh
// exists, or off it, the agent stands still and SetDestination fails.
//
// remainingDistance: 0 without a destination; +infinity while it is unknown: the path is being
// computed, no path could be found (no mesh near the destination, a failed search), or the
// agent is off the mesh or disabled with a destination it has not reached; else the length of
// the rest of the path (to the nearest reachable point when the destination cannot be reached).
// velocity is zero while the path is pending or has failed, and when the agent is off the mesh.
class NavMeshAgent final : public Behaviour {
public:
    const char* TypeName() const override { return "NavMeshAgent"; }

    float speed() const { return speed_; }
    void SetSpeed(float v);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float v);
    float angularSpeed = 120.0f;    // degrees per second
    float stoppingDistance = 0.0f;  // metres; the agent stops this close to its destination
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height = 2.0f;            // metres
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;              // one bit per navigation area

    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool pathPending() const;
    bool hasPath() const;
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    void Stop() { SetIsStopped(true); }
    void Resume() { SetIsStopped(false); }
    void ResetPath();
    // Moves the agent to a point on the mesh without walking; false when there is no mesh there.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshAgent() override;

    static void Reflect(TypeBuilder<NavMeshAgent>& t) {
        t.Field("speed", &NavMeshAgent::speed_)
            .Field("acceleration", &NavMeshAgent::acceleration_)
            .Field("angularSpeed", &NavMeshAgent::angularSpeed)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Field("radius", &NavMeshAgent::radius_)
            .Field("height", &NavMeshAgent::height)
            .Field("updatePosition", &NavMeshAgent::updatePosition)
            .Field("updateRotation", &NavMeshAgent::updateRotation)
            .Field("areaMask", &NavMeshAgent::areaMask);
    }

private:
    friend class NavMeshSystem;
    float speed_ = 3.5f;         // metres per second, >= 0
    float acceleration_ = 8.0f;  // metres per second squared, > 0
    float radius_ = 0.5f;        // metres, > 0

    NavMeshSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    bool pathInvalid_ = false;  // the last destination had no mesh near it
    Vector3 destination_{0.0f};
    Vector3 meshTarget_{0.0f};  // the destination moved onto the mesh
    Vector3 lastSynced_{0.0f};
    mutable long long distanceFrame_ = -1;
    mutable float distanceCache_ = 0.0f;
};

}  // namespace Engine
