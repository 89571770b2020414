#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "progression/tasks/AbstractTaskData.h"
#include "progression/tasks/TasksSave.h"

namespace Orvane::Kelporia {

// One task of the player, its progress kept in a record of "Tasks Save".
class AbstractTask {
public:
    using TaskCallback = Engine::Event<AbstractTask&>;

    explicit AbstractTask(AbstractTaskData* data, TaskType type) : data(data), type(type) {}
    virtual ~AbstractTask() = default;
    AbstractTask(const AbstractTask&) = delete;
    AbstractTask& operator=(const AbstractTask&) = delete;

    AbstractTaskData* Data() const { return data; }
    TaskType Type() const { return type; }
    int Reward() const { return reward; }
    TasksSave::TaskSave* Save() const { return save.get(); }
    TaskCallback& OnCompleted() { return onCompleted; }

    int Value() const { return save ? save->value : 0; }
    int Target() const { return save ? save->target : 0; }
    bool IsCompleted() const { return save && save->isCompleted; }

    virtual void StartCollecting() = 0;
    virtual void StopCollecting() = 0;
    // Binds the task to a record it had before.
    virtual void InitSave(std::shared_ptr<TasksSave::TaskSave> record);
    // Binds a new record: nothing collected, open, of this task's type.
    virtual void InitEmptySave(std::shared_ptr<TasksSave::TaskSave> record);
    virtual void DebugTask() const {}
    virtual std::string GetDescription() const = 0;

protected:
    AbstractTaskData* data;
    TaskType type;
    int reward = 0;
    std::shared_ptr<TasksSave::TaskSave> save;
    TaskCallback onCompleted;
};

}  // namespace Orvane::Kelporia
