#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A market or food-place customer. Transfer zones find its carried stack through it when an
// object that is neither the player nor a worker enters them.
class CustomerBehavior : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CustomerBehavior"; }

    Engine::Handle<SimpleEntityStorageBehavior> storage;  // the carried stack

    // Every carried item of prevResource becomes one of newResource.
    void SwapResources(ResourceType newResource, ResourceType prevResource);

    static void Reflect(Engine::TypeBuilder<CustomerBehavior>& t);
};

}  // namespace Orvane::Kelporia
