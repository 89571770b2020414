#pragma once
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tasks/AbstractTaskData.h"

namespace Orvane::Kelporia {

// Every kind of task the game knows.
class TasksDatabase : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<AbstractTaskData>> tasksInfo;

    const std::vector<std::shared_ptr<AbstractTaskData>>& TasksInfo() const { return tasksInfo; }

    // The first entry of that type, or null.
    AbstractTaskData* GetData(TaskType type) const;
    // Drops the entries whose asset is gone.
    void ValidateVariables();
    // Validates, then appends the entry unless it is listed already.
    void TryAddVariable(const std::shared_ptr<AbstractTaskData>& data);

    static void Reflect(Engine::TypeBuilder<TasksDatabase>& t) { t.Field("tasksInfo", &TasksDatabase::tasksInfo); }
};

}  // namespace Orvane::Kelporia
