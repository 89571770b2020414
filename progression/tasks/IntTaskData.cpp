/*
 * Maps a task kind to its concrete class; other kinds yield null, which the caller must check.
 */
#include "progression/tasks/IntTaskData.h"

#include "progression/tasks/CollectMoneyTask.h"

namespace Orvane::Kelporia {

std::unique_ptr<AbstractTask> IntTaskData::CreateTask(TaskType taskType) {
    if (taskType == TaskType::CollectMoney) return std::make_unique<CollectMoneyTask>(this);
    return nullptr;
}

}  // namespace Orvane::Kelporia
