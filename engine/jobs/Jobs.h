#pragma once
#include <cstddef>
#include <functional>

#include "engine/jobs/JobHandle.h"

namespace Engine {

// Data-parallel loops on the worker threads (oneTBB). The usual pattern: schedule in update,
// complete in the same frame's late update; between the two the scheduling component must not
// touch the arrays it handed over.
class Jobs {
public:
    // Runs body(begin, end) over [0, count) in batches of `batchSize` indices.
    static JobHandle Schedule(std::size_t count, std::size_t batchSize,
                              std::function<void(std::size_t begin, std::size_t end)> body);
    // Runs the same loop on the calling thread, now.
    static void Run(std::size_t count, std::size_t batchSize,
                    const std::function<void(std::size_t begin, std::size_t end)>& body);
    // Off: Schedule runs the loop inline at once (for measuring and debugging).
    static void SetParallel(bool parallel);
    static bool parallel();
    static int WorkerCount();
};

}  // namespace Engine
