/*
 * Fills the component registry with the interface classes under their names, and gives the button
 * animation enum its names, so that the text Animator stands for
 * BaseButton::AnimationType::Animator.
 */
#include "framework/ui/FrameworkUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/ClickZone.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SmartToggle.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UXButton.h"
#include "framework/ui/UXButtonAnimator.h"

namespace Orvane {

void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry) {
    // Each string is a key of its own, so renaming a class in code leaves it unchanged.
    registry.Register<UIController>("UIController")
        .Register<UXButton>("UXButton")
        .Register<UXButtonAnimator>("UXButtonAnimator")
        .Register<ClickZone>("ClickZone")
        .Register<SmartToggle>("SmartToggle")
        .Register<SafeArea>("SafeArea")
        .Enum<BaseButton::AnimationType>({{"Tween", BaseButton::AnimationType::Tween},
                                          {"Animator", BaseButton::AnimationType::Animator}});
}

}  // namespace Orvane
