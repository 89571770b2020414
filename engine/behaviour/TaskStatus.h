#pragma once

namespace Engine {

// What a node answers when it is ticked. Inactive: it has not run since the tree started.
enum class TaskStatus {
    Inactive = 0,
    Failure = 1,
    Success = 2,
    Running = 3,
};

}  // namespace Engine
