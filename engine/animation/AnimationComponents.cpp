/*
 * Binds the animation structs and components to the field names used in data, then registers both
 * components and the spellings of the update mode. The quoted strings are what stored data has to
 * match, so renaming one cuts off data written with the old name.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) { t.Field("name", &AnimationEvent::name).Field("time", &AnimationEvent::time); }

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    // Only the controller's name is a field. The controller itself is loaded from it in
    // Animator::Resolve, so writing this field alone loads nothing.
    t.Field("controller", &Animator::controllerName_)
        .Field("speed", &Animator::speed_)
        .Field("updateMode", &Animator::updateMode_);
}

void SimpleAnimation::Reflect(TypeBuilder<SimpleAnimation>& t) {
    t.Field("clips", &SimpleAnimation::clips_)
        .Field("defaultClip", &SimpleAnimation::defaultClip_)
        .Field("playAutomatically", &SimpleAnimation::playAutomatically_);
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Enum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Register<Animator>("Animator").Register<SimpleAnimation>("SimpleAnimation");
}

}  // namespace Engine
