/*
 * Measures what a frame costs when many animators play the same small state machine. One
 * controller is parsed from inline JSON and shared by all the animators, each on its own object
 * with an event receiver. Setup and one first frame stay outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

using namespace Engine;

namespace {

struct StepCounter : Behaviour, IAnimationEventReceiver {
    int steps = 0;
    void OnAnimationEvent(const std::string&) override { ++steps; }
};

// One frame of N animators walking a looping 1 s clip with two step events, a bool parameter
// set every frame as game code does; reported per animator.
void BM_AnimatorFrame(benchmark::State& state) {
    std::string error;
    // Run leaves for Carry when IsCutting is true and Carry returns when it is false. The timed
    // loop sets only "Movement Multiplier", so it does not ask for either change.
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "IsCutting", "type": "bool"}, {"name": "Movement Multiplier", "type": "float", "default": 1}],
      "layers": [{"states": [
        {"name": "Run", "loop": true, "speedParameter": "Movement Multiplier",
         "events": [{"name": "LeftStepCallback", "time": 0.25}, {"name": "RightStepCallback", "time": 0.75}],
         "transitions": [{"to": "Carry", "conditions": [{"parameter": "IsCutting"}]}]},
        {"name": "Carry", "loop": true,
         "transitions": [{"to": "Run", "conditions": [{"parameter": "IsCutting", "mode": "ifNot"}]}]}]}]})"),
                                                   "Runner", error);
    World world;
    const int n = static_cast<int>(state.range(0));
    std::vector<Animator*> animators;
    for (int i = 0; i < n; ++i) {
        GameObject* go = world.CreateGameObject("Runner");
        go->AddComponent<StepCounter>();
        auto* a = go->AddComponent<Animator>();
        a->SetController(controller);
        // Start phases are spread in steps of 0.01, so animator 25 starts at 0.25 and the step
        // events do not all fall in one frame.
        a->Play("Run", 0, static_cast<float>(i % 100) / 100.0f);
        animators.push_back(a);
    }
    FrameLoop::Step(world, 1.0 / 60.0);
    for (auto _ : state) {
        for (Animator* a : animators) a->SetFloat("Movement Multiplier", 1.0f);
        FrameLoop::Step(world, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Rate with invert gives elapsed time divided by iterations times n, the time for one
    // animator.
    state.counters["ns_per_animator"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
