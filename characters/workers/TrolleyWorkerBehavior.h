#pragma once
#include <string>

#include "characters/workers/WorkerBehavior.h"

namespace Orvane::Kelporia {

// A vehicle with a driver model: trolleys and forklifts. A seated candidate hides its driver.
class TrolleyWorkerBehavior : public WorkerBehavior {
public:
    const char* TypeName() const override { return "TrolleyWorkerBehavior"; }

    Engine::Handle<Engine::GameObject> workerObject;  // the driver model
    std::string animTrigger;                          // the trigger of its driving clip

    void IdleSpawn(Engine::Transform& spawnPoint) override;
    void Spawn(const Engine::Vector3& position, bool enableNavMesh) override;
    void SetState(WorkerState state) override;

    void Update() override;

    static void Reflect(Engine::TypeBuilder<TrolleyWorkerBehavior>& t);
};

}  // namespace Orvane::Kelporia
