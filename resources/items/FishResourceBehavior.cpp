/*
 * Picks and plays a fish's clips: one on being stored, others by chance when TryFlex or TryJump is
 * called, with the variant chosen from the heights of two markers.
 */
#include "resources/items/FishResourceBehavior.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// With either marker missing this is false, so the plain clips play.
bool FishResourceBehavior::HeadUp() const {
    const Engine::Transform* t = top.get();
    const Engine::Transform* b = bottom.get();
    return t && b && t->position().y > b->position().y;
}

// Without an animation component nothing plays, though TryFlex and TryJump still report success.
void FishResourceBehavior::Play(const char* clip) {
    if (Engine::SimpleAnimation* a = animation.get()) a->Play(clip);
}

void FishResourceBehavior::OnStored() {
    ResourceBehavior::OnStored();
    Play("Slap");
}

bool FishResourceBehavior::TryFlex() {
    if (!(Engine::Random::value() > 0.9f)) return false;
    Play(HeadUp() ? "flex reversed" : "flex");
    return true;
}

bool FishResourceBehavior::TryJump() {
    // A flex is not a jump: the caller keeps trying on later frames.
    if (TryFlex()) return false;
    // Reached only when the flex roll missed, and rolls afresh.
    if (!(Engine::Random::value() > 0.9f)) return false;
    Play(HeadUp() ? "Fish_Jump_Reversed" : "Fish_Jump");
    return true;
}

void FishResourceBehavior::Reflect(Engine::TypeBuilder<FishResourceBehavior>& t) {
    t.Base<ResourceBehavior>()
        .Field("animation", &FishResourceBehavior::animation)
        .Field("top", &FishResourceBehavior::top)
        .Field("bottom", &FishResourceBehavior::bottom);
}

}  // namespace Orvane::Kelporia
