/*
 * Writes colours as hex text and resets transforms, returning the same transform so that calls can
 * be chained.
 */
#include "framework/core/CoreExtensions.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Orvane::CoreExtensions {
namespace {

// Limiting v first keeps the result within 0 to 255, which fits the two hex digits of ToHex. The
// cast truncates: 0.5 gives 127.5, then 127, written "7F".
int Channel(float v) { return static_cast<int>(Engine::Math::Clamp01(v) * 255.0f); }

}  // namespace

std::string ToHex(const Color& c) { return fmt::format("#{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b)); }

void Poof(Engine::ParticleSystem& particleSystem) { particleSystem.Play(); }

Engine::Transform& ResetLocal(Engine::Transform& t) {
    t.SetLocalPosition(Vector3{0.0f});
    t.SetLocalScale(Vector3{1.0f});
    t.SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    return t;
}

Engine::Transform& ResetGlobal(Engine::Transform& t) {
    t.SetPosition(Vector3{0.0f});
    t.SetRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    t.SetLocalScale(Vector3{1.0f});
    return t;
}

}  // namespace Orvane::CoreExtensions
