#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
class World;

// What a suspended routine waits for. Every wait ends at the earliest in the next frame.
struct RoutineWait {
    enum class Kind { None, Frames, Seconds, RealSeconds, Until, While };
    Kind kind = Kind::None;
    std::int64_t untilFrame = 0;  // resume on this frame or later
    double until = 0;             // scaled or real seconds to reach
    std::function<bool()> condition;
};

// Top-level bookkeeping of one started routine.
struct RoutineState {
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    struct RoutinePromiseBase* rootPromise = nullptr;
    bool running = false;   // inside a resume right now
    bool stopped = false;   // asked to stop; the frame is destroyed when not running
    bool finished = false;  // ran to its end or faulted
    void Destroy();
    ~RoutineState() { Destroy(); }
};

struct RoutinePromiseBase {
    RoutineWait wait;
    RoutinePromiseBase* child = nullptr;  // the nested routine this one awaits
    std::coroutine_handle<> self;
    std::coroutine_handle<> parent;
    bool parentSuspended = false;
    RoutineState* state = nullptr;
};

// A resumable routine (C++20 coroutine). Start it with Behaviour::StartCoroutine, or await
// it inside another routine; waits: WaitForNextFrame, WaitForFrames, WaitForSeconds,
// WaitForSecondsRealtime, WaitUntil, WaitWhile.
class [[nodiscard]] Routine {
public:
    struct promise_type : RoutinePromiseBase {
        Routine get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            self = h;
            return Routine(h);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.parent && p.parentSuspended && !(p.state && p.state->finished)) {
                    auto* parentPromise = ParentPromise(p);
                    if (parentPromise) parentPromise->child = nullptr;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        RoutinePromiseBase* parentPromise = nullptr;
        static RoutinePromiseBase* ParentPromise(promise_type& p) { return p.parentPromise; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    struct Awaiter {
        Routine& routine;
        bool await_ready() const noexcept { return !routine.h_ || routine.h_.done(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> parent) {
            auto& child = routine.h_.promise();
            auto& pp = parent.promise();
            child.parent = parent;
            child.parentPromise = &pp;
            child.state = pp.state;
            child.parentSuspended = false;
            pp.child = &child;
            routine.h_.resume();
            if (routine.h_.done() || (pp.state && pp.state->finished)) {
                pp.child = nullptr;
                return pp.state && pp.state->finished;  // a fault stays suspended for good
            }
            child.parentSuspended = true;
            return true;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
RoutineWait MakeFramesWait(int frames);
RoutineWait MakeSecondsWait(double seconds, bool realtime);
}  // namespace detail

inline detail::WaitAwaiter WaitForNextFrame() { return {detail::MakeFramesWait(1)}; }
inline detail::WaitAwaiter WaitForFrames(int n) { return {detail::MakeFramesWait(n)}; }
// Ends on the first frame on which the scaled time has passed.
inline detail::WaitAwaiter WaitForSeconds(double s) { return {detail::MakeSecondsWait(s, false)}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {detail::MakeSecondsWait(s, true)}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// Starts a routine owned by `owner` (nullptr: owned by nobody, stopped only by its handle).
std::weak_ptr<RoutineState> StartRoutine(World& world, Behaviour* owner, Routine routine);

}  // namespace Engine
