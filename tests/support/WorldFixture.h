#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

namespace Engine::Testing {

// A fresh headless world on the test clock for every test, with the log captured.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : log(true), world(std::make_unique<World>()) {}
    ~WorldTest() override { world.reset(); }

    void Step(double dt = 1.0 / 60.0) { FrameLoop::Step(*world, dt); }
    void StepFrames(int n, double dt = 1.0 / 60.0) { FrameLoop::StepFrames(*world, n, dt); }
    void StepSeconds(double s, double dt = 1.0 / 60.0) { FrameLoop::StepSeconds(*world, s, dt); }
    // Steps until `pred` holds or `maxSeconds` of frames have run; returns whether it held.
    template <class P>
    bool StepUntil(P pred, double maxSeconds, double dt = 1.0 / 60.0) {
        for (double t = 0; t < maxSeconds; t += dt) {
            if (pred()) return true;
            Step(dt);
        }
        return pred();
    }
    GameObject* Create(const std::string& name, Transform* parent = nullptr) {
        return world->CreateGameObject(name, parent);
    }

    LogCapture log;
    std::unique_ptr<World> world;
};

}  // namespace Engine::Testing
