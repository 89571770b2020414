/*
 * Finds task data by type and appends new data after dropping null entries. Duplicates are judged
 * by pointer, so two assets of the same type can both be listed, and GetData then returns the
 * first.
 */
#include "progression/tasks/TasksDatabase.h"

#include <algorithm>

namespace Orvane::Kelporia {

AbstractTaskData* TasksDatabase::GetData(TaskType type) const {
    for (const auto& data : tasksInfo)
        if (data && data->type == type) return data.get();
    return nullptr;
}

void TasksDatabase::ValidateVariables() {
    std::erase_if(tasksInfo, [](const std::shared_ptr<AbstractTaskData>& d) { return !d; });
}

void TasksDatabase::TryAddVariable(const std::shared_ptr<AbstractTaskData>& data) {
    ValidateVariables();
    if (data && std::find(tasksInfo.begin(), tasksInfo.end(), data) == tasksInfo.end()) tasksInfo.push_back(data);
}

}  // namespace Orvane::Kelporia
