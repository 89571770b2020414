/*
 * Runs index loops, inline or as oneTBB tasks, and gives the caller a handle that owns the loop's
 * state. Schedule stores an exception from the body in that state, and Complete logs it after
 * waiting, so a failing job does not throw at its owner. Run has no such net: its exceptions go
 * straight to the caller.
 */
#include "engine/jobs/Jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Debug.h"

namespace Engine {

struct JobState {
    tbb::task_group group;
    std::function<void(std::size_t, std::size_t)> body;
    std::exception_ptr error;
    bool done = false;
};

namespace {
std::atomic<bool> gParallel{true};
}

JobHandle& JobHandle::operator=(JobHandle&& o) noexcept {
    // The old job is finished before its state is replaced, as its task still uses that state.
    if (this != &o) {
        Complete();
        state_ = std::move(o.state_);
    }
    return *this;
}

void JobHandle::Complete() {
    if (!state_) return;
    // Emptying state_ first makes a second Complete do nothing; s keeps the state alive until the
    // error is logged.
    auto s = std::move(state_);
    s->group.wait();
    if (s->error) {
        try {
            std::rethrow_exception(s->error);
        } catch (const std::exception& e) {
            Debug::LogError("A job failed: {}", e.what());
        } catch (...) {
            Debug::LogError("A job failed.");
        }
    }
}

void Jobs::Run(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t, std::size_t)>& body) {
    batchSize = std::max<std::size_t>(1, batchSize);
    // 10 indices in batches of 4 give (0,4), (4,8), (8,10); a count of 0 never calls the body.
    for (std::size_t b = 0; b < count; b += batchSize) body(b, std::min(count, b + batchSize));
}

JobHandle Jobs::Schedule(std::size_t count, std::size_t batchSize, std::function<void(std::size_t, std::size_t)> body) {
    auto s = std::make_shared<JobState>();
    s->body = std::move(body);
    batchSize = std::max<std::size_t>(1, batchSize);
    if (!gParallel.load() || count <= batchSize) {
        try {
            Run(count, batchSize, s->body);
        } catch (...) {
            s->error = std::current_exception();
        }
        return JobHandle(std::move(s));
    }
    // The task borrows the state: an owning pointer could make the task the last owner and destroy
    // the group from inside itself.
    JobState* raw = s.get();
    s->group.run([raw, count, batchSize] {
        try {
            // batchSize is a grain size here, so the ranges can differ in length from those Run
            // passes.
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, batchSize),
                              [raw](const tbb::blocked_range<std::size_t>& r) { raw->body(r.begin(), r.end()); });
        } catch (...) {
            raw->error = std::current_exception();
        }
    });
    return JobHandle(std::move(s));
}

void Jobs::SetParallel(bool parallel) { gParallel = parallel; }
bool Jobs::parallel() { return gParallel.load(); }
int Jobs::WorkerCount() { return tbb::this_task_arena::max_concurrency(); }

}  // namespace Engine
