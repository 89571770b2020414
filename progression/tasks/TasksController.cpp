/*
 * Restores the saved tasks or creates the first one, and owns them until it is destroyed. Start
 * walks the save records, asks the database for data of each record's type, lets that data build
 * the task, then binds the record and starts collecting if the task is still open. A task and the
 * save share one record, so progress written by the task is already in the save object.
 */
#include "progression/tasks/TasksController.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/save/SaveController.h"

namespace Orvane::Kelporia {

namespace {
constexpr std::array kTaskTypes = {TaskType::CollectMoney};
}  // namespace

void TasksController::Awake() {
    instance = this;
    tasks.clear();
}

void TasksController::OnDestroy() {
    for (auto& task : tasks) task->StopCollecting();
    tasks.clear();
    // A later controller may have taken over the instance in its Awake, and its handle must then
    // stay.
    if (instance.get() == this) instance.reset();
}

void TasksController::Start() {
    save = SaveController::GetSaveObject<TasksSave>(SAVE_KEY);
    // A record that cannot be had (logged by the save system) still lets the tasks run.
    if (!save) save = std::make_shared<TasksSave>();
    if (!database) Engine::Debug::LogError("[Tasks Controller]: No tasks database is assigned");

    for (const auto& record : save->taskSaves) {
        if (!record) continue;
        const auto type = static_cast<TaskType>(record->type);
        AbstractTaskData* data = database ? database->GetData(type) : nullptr;
        std::unique_ptr<AbstractTask> task = data ? data->CreateTask(type) : nullptr;
        if (!task) {
            // The record stays in the save, so progress comes back once the data does.
            Engine::Debug::LogWarning("[Tasks Controller]: No task data for the saved task of type {}; it is kept and not restored",
                                      record->type);
            continue;
        }
        task->InitSave(record);
        if (!record->isCompleted) task->StartCollecting();
        tasks.push_back(std::move(task));
    }
    // Tests the records, not the tasks: a save whose records could not be restored gets no new
    // task.
    if (save->taskSaves.empty()) CreateNewTask();
}

bool TasksController::HasTask(TaskType type) const {
    for (const auto& task : tasks)
        if (task->Type() == type) return true;
    return false;
}

void TasksController::CreateNewTask() {
    TaskType type = kTaskTypes.front();
    if (HasTask(type)) {
        bool free = false;
        for (TaskType t : kTaskTypes) free = free || !HasTask(t);
        if (!free) return;  // one task of each kind is out already
        // Can end because the check above found at least one kind without a task.
        do {
            type = kTaskTypes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kTaskTypes.size())))];
        } while (HasTask(type));
    }
    AbstractTaskData* data = database ? database->GetData(type) : nullptr;
    std::unique_ptr<AbstractTask> task = data ? data->CreateTask(type) : nullptr;
    // Leaving before the record is added keeps a record without a task out of the save.
    if (!task) {
        Engine::Debug::LogError("[Tasks Controller]: No task data for a new task of type {}", static_cast<int>(type));
        return;
    }
    auto record = std::make_shared<TasksSave::TaskSave>();
    save->taskSaves.push_back(record);
    task->InitEmptySave(record);
    // Comes after the record is bound, since a money task ignores gains without one.
    task->StartCollecting();
    tasks.push_back(std::move(task));
    SaveController::MarkAsSaveIsRequired();
}

void TasksController::Info() const {
    for (const auto& task : tasks) task->DebugTask();
}

}  // namespace Orvane::Kelporia
