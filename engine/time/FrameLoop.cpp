#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
// Fixed steps accrue with rounding error; a step that is due within this slack runs.
constexpr double kFixedSlack = 1e-9;
}  // namespace

void FrameLoop::RunFrame(World& world) {
    TimeState& t = world.time();
    const double now = world.clock().Now();
    const double realElapsed = now - t.realStart;
    const double unscaled = std::max(0.0, realElapsed - t.unscaledTime);

    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime = realElapsed;
    t.deltaTime = std::min(unscaled * t.timeScale, TimeState::maximumDeltaTime);
    t.time += t.deltaTime;

    // 1. Platform events: pointer, keys, focus, quit.
    world.RunPhase(FramePhase::PlatformEvents);

    // 2. Scene loads advance; a finished load creates its objects.
    world.scenes().Advance();
    world.RunPhase(FramePhase::SceneLoads);

    // 3. Fixed steps: tween host's fixed list (early), fixed updates, then trigger contacts.
    world.RunPhase(FramePhase::BeforeFixed);
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    while (t.fixedAccumulator + kFixedSlack >= TimeState::fixedDeltaTime && steps < TimeState::maxFixedStepsPerFrame) {
        t.fixedAccumulator -= TimeState::fixedDeltaTime;
        t.fixedTime += TimeState::fixedDeltaTime;
        t.inFixedStep = true;
        world.WalkHook(2, [](Behaviour* b) { Fault::Guard("FixedUpdate", b, [b] { b->FixedUpdate(); }); });
        world.physics().Step();
        t.inFixedStep = false;
        ++steps;
    }
    // Past the cap the debt is dropped rather than carried into later (or frozen) frames.
    if (steps == TimeState::maxFixedStepsPerFrame) t.fixedAccumulator = 0;
    t.fixedAccumulator = std::max(0.0, t.fixedAccumulator);

    // 4. Start hooks that are due.
    world.RunStarts();

    // 5. Update: tween host's frame list (early), then every update hook.
    world.WalkHook(0, [](Behaviour* b) { Fault::Guard("Update", b, [b] { b->Update(); }); });
    world.RunPhase(FramePhase::AfterUpdate);

    // 6. Routines whose wait is over resume.
    world.ResumeRoutines();

    // 7. Animators advance and fire clip events.
    world.RunPhase(FramePhase::Animation);

    // 8. Late update: tween host's late list (early), then every late-update hook.
    world.WalkHook(1, [](Behaviour* b) { Fault::Guard("LateUpdate", b, [b] { b->LateUpdate(); }); });

    // 9. Deferred destruction, then rendering when there is a window.
    world.FlushDestroyed();
    world.RunPhase(FramePhase::Render);
}

void FrameLoop::Step(World& world, double dt) {
    if (auto* tc = dynamic_cast<TestClock*>(&world.clock())) tc->Advance(dt);
    RunFrame(world);
}

void FrameLoop::StepFrames(World& world, int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(world, dt);
}

void FrameLoop::StepSeconds(World& world, double seconds, double dt) {
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    StepFrames(world, frames, dt);
}

}  // namespace Engine
