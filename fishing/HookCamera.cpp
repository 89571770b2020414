/*
 * Re-aims the camera each frame from both current positions; without a target, it keeps its last
 * rotation.
 */
#include "fishing/HookCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Orvane::Kelporia::Fishing {

void HookCamera::LateUpdate() {
    if (!isFollowing) return;
    Engine::GameObject* looked = target.get();
    if (!looked) return;
    const Engine::Vector3 toTarget = looked->transform().position() - transform().position();
    const float length = glm::length(toTarget);
    // Dividing by a near-zero length would give no usable direction.
    transform().SetRotation(length < 1e-5f ? Engine::Quaternion{1, 0, 0, 0}
                                           : Engine::Math::LookRotation(toTarget / length));
}

}  // namespace Orvane::Kelporia::Fishing
