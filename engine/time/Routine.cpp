/*
 * Starts, resumes and stops coroutines. StartRoutine runs a new routine at once up to its first
 * wait and puts it in the world's list if it is still alive. World::ResumeRoutines then walks that
 * list, tests the wait of the innermost nested routine and resumes that one. Stopping sets a flag,
 * and the frame is destroyed at once or, if it is executing, in the sweep at the end of
 * ResumeRoutines. Each owner's routineCount_ has to match its listed live routines, so every path
 * that lowers it also clears st->owner.
 */
#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace Engine {

void RoutineState::Destroy() {
    if (root) {
        auto h = root;
        // Cleared before destroy(), because destructors of the frame's locals may run code that
        // gets back here; the second call then finds no root.
        root = {};
        h.destroy();
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Fault::Report("routine", state ? state->owner : nullptr, e.what());
    } catch (...) {
        Fault::Report("routine", state ? state->owner : nullptr, "unknown exception");
    }
    // Marking the shared state finished also ends the outer routines: FinalAwaiter does not hand
    // control back to a parent once the state is finished.
    if (state) state->finished = true;
}

namespace detail {

RoutineWait MakeFramesWait(int frames) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // At least one frame ahead: in frame 10, a wait of 3 gives 13, while 0 or a negative count
    // gives 11.
    w.untilFrame = World::current().time().frameCount + std::max(1, frames);
    return w;
}

RoutineWait MakeSecondsWait(double seconds, bool realtime) {
    RoutineWait w;
    World& world = World::current();
    w.kind = realtime ? RoutineWait::Kind::RealSeconds : RoutineWait::Kind::Seconds;
    // Zero or negative seconds still wait for the next frame, since Ready tests the frame before
    // the time.
    w.untilFrame = world.time().frameCount + 1;
    w.until = (realtime ? Time::realtimeSinceStartupAsDouble() : world.time().time) + seconds;
    return w;
}

}  // namespace detail

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.untilFrame = World::current().time().frameCount + 1;
    w.condition = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::While;
    w.untilFrame = World::current().time().frameCount + 1;
    w.condition = std::move(condition);
    return {std::move(w)};
}

namespace {

// Accumulated clocks carry rounding error (50 steps of 0.02 are not exactly 1.0).
constexpr double kTimeSlack = 1e-9;

// Only the innermost routine has a wait that counts; the outer ones are suspended on their child.
RoutinePromiseBase* Leaf(RoutineState& st) {
    RoutinePromiseBase* p = st.rootPromise;
    while (p && p->child) p = p->child;
    return p;
}

bool Ready(RoutinePromiseBase& p, World& world, const Object* owner) {
    const RoutineWait& w = p.wait;
    const TimeState& t = world.time();
    if (t.frameCount < w.untilFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frames: return true;
        case RoutineWait::Kind::Seconds: return t.time + kTimeSlack >= w.until;
        case RoutineWait::Kind::RealSeconds: return Time::realtimeSinceStartupAsDouble() + kTimeSlack >= w.until;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::While: {
            bool value = false;
            // An empty condition reads as false, so WaitUntil with one does not end by itself and
            // WaitWhile ends on the next frame.
            bool ok = Fault::Guard("routine condition", owner, [&] { value = w.condition && w.condition(); });
            if (!ok) return true;  // a failing condition ends the wait rather than spinning
            return w.kind == RoutineWait::Kind::Until ? value : !value;
        }
    }
    return true;
}

void Resume(RoutineState& st, RoutinePromiseBase& leaf) {
    st.running = true;
    // One resume can run several levels: a nested routine that ends transfers control to its
    // parent, which goes on to its own next wait.
    leaf.self.resume();
    st.running = false;
    if (st.root && st.root.done()) st.finished = true;
}

}  // namespace

std::weak_ptr<RoutineState> StartRoutine(World& world, Behaviour* owner, Routine routine) {
    auto h = routine.release();
    if (!h) return {};
    auto st = std::make_shared<RoutineState>();
    st->owner = owner;
    st->root = h;
    st->rootPromise = &h.promise();
    // Set before the first resume, because nested routines copy this pointer when awaited and
    // unhandled_exception reads it.
    h.promise().state = st.get();
    Resume(*st, h.promise());
    // A routine that ended in its first run was never counted or listed; dropping st destroys its
    // frame.
    if (st->finished || st->stopped) return {};
    world.routines().push_back(st);
    if (owner) ++owner->routineCount_;
    return st;
}

void World::ResumeRoutines() {
    // Routines started while resuming wait at least for the next frame, so a walk over the
    // count at the start is enough.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Holding a copy and going by index keeps this valid when the resumed routine starts
        // another and the list reallocates.
        std::shared_ptr<RoutineState> st = routines_[i];
        if (!st || st->finished || st->stopped) continue;
        RoutinePromiseBase* leaf = Leaf(*st);
        if (!leaf || !Ready(*leaf, *this, st->owner)) continue;
        Resume(*st, *leaf);
    }
    auto dead = [](const std::shared_ptr<RoutineState>& st) { return !st || st->finished || st->stopped; };
    for (auto& st : routines_)
        if (st && dead(st)) {
            // Finished routines still have their owner here and are uncounted now; stopped ones
            // lost it when they were stopped, so none is uncounted twice.
            if (st->owner) --st->owner->routineCount_;
            st->owner = nullptr;
            st->Destroy();
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

void World::StopRoutinesOf(Behaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (auto& st : routines_) {
        if (!st || st->owner != owner || st->stopped) continue;
        st->stopped = true;
        --owner->routineCount_;
        st->owner = nullptr;
        // A frame can't be destroyed while it executes. A routine that stops itself runs on to its
        // next suspension, and the sweep in ResumeRoutines destroys it.
        if (!st->running) st->Destroy();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // On this path the Routine parameter destroys the frame without any of its body having run, as
    // routines start suspended.
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '{}' is inactive!", GetName());
        return {};
    }
    return StartRoutine(gameObject().world(), this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    auto st = handle.lock();
    if (!st || st->stopped || st->finished) return;
    st->stopped = true;
    // The count belongs to the routine's own owner, which need not be this behaviour.
    if (st->owner) --st->owner->routineCount_;
    st->owner = nullptr;
    if (!st->running) st->Destroy();
}

void Behaviour::StopAllCoroutines() { gameObject().world().StopRoutinesOf(this); }

}  // namespace Engine
