#pragma once
#include <memory>

namespace Engine {

struct JobState;

// A scheduled parallel loop. Complete() waits for it; a handle completes itself when it dies,
// so a job can never outlive the arrays its owner lent it.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<JobState> s) : state_(std::move(s)) {}
    JobHandle(JobHandle&&) noexcept = default;
    JobHandle& operator=(JobHandle&& o) noexcept;
    JobHandle(const JobHandle&) = delete;
    JobHandle& operator=(const JobHandle&) = delete;
    ~JobHandle() { Complete(); }

    void Complete();
    bool IsScheduled() const { return state_ != nullptr; }

private:
    std::shared_ptr<JobState> state_;
};

}  // namespace Engine
