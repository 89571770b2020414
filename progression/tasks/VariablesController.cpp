/*
 * Prunes null entries from the database and then calls InitSave on each variable left; the pruning
 * comes first because the loop dereferences without a check.
 */
#include "progression/tasks/VariablesController.h"

#include "engine/core/Debug.h"

namespace Orvane::Kelporia {

void VariablesController::Start() {
    if (!database) {
        Engine::Debug::LogError("[Variables Controller]: No variables database is assigned");
        return;
    }
    database->ValidateVariables();
    for (const auto& variable : database->Variables()) variable->InitSave();
}

}  // namespace Orvane::Kelporia
