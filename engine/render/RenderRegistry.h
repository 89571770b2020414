#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/PropertySheet.h"
#include "engine/render/Screen.h"

namespace Engine {

class World;
class Renderer;
class Camera;
class Light;
class ParticleSystem;

// A world's render state (World::service<RenderRegistry>()): the enabled renderers, cameras
// and particle systems on active objects, the global shader values and the screen. A drawing
// backend walks it; headless runs keep it as plain state.
//
// At the end of every frame (FramePhase::Render, after deferred destruction) it advances the
// particle systems by the scaled frame time and then sets every renderer's isVisible from the
// frustums of the enabled cameras.
class RenderRegistry {
public:
    explicit RenderRegistry(World& world);
    ~RenderRegistry();
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    // In no particular order (removal moves the last one into the gap).
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // In the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    // In the order they were enabled; the first lights the world.
    const std::vector<Light*>& lights() const { return lights_; }

    PropertySheet& globals() { return globals_; }
    ScreenMetrics& screen() { return screen_; }

    // The end-of-frame work, also callable on its own (tests, a backend that draws now).
    void AdvanceParticles(float dt);
    void UpdateVisibility();

    // Called by the components as they are enabled and disabled.
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    // A fresh random seed for a particle system (fixed sequence per world).
    std::uint32_t NextParticleSeed();

private:
    World& world_;
    int phaseHandler_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Light*> lights_;
    PropertySheet globals_;
    ScreenMetrics screen_;
    std::uint32_t seedCounter_ = 0;
};

}  // namespace Engine
