#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/DockPartBehavior.h"

namespace Orvane::Kelporia {

// A pier's visual model at one tier, with the parts of its dock.
class PierVisualsTier final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PierVisualsTier"; }

    int visualsLevel = 0;
    std::vector<Engine::Handle<DockPartBehavior>> dockParts;
    Engine::Handle<Engine::ParticleSystem> shineParticle;

    int VisualsLevel() const { return visualsLevel; }
    // Animated: the shine rises from 4 m below into place, then the navigation mesh is rebuilt.
    void Init(bool animate);

    static void Reflect(Engine::TypeBuilder<PierVisualsTier>& t) {
        t.Field("visualsLevel", &PierVisualsTier::visualsLevel)
            .Field("dockParts", &PierVisualsTier::dockParts)
            .Field("shineParticle", &PierVisualsTier::shineParticle);
    }
};

}  // namespace Orvane::Kelporia
