#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tasks/TaskType.h"

namespace Orvane::Kelporia {

class AbstractTask;
class AbstractVariable;
class TasksDatabase;

// What designers say about one kind of task: its look and how to make it.
class AbstractTaskData : public Engine::DataAsset {
public:
    TaskType type = TaskType::CollectMoney;
    std::shared_ptr<Engine::Sprite> taskIcon;
    std::string taskName;
    std::string taskDescription;  // "{0}" receives the task's target

    TaskType Type() const { return type; }
    const std::shared_ptr<Engine::Sprite>& TaskIcon() const { return taskIcon; }
    const std::string& TaskName() const { return taskName; }
    const std::string& TaskDescription() const { return taskDescription; }

    // A new task of that type bound to this data, or null when this data makes no such task.
    virtual std::unique_ptr<AbstractTask> CreateTask(TaskType taskType) = 0;
    virtual AbstractVariable* GetAbstractVariable() const = 0;

    // The designers' list that new task data joins; play never sets it.
    static inline TasksDatabase* database = nullptr;

    static void Reflect(Engine::TypeBuilder<AbstractTaskData>& t) {
        t.Field("type", &AbstractTaskData::type)
            .Field("taskIcon", &AbstractTaskData::taskIcon)
            .Field("taskName", &AbstractTaskData::taskName)
            .Field("taskDescription", &AbstractTaskData::taskDescription);
    }
};

}  // namespace Orvane::Kelporia
