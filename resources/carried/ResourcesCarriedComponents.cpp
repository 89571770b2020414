/*
 * Enters the carrier kinds and concrete carried stacks in the registry; the abstract
 * EntityStorageBehavior can't be created and is left out.
 */
#include "resources/carried/ResourcesCarriedComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "resources/carried/EntityChaoticResourcePile.h"
#include "resources/carried/EntityStorageFishJumper.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"

namespace Orvane::Kelporia {

void RegisterResourcesCarriedComponents(Engine::ComponentRegistry& r) {
    r.Enum<EntityType>({{"Player", EntityType::Player},
                        {"DockWorker", EntityType::DockWorker},
                        {"MarketWorker", EntityType::MarketWorker},
                        {"Customer", EntityType::Customer}});
    // The jumper may be named in a template too: EntityStorageBehavior::Awake uses an existing one
    // before adding its own.
    r.Register<SimpleEntityStorageBehavior>("SimpleEntityStorageBehavior")
        .Register<EntityChaoticResourcePile>("EntityChaoticResourcePile")
        .Register<EntityStorageFishJumper>("EntityStorageFishJumper");
}

}  // namespace Orvane::Kelporia
