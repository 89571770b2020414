#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class Component;
}

namespace Orvane::Kelporia {

class INavMeshAgent;

// The characters that wait for the level's first navigation mesh.
class NavMeshInitialiser {
public:
    // New empty list: agents registered from now on wait for this level's mesh.
    static void Initialise();
    // Wakes the agent at once when the mesh is built, else lists it.
    static void InvokeOrSubscribe(INavMeshAgent* agent);
    // Marks the mesh built and wakes every listed agent in list order. An agent that is a
    // component is skipped once it is destroyed or no longer active.
    static void ActivateAgents();
    static bool IsNavMeshCalculated() { return isNavMeshCalculated; }
    static std::size_t WaitingCount() { return navMeshAgents.size(); }

private:
    struct Entry {
        INavMeshAgent* agent = nullptr;
        Engine::Handle<Engine::Component> component;  // set when the agent is a component
        bool isComponent = false;
    };
    static inline std::vector<Entry> navMeshAgents;
    static inline bool isNavMeshCalculated = false;
};

}  // namespace Orvane::Kelporia
