#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/DuoFloat.h"
#include "framework/core/DuoVector3.h"
#include "framework/tween/Ease.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// Layout, wobble, flight and pop settings of a storage, shared as a data asset: changing the
// addition or the multiplier changes every storage that uses the asset.
class ResourcePileData : public Engine::DataAsset {
public:
    bool isOrderly = false;                          // grid layers fill in a fixed order, not at random
    Engine::Vector3 dimensions{1.0f};                // box of a grid layout, local units (width, height, depth)
    Engine::Vector3 dimentionsAddition{0.0f};        // added to `dimensions` at run time
    Engine::Vector3 resourceDimensions{1.0f};        // one item cell, local units, > 0 on every axis
    DuoFloat randomSlotRotationY;                    // degrees about the vertical axis, per grid slot
    bool isMovable = false;                          // the carry wobble runs
    float shiftMultiplier = 0.1f;                    // carrier velocity to wobble
    Engine::AnimationCurve tensionCurve;             // kept with the asset; nothing reads it
    Engine::AnimationCurve yCurve;                   // wobble factor over a carried stack's height, 0..1
    Engine::AnimationCurve springCurve;              // spring-back factor over the first second after a stop
    DuoVector3 key1;                                 // first flight control offset, from the start
    DuoVector3 key2;                                 // second flight control offset, from the target
    float speed = 10;                                // flight speed, units per second; 0 or less lands at once
    Ease::Type flightEasing = Ease::Type::Linear;    // kept with the asset; flights use a fixed ease
    float scaleDuration = 0.3f;                      // pop, seconds
    Ease::Type scaleEasing = Ease::Type::Linear;     // pop easing

    bool IsOrderly() const { return isOrderly; }
    // `dimensions` + `dimentionsAddition`, axis by axis: what every grid layout uses.
    Engine::Vector3 Dimensions() const { return dimensions + dimentionsAddition; }
    const Engine::Vector3& DimentionsAddition() const { return dimentionsAddition; }
    const Engine::Vector3& ResourceDimensions() const { return resourceDimensions; }
    const DuoFloat& RandomSlotRotationY() const { return randomSlotRotationY; }
    bool IsMovable() const { return isMovable; }
    float ShiftMultiplier() const { return shiftMultiplier; }
    const Engine::AnimationCurve& TensionCurve() const { return tensionCurve; }
    const Engine::AnimationCurve& YCurve() const { return yCurve; }
    const Engine::AnimationCurve& SpringCurve() const { return springCurve; }
    const DuoVector3& Key1() const { return key1; }
    const DuoVector3& Key2() const { return key2; }
    float Speed() const { return speed; }
    Ease::Type FlightEasing() const { return flightEasing; }
    float ScaleDuration() const { return scaleDuration; }
    Ease::Type ScaleEasing() const { return scaleEasing; }

    void SetDimentionsAddition(const Engine::Vector3& addition) { dimentionsAddition = addition; }
    void SetShiftMultiplier(float mult) { shiftMultiplier = mult; }

    static void Reflect(Engine::TypeBuilder<ResourcePileData>& t);
};

}  // namespace Orvane::Kelporia
