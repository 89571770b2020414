#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class WorkerBehavior;

// Sits on a worker's model and passes the model's "OnIdleEventEnded" clip event to the worker.
class WorkerAnimHandler : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "WorkerAnimHandler"; }

    Engine::Handle<WorkerBehavior> worker;

    void OnIdleEventEnded();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<WorkerAnimHandler>& t);
};

}  // namespace Orvane::Kelporia
