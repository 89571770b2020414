/*
 * Attaches a task to the shared record of its progress, either as found or reset to an open start;
 * the target is left untouched.
 */
#include "progression/tasks/AbstractTask.h"

namespace Orvane::Kelporia {

void AbstractTask::InitSave(std::shared_ptr<TasksSave::TaskSave> record) { save = std::move(record); }

void AbstractTask::InitEmptySave(std::shared_ptr<TasksSave::TaskSave> record) {
    save = std::move(record);
    if (!save) return;
    save->value = 0;
    save->isCompleted = false;
    save->type = static_cast<int>(type);
}

}  // namespace Orvane::Kelporia
