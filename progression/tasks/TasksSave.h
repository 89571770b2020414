/*
 * Declares the shared records that running tasks write their progress into, and registers their
 * fields for the binary save format.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The tasks' records under the key "Tasks Save".
class TasksSave : public ISaveObject {
public:
    // One task's progress.
    class TaskSave : public Engine::NrbfObject {
    public:
        int type = 0;  // a TaskType value
        int target = 0;
        int value = 0;
        bool isCompleted = false;
    };

    std::vector<std::shared_ptr<TaskSave>> taskSaves;

    // Nothing to copy here, because tasks change these records directly.
    void Flush() override {}
};

// NRBF stores class and member names as text, so these strings must stay the same for existing
// saves to match; the plus sign is how .NET writes a nested class.
inline const Engine::NrbfRegistration<TasksSave::TaskSave> kTaskSaveClass{
    "Orvane.Kelporia.TasksSave+TaskSave", Engine::NrbfField("type", &TasksSave::TaskSave::type),
    Engine::NrbfField("target", &TasksSave::TaskSave::target), Engine::NrbfField("value", &TasksSave::TaskSave::value),
    Engine::NrbfField("isCompleted", &TasksSave::TaskSave::isCompleted)};

inline const Engine::NrbfRegistration<TasksSave> kTasksSaveClass{"Orvane.Kelporia.TasksSave",
                                                                 Engine::NrbfList("taskSaves", &TasksSave::taskSaves)};

}  // namespace Orvane::Kelporia
