#pragma once
#include "characters/workers/WorkerType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "resources/carried/EntityStorageBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A crew member of a pier, market place or food place. Transfer zones find its carried stack
// through it when an object on the worker layer enters them.
class WorkerBehavior : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "WorkerBehavior"; }

    Engine::Handle<EntityStorageBehavior> storage;  // the carried stack
    WorkerType type = WorkerType::Idle;

    static void Reflect(Engine::TypeBuilder<WorkerBehavior>& t);
};

}  // namespace Orvane::Kelporia
