#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/DuoFloat.h"

namespace Orvane::Kelporia {

// How an interface trail emits: what each particle looks like, how long it lives, how fast and
// how widely it leaves the emitter, and how it grows and shrinks over its life.
class CustomUIParticleSettings : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::Sprite> sprite;
    DuoFloat lifetime{0.3f, 0.5f};  // seconds
    float emissionPerSecond = 30.0f;
    DuoFloat angle{-30.0f, 30.0f};  // degrees of spread about the emitter's direction
    DuoFloat speed{20.0f, 60.0f};   // interface units per second
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0, 20, 1, 0);  // age fraction -> size

    static void Reflect(Engine::TypeBuilder<CustomUIParticleSettings>& t);
};

}  // namespace Orvane::Kelporia
