/*
 * Gives the component registry a name for each concrete class of the tasks system and for each
 * task kind.
 */
#include "progression/tasks/TasksComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/tasks/IntTaskData.h"
#include "progression/tasks/IntVariable.h"
#include "progression/tasks/TaskItemUI.h"
#include "progression/tasks/TasksController.h"
#include "progression/tasks/TasksDatabase.h"
#include "progression/tasks/TasksPanelUI.h"
#include "progression/tasks/VariablesController.h"
#include "progression/tasks/VariablesDatabase.h"

namespace Orvane::Kelporia {

void RegisterTasksComponents(Engine::ComponentRegistry& registry) {
    registry.Register<TasksController>("TasksController")
        .Register<VariablesController>("VariablesController")
        .Register<TaskItemUI>("TaskItemUI")
        .Register<TasksPanelUI>("TasksPanelUI")
        .Register<TasksDatabase>("TasksDatabase")
        .Register<IntTaskData>("IntTaskData")
        .Register<VariablesDatabase>("VariablesDatabase")
        .Register<IntVariable>("IntVariable");
    // A new kind of task needs its name here, a value in TaskType, an entry in kTaskTypes so that
    // it can be picked, and a CreateTask that builds it.
    registry.Enum<TaskType>({{"CollectMoney", TaskType::CollectMoney}});
}

}  // namespace Orvane::Kelporia
