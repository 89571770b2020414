/*
 * Makes the crew's classes known by name, so that data can refer to them as text. Components and
 * the state enum go into the registry passed in, while the behaviour tree's variable and tasks go
 * through static calls on BehaviorTypes and do not depend on that registry.
 */
#include "characters/workers/CharactersWorkersComponents.h"

#include "characters/workers/DroneWorkerBehavior.h"
#include "characters/workers/SimpleWorkerBehavior.h"
#include "characters/workers/TrolleyWorkerBehavior.h"
#include "characters/workers/WorkerAnimHandler.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "characters/workers/GoCarAction.h"
#include "characters/workers/GoToWaitingPoint.h"
#include "characters/workers/GoTurningPointAction.h"
#include "characters/workers/HasFishAction.h"
#include "characters/workers/IdleAction.h"
#include "characters/workers/PickUpFishAction.h"
#include "characters/workers/SharedWorkerBehavior.h"
#include "characters/workers/WaitForShipAction.h"
#include "engine/behaviour/BehaviorTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

// Each string is the key for its class and is separate from the C++ name. Renaming a class leaves
// data that uses the key intact, but changing the string breaks it.
void RegisterCharactersWorkersComponents(Engine::ComponentRegistry& r) {
    // The worker kinds are registered with the upgrades that list them.
    r.Register<WorkerBehavior>("WorkerBehavior")
        .Register<SimpleWorkerBehavior>("SimpleWorkerBehavior")
        .Register<TrolleyWorkerBehavior>("TrolleyWorkerBehavior")
        .Register<DroneWorkerBehavior>("DroneWorkerBehavior")
        .Register<WorkerAnimHandler>("WorkerAnimHandler")
        .Register<WorkersManager>("WorkersManager");
    // Registered as a variable, not a task: it is a value that tasks can share, while the entries
    // below are steps a tree runs.
    Engine::BehaviorTypes::RegisterVariable<SharedWorkerBehavior>("SharedWorkerBehavior");
    Engine::BehaviorTypes::RegisterTask<HasFishAction>("HasFishAction");
    Engine::BehaviorTypes::RegisterTask<GoTurningPointAction>("GoTurningPointAction");
    Engine::BehaviorTypes::RegisterTask<WaitForShipAction>("WaitForShipAction");
    Engine::BehaviorTypes::RegisterTask<PickUpFishAction>("PickUpFishAction");
    Engine::BehaviorTypes::RegisterTask<GoToWaitingPoint>("GoToWaitingPoint");
    Engine::BehaviorTypes::RegisterTask<GoCarAction>("GoCarAction");
    Engine::BehaviorTypes::RegisterTask<IdleAction>("IdleAction");
    // Worker templates name their kind; the crew upgrades register the same table.
    RegisterWorkerTypeNames(r);
    // Maps the text of a state to its value, so a new WorkerState needs an entry here before data
    // can name it.
    r.Enum<WorkerState>({{"Idle", WorkerState::Idle}, {"Working", WorkerState::Working}});
}

}  // namespace Orvane::Kelporia
