#pragma once

namespace Engine {

class World;

class FrameLoop {
public:
    // One frame of `world`; the unscaled time step is the clock's advance since the last frame.
    static void RunFrame(World& world);
    // Test and simulator helper: advances the world's test clock by dt, then runs a frame.
    static void Step(World& world, double dt);
    static void StepFrames(World& world, int frames, double dt);
    static void StepSeconds(World& world, double seconds, double dt);
};

}  // namespace Engine
