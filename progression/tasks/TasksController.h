#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tasks/AbstractTask.h"
#include "progression/tasks/TasksDatabase.h"
#include "progression/tasks/TasksSave.h"

namespace Orvane::Kelporia {

// The player's tasks: restored from "Tasks Save" when the scene starts, or, in a save without
// any, one new task. Open tasks follow their progress until the game ends.
class TasksController : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_KEY = "Tasks Save";

    const char* TypeName() const override { return "TasksController"; }

    std::shared_ptr<TasksDatabase> database;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every task writes its state to the log.
    void Info() const;

    static TasksController* Instance() { return instance.get(); }
    const std::vector<std::unique_ptr<AbstractTask>>& Tasks() const { return tasks; }
    const std::shared_ptr<TasksSave>& Save() const { return save; }

    static void Reflect(Engine::TypeBuilder<TasksController>& t) { t.Field("database", &TasksController::database); }

private:
    void CreateNewTask();
    bool HasTask(TaskType type) const;

    static inline Engine::Handle<TasksController> instance;
    std::shared_ptr<TasksSave> save;
    std::vector<std::unique_ptr<AbstractTask>> tasks;
};

}  // namespace Orvane::Kelporia
