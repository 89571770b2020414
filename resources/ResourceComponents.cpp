/*
 * Tells the component registry which resource enums and classes data may refer to, and under which
 * text names. Enum values are entered first, then the data classes, then the behaviours, through
 * chained Register calls on the same registry. The carried stacks and EntityType are entered
 * separately by RegisterResourcesCarriedComponents, so templates that use both groups need both
 * calls.
 */
#include "resources/ResourceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/tween/Ease.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/FishResourceBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/items/ShushiBoxResourceBehavior.h"
#include "resources/piles/ChaoticFishJumper.h"
#include "resources/piles/ChaoticPileMaker.h"
#include "resources/piles/PilePositionsTester.h"
#include "resources/piles/ResourcePileBehavior.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"
#include "resources/piles/ResourcePileTesterBehavior.h"

namespace Orvane::Kelporia {

// The strings are the contract with stored data: renaming a C++ class or enumerator is harmless
// while its string stays, but changing a string cuts off the data that uses it. The compiler can't
// check that a string matches the type beside it, so compare the two when adding a line.
void RegisterResourceComponents(Engine::ComponentRegistry& r) {
    // A new ResourceType value needs an entry here as well before data can name it.
    r.Enum<ResourceType>({{"None", ResourceType::None},
                          {"Fish_1", ResourceType::Fish_1},
                          {"Fish_2", ResourceType::Fish_2},
                          {"Fish_3", ResourceType::Fish_3},
                          {"Fish_1_Dead", ResourceType::Fish_1_Dead},
                          {"Fish_2_Dead", ResourceType::Fish_2_Dead},
                          {"Fish_3_Dead", ResourceType::Fish_3_Dead},
                          {"Box", ResourceType::Box},
                          {"Fish_Fillet", ResourceType::Fish_Fillet},
                          {"Sushi_1", ResourceType::Sushi_1},
                          {"Sushi_2", ResourceType::Sushi_2},
                          {"Sushi_3", ResourceType::Sushi_3}});
    using E = Ease::Type;
    // Names are matched as spelled, so QuadOutIn and ElastinInOut have to be written in data just
    // as they are here.
    r.Enum<E>({{"Linear", E::Linear},       {"QuadIn", E::QuadIn},         {"QuadOut", E::QuadOut},
               {"QuadOutIn", E::QuadOutIn}, {"CubicIn", E::CubicIn},       {"CubicOut", E::CubicOut},
               {"CubicInOut", E::CubicInOut}, {"QuartIn", E::QuartIn},     {"QuartOut", E::QuartOut},
               {"QuartInOut", E::QuartInOut}, {"QuintIn", E::QuintIn},     {"QuintOut", E::QuintOut},
               {"QuintInOut", E::QuintInOut}, {"SineIn", E::SineIn},       {"SineOut", E::SineOut},
               {"SineInOut", E::SineInOut}, {"CircIn", E::CircIn},         {"CircOut", E::CircOut},
               {"CircInOut", E::CircInOut}, {"ExpoIn", E::ExpoIn},         {"ExpoOut", E::ExpoOut},
               {"ExpoInOut", E::ExpoInOut}, {"ElasticIn", E::ElasticIn},   {"ElasticOut", E::ElasticOut},
               {"ElastinInOut", E::ElastinInOut}, {"BackIn", E::BackIn},   {"BackOut", E::BackOut},
               {"BackInOut", E::BackInOut}, {"BounceIn", E::BounceIn},     {"BounceOut", E::BounceOut},
               {"BounceInOut", E::BounceInOut}});

    // ResourcePileData and ChaoticPilePositionsData are shared layout data: the carried stacks
    // hold them by shared_ptr.
    r.Register<ResourceDatabase>("ResourceDatabase")
        .Register<ResourcePileData>("ResourcePileData")
        .Register<ChaoticPilePositionsData>("ChaoticPilePositionsData");

    // Base and derived classes each get their own entry, for example ResourceBehavior and
    // FishResourceBehavior, so data can name either one.
    r.Register<ResourceManager>("ResourceManager")
        .Register<ResourceBehavior>("ResourceBehavior")
        .Register<FishResourceBehavior>("FishResourceBehavior")
        .Register<ShushiBoxResourceBehavior>("ShushiBoxResourceBehavior")
        .Register<ResourcePileFlightBehavior>("ResourcePileFlightBehavior")
        .Register<ResourcePileScaleBehavior>("ResourcePileScaleBehavior")
        .Register<ResourcePileBehavior>("ResourcePileBehavior")
        .Register<ResourcePileChaoticBehavior>("ResourcePileChaoticBehavior")
        .Register<ResourcePileChaoticQueueBehavior>("ResourcePileChaoticQueueBehavior")
        .Register<ChaoticFishJumper>("ChaoticFishJumper")
        .Register<ChaoticPileMaker>("ChaoticPileMaker")
        .Register<PilePositionsTester>("PilePositionsTester")
        .Register<ResourcePileTesterBehavior>("ResourcePileTesterBehavior");
}

}  // namespace Orvane::Kelporia
