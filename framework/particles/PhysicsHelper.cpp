/*
 * Resolves the buying point layer through a per-world service and builds masks that leave one
 * layer out.
 */
#include "framework/particles/PhysicsHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"

namespace Orvane {
namespace {

// The layer as the world's settings gave it when first asked.
struct BuyingPointLayer {
    explicit BuyingPointLayer(Engine::World&) : layer(Engine::LayerMask::NameToLayer(PhysicsHelper::LAYER_BUYINGPOINT_NAME)) {
        if (layer < 0)
            Engine::Debug::LogError("[PhysicsHelper]: Layer \"{}\" is missing; overlaps test every layer.",
                                    PhysicsHelper::LAYER_BUYINGPOINT_NAME);
    }
    int layer;
};

}  // namespace

int PhysicsHelper::LAYER_BUYINGPOINT() {
    // Without a world this returns -1 and creates no service, so the lookup can still happen
    // later.
    Engine::World* world = Engine::World::currentOrNull();
    return world ? world->service<BuyingPointLayer>().layer : -1;
}

// Layer -1 gives a full mask, which relies on Bit returning no bits for it.
std::uint32_t PhysicsHelper::EveryLayerExcept(int layer) { return ~Engine::LayerMask::Bit(layer); }

}  // namespace Orvane
