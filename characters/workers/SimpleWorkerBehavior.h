#pragma once
#include "characters/workers/WorkerBehavior.h"

namespace Orvane::Kelporia {

// A worker on foot: stevedore, trader or waiter. Its model shows "Is Holding" while it carries.
class SimpleWorkerBehavior : public WorkerBehavior {
public:
    const char* TypeName() const override { return "SimpleWorkerBehavior"; }

    bool isHolding = false;

    void Spawn(const Engine::Vector3& position, bool enableNavMesh) override;
    void SetState(WorkerState state) override;
    // "Waving 2" for a non-zero id, else "Waving 1".
    void Wave(int id);

    void Update() override;

    static void Reflect(Engine::TypeBuilder<SimpleWorkerBehavior>& t);
};

}  // namespace Orvane::Kelporia
