#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the tasks and variables: their controllers, the tasks window and its row, the data
// assets IntTaskData and IntVariable and their databases, and the task kinds.
void RegisterTasksComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
