#pragma once
#include "progression/tasks/IntVariable.h"
#include "progression/tasks/TaskData.h"

namespace Orvane::Kelporia {

// Task data with a whole-number variable; it makes money-collection tasks.
class IntTaskData : public TaskData<IntVariable> {
public:
    std::unique_ptr<AbstractTask> CreateTask(TaskType taskType) override;

    static void Reflect(Engine::TypeBuilder<IntTaskData>& t) { t.Base<TaskData<IntVariable>>(); }
};

}  // namespace Orvane::Kelporia
