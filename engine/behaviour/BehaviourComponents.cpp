/*
 * Registers the component and the asset with the given registry, and the variable types in the
 * static table of BehaviorTypes, which trees consult when they are built.
 */
#include "engine/behaviour/BehaviourComponents.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviorTreeAsset.h"
#include "engine/behaviour/BehaviorTypes.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterBehaviourComponents(ComponentRegistry& registry) {
    registry.Register<BehaviorTree>("BehaviorTree").Register<BehaviorTreeAsset>("BehaviorTreeAsset");
    BehaviorTypes::RegisterBuiltins();
}

}  // namespace Engine
