/*
 * Plays a pier model's shine effect and has the navigation mesh updated once the effect is in
 * place.
 */
#include "port/level/PierVisualsTier.h"

#include "engine/core/GameObject.h"
#include "framework/tween/TweenExtensions.h"
#include "port/level/LevelController.h"

namespace Orvane::Kelporia {

void PierVisualsTier::Init(bool animate) {
    // Both early returns also skip the navmesh update, which is requested only when the tween
    // completes.
    if (!animate) return;
    Engine::ParticleSystem* shine = shineParticle.get();
    if (!shine) return;
    shine->Play();
    Engine::Transform& t = shine->transform();
    Engine::Vector3 local = t.localPosition();
    local.y = -4.0f;
    t.SetLocalPosition(local);
    TweenExtensions::DOLocalMoveY(t, 0.0f, 0.3f)->SetEasing(Ease::Type::Linear)->OnComplete([] {
        LevelController::UpdateNavmesh([] {});
    });
}

}  // namespace Orvane::Kelporia
