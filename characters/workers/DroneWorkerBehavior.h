/*
 * Declares a worker kind that differs from its base only in its type name, its spawn step and its
 * reflection entry.
 */
#pragma once
#include "characters/workers/WorkerBehavior.h"

namespace Orvane::Kelporia {

// A flying carrier.
class DroneWorkerBehavior : public WorkerBehavior {
public:
    // Matches the name this class is registered under.
    const char* TypeName() const override { return "DroneWorkerBehavior"; }

    void Spawn(const Engine::Vector3& position, bool enableNavMesh) override;

    // Lists only the base, as the class has no fields of its own.
    static void Reflect(Engine::TypeBuilder<DroneWorkerBehavior>& t);
};

}  // namespace Orvane::Kelporia
