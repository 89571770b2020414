/*
 * Holds agents back until the level's mesh exists and then wakes them. The flag picks the path:
 * before ActivateAgents an agent is listed, afterwards it is called at once. Initialise starts the
 * cycle again for the next level.
 */
#include "port/level/NavMeshInitialiser.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "port/level/INavMeshAgent.h"

namespace Orvane::Kelporia {

void NavMeshInitialiser::Initialise() {
    navMeshAgents.clear();
    isNavMeshCalculated = false;
}

void NavMeshInitialiser::InvokeOrSubscribe(INavMeshAgent* agent) {
    if (!agent) return;
    if (isNavMeshCalculated) {
        agent->OnNavMeshUpdated();
        return;
    }
    Entry entry;
    entry.agent = agent;
    // The handle shows later whether the component still exists; the raw `agent` pointer cannot,
    // so it is used only after that check.
    if (auto* component = dynamic_cast<Engine::Component*>(agent)) {
        entry.component = component;
        entry.isComponent = true;
    }
    navMeshAgents.push_back(entry);
}

void NavMeshInitialiser::ActivateAgents() {
    isNavMeshCalculated = true;
    // A woken agent may call back into this class and change the list, which would invalidate the
    // iteration.
    const std::vector<Entry> snapshot = navMeshAgents;
    for (const Entry& entry : snapshot) {
        if (entry.isComponent) {
            Engine::Component* component = entry.component.get();
            if (!component || !component->gameObject().activeInHierarchy()) continue;
            Engine::Fault::Guard("OnNavMeshUpdated", &component->gameObject(), [&] { entry.agent->OnNavMeshUpdated(); });
        } else {
            entry.agent->OnNavMeshUpdated();
        }
    }
}

}  // namespace Orvane::Kelporia
