/*
 * Turns a component, a target value and a duration into a running TweenCase, handed back as a
 * shared pointer. The template at the end shows the path: it builds a case, then Start gives it
 * its duration, clock and list. From there the owning TweenList drives it: every tick validates
 * the case, advances its state, invokes it, and runs its completion once it counts as completed. A
 * case that fails validation is killed before that step, so its completion does not run in that
 * tick. The list's slot holds its own reference, so a caller may discard the returned pointer and
 * needs it only to configure, pause or kill the tween.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenCaseAction.h"
#include "framework/tween/TweenCaseTransfomLookAt2D.h"
#include "framework/tween/TweenType.h"

namespace Engine {
// Forward declarations are enough here because these types appear in the signatures only behind
// references or inside a shared_ptr. A caller that creates or uses one of the objects has to
// include its full definition itself.
class AnimationCurve;
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class Material;
class MaterialPropertyBlock;
class ParticleSystem;
class Renderer;
class SimpleAnimation;
class SpriteRenderer;
class Transform;
// Keep the class-key in step with the definition. C++ accepts a mismatch between struct and class,
// but the Microsoft ABI encodes the key in mangled names, so the creators taking a Color could
// then fail to link.
struct Color;
}

// The creators with which the game animates engine components. Each reads the start value from
// the component now, writes the eased value every tick and the exact target on completion, and
// ends silently once the component's object is destroyed. Times are seconds.
namespace Orvane::TweenExtensions {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// ---- transform: position ----
std::shared_ptr<TweenCase> DOMove(Transform& tweenObject, const Vector3& resultValue, float time,
                                  bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The result is the coordinate to end at, not a distance to travel. With linear easing, a start of
// 2 and a resultValue of 5 give 3.5 halfway and exactly 5 at completion.
std::shared_ptr<TweenCase> DOMoveX(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOMoveY(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
// The trailing options are positional, so choosing a tweenType means spelling out unscaledTime as
// well.
std::shared_ptr<TweenCase> DOMoveZ(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
// Three floats follow the object in the order x, z, time. The compiler cannot notice a swapped
// pair, and no height is passed.
std::shared_ptr<TweenCase> DOMoveXZ(Transform& tweenObject, float resultValueX, float resultValueZ, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOLocalMove(Transform& tweenObject, const Vector3& resultValue, float time,
                                       bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The start is captured by the call, not when the first tick arrives. For two moves in sequence,
// create the second from the completion of the first; created together, both would start from the
// same coordinate.
std::shared_ptr<TweenCase> DOLocalMoveX(Transform& tweenObject, float resultValue, float time,
                                        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOLocalMoveY(Transform& tweenObject, float resultValue, float time,
                                        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// TweenList::Add does not look for earlier cases on the same object. Two tweens of one coordinate
// in the same list therefore run side by side, and the one registered later writes last in each
// tick, because the list walks its slots upwards and compaction keeps their order.
std::shared_ptr<TweenCase> DOLocalMoveZ(Transform& tweenObject, float resultValue, float time,
                                        bool unscaledTime = false, TweenType tweenType = TweenType::Update);

// ---- transform: rotation (quaternions, or Euler degrees blended without wrapping) ----
std::shared_ptr<TweenCase> DORotate(Transform& tweenObject, const Quaternion& resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Euler angles are blended as plain numbers. From 350 to 10 degrees the halfway value is 180, a
// turn of 340 degrees backwards; a target of 370 gives the 20 degree turn forwards instead. Use
// the quaternion overload when the path should not depend on how the angles are written.
std::shared_ptr<TweenCase> DORotate(Transform& tweenObject, const Vector3& resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Swapping a call between this overload and the Vector3 one below changes more than the blending:
// the stop on deactivation, which skips completion, is documented for the Vector3 form.
std::shared_ptr<TweenCase> DOLocalRotate(Transform& tweenObject, const Quaternion& resultValue, float time,
                                         bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Stops without completion once the object is deactivated.
std::shared_ptr<TweenCase> DOLocalRotate(Transform& tweenObject, const Vector3& resultValue, float time,
                                         bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOLookAt(Transform& tweenObject, const Vector3& resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The type has no default and stands before time, so it cannot be left out like the trailing
// options.
std::shared_ptr<TweenCase> DOLookAt2D(Transform& tweenObject, const Vector3& resultValue, LookAtType type, float time,
                                      bool unscaledTime = false, TweenType tweenType = TweenType::Update);

// ---- transform: scale ----
std::shared_ptr<TweenCase> DOScale(Transform& tweenObject, const Vector3& resultValue, float time,
                                   bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// A plain number, even an integer literal, selects this overload, because a standard conversion to
// float ranks above any user-defined conversion to Vector3.
std::shared_ptr<TweenCase> DOScale(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOScaleX(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                    TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOScaleY(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                    TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOScaleZ(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                    TweenType tweenType = TweenType::Update);
// To the first scale in firstScaleTime, then to the second in secondScaleTime.
std::shared_ptr<TweenCase> DOPushScale(Transform& tweenObject, const Vector3& firstScale, const Vector3& secondScale,
                                       float firstScaleTime, float secondScaleTime,
                                       Ease::Type firstScaleEasing = Ease::Type::Linear,
                                       Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                                       TweenType tweenType = TweenType::Update);
// Both scales come first, then both times, all as floats. With 1.2, 1.0, 0.1 and 0.2 the object
// reaches 1.2 after 0.1 seconds and is at 1.0 after 0.3 seconds in total. Each leg has its own
// easing parameter.
std::shared_ptr<TweenCase> DOPushScale(Transform& tweenObject, float firstScale, float secondScale,
                                       float firstScaleTime, float secondScaleTime,
                                       Ease::Type firstScaleEasing = Ease::Type::Linear,
                                       Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                                       TweenType tweenType = TweenType::Update);
// Between minValue and maxValue, `time` seconds each way, on the frame list, until killed.
std::shared_ptr<TweenCase> DOPingPongScale(Transform& tweenObject, float minValue, float maxValue, float time,
                                           Ease::Type positiveScaleEasing = Ease::Type::Linear,
                                           Ease::Type negativeScaleEasing = Ease::Type::Linear,
                                           bool unscaledTime = false);

// ---- transform: paths and effects ----
std::shared_ptr<TweenCase> DOShake(Transform& tweenObject, float magnitude, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
// Towards the target at `speed` metres per second; completes within `minimumDistance` metres.
std::shared_ptr<TweenCase> DoFollow(Transform& tweenObject, Transform& target, float speed, float minimumDistance,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The path is taken by value, so later edits to the caller's vector cannot reach the tween. Move a
// vector that is no longer needed into the call to avoid copying its points.
std::shared_ptr<TweenCase> DoPath(Transform& tweenObject, std::vector<Vector3> path, float time,
                                  bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOBezierMove(Transform& tweenObject, const Vector3& resultValue, float upOffset,
                                        float rightOffset, float time, bool unscaledTime = false,
                                        TweenType tweenType = TweenType::Update);
// This takes a duration, whereas the length of a DoFollow depends on the distance. For a target
// standing 10 metres away, a speed of 5 and a minimum distance of 1, DoFollow needs (10 - 1) / 5 =
// 1.8 seconds, and longer if the target moves away.
std::shared_ptr<TweenCase> DOBezierFollow(Transform& tweenObject, Transform& target, float upOffset,
                                          float rightOffset, float time, bool unscaledTime = false,
                                          TweenType tweenType = TweenType::Update);

// ---- render state ----
std::shared_ptr<TweenCase> DOColor(Engine::SpriteRenderer& tweenObject, const Engine::Color& resultValue, float time,
                                   bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFade(Engine::SpriteRenderer& tweenObject, float resultValue, float time,
                                  bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Colour and float properties of a material, by shader property identifier; the case keeps
// the material alive.
std::shared_ptr<TweenCase> DOColor(const std::shared_ptr<Engine::Material>& tweenObject, int colorID,
                                   const Engine::Color& resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
// The identifier comes before the value. Both are numbers that convert into each other implicitly,
// so exchanging them still compiles.
std::shared_ptr<TweenCase> DoFloat(const std::shared_ptr<Engine::Material>& tweenObject, int floatID,
                                   float resultValue, float time, bool unscaledTime = false,
                                   TweenType tweenType = TweenType::Update);
// A property of the renderer's own block, starting from its value in `block` (copied).
std::shared_ptr<TweenCase> DOPropertyBlockColor(Engine::Renderer& tweenObject, int colorID,
                                                const Engine::MaterialPropertyBlock& block,
                                                const Engine::Color& resultValue, float time,
                                                bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The start comes from the block passed in, not from what the renderer shows now. If the block
// holds 0 and the target is 1, linear easing gives 0.5 halfway, even when the renderer currently
// displays 0.8. Since the block is copied, it may be a local variable.
std::shared_ptr<TweenCase> DOPropertyBlockFloat(Engine::Renderer& tweenObject, int floatID,
                                                const Engine::MaterialPropertyBlock& block, float resultValue,
                                                float time, bool unscaledTime = false,
                                                TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOSize(Engine::Camera& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                  TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFieldOfView(Engine::Camera& tweenObject, float resultValue, float time,
                                         bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Completes once the system has no particle left and will emit none.
std::shared_ptr<TweenCase> WaitForEnd(Engine::ParticleSystem& tweenObject, bool unscaledTime = false,
                                      TweenType tweenType = TweenType::Update);

// ---- interface ----
std::shared_ptr<TweenCase> DOAnchoredPosition(Engine::RectTransform& tweenObject, const Vector2& resultValue,
                                              float time, bool unscaledTime = false,
                                              TweenType tweenType = TweenType::Update);
// The height on the way is the target's times `verticalOffset` at the tween's progress.
std::shared_ptr<TweenCase> DOAnchoredPositionWithVerticalOffset(Engine::RectTransform& tweenObject,
                                                                const Vector2& resultValue,
                                                                const Engine::AnimationCurve& verticalOffset,
                                                                float time, bool unscaledTime = false,
                                                                TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOAnchoredPositionShake(Engine::RectTransform& tweenObject, float magnitude, float time,
                                                   bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The size delta to (x, y) of the vector.
std::shared_ptr<TweenCase> DOSize(Engine::RectTransform& tweenObject, const Vector3& resultValue, float time,
                                  bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The size delta to its present value times `factor`.
std::shared_ptr<TweenCase> DOSizeScale(Engine::RectTransform& tweenObject, float factor, float time,
                                       bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// An interface tween that has to move while the game is frozen needs unscaledTime. At a time scale
// of 0, TweenList::Tick skips a scaled case before advancing it, so it keeps its progress and
// continues once the scale is above 0 again.
std::shared_ptr<TweenCase> DOPreferredHeight(Engine::LayoutElement& tweenObject, float resultValue, float time,
                                             bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOColor(Engine::Image& tweenObject, const Engine::Color& resultValue, float time,
                                   bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFade(Engine::Image& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                  TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFillAmount(Engine::Image& tweenObject, float resultValue, float time,
                                        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// An integer size blends in whole sizes; a float size blends smoothly (the game's styled texts).
std::shared_ptr<TweenCase> DOFontSize(Engine::Text& tweenObject, int resultValue, float time,
                                      bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// The literal decides the overload: 24 picks whole sizes, 24.0f picks smooth ones, and 24.0 does
// not compile because a double converts equally well to both. From 20 to 24 at a linear progress
// of 0.3, this version gives 21.2, a size the integer version cannot show.
std::shared_ptr<TweenCase> DOFontSize(Engine::Text& tweenObject, float resultValue, float time,
                                      bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFade(Engine::Text& tweenObject, float resultValue, float time, bool unscaledTime = false,
                                  TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOColor(Engine::Text& tweenObject, const Engine::Color& resultValue, float time,
                                   bool unscaledTime = false, TweenType tweenType = TweenType::Update);
std::shared_ptr<TweenCase> DOFade(Engine::CanvasGroup& tweenObject, float resultValue, float time,
                                  bool unscaledTime = false, TweenType tweenType = TweenType::Update);

// ---- audio and clips ----
std::shared_ptr<TweenCase> DOVolume(Engine::AudioSource& tweenObject, float resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
// Completes once the clip player is not playing (at the first tick when it is not now).
std::shared_ptr<TweenCase> WaitForEnd(Engine::SimpleAnimation& tweenObject, bool unscaledTime = false,
                                      TweenType tweenType = TweenType::Update);

// ---- generic ----
// Sets duration, list and unscaled flag of a built case and starts it.
std::shared_ptr<TweenCase> Start(const std::shared_ptr<TweenCase>& tween, float time, bool unscaledTime,
                                 TweenType tweenType);

template <class TObject, class TValue>
std::shared_ptr<TweenCase> DOAction(TObject& /*tweenObject*/, typename TweenCaseAction<TValue>::Action action,
                                    const TValue& startValue, const TValue& resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update) {
    // The constructor receives no timing; Start supplies it. Start each case once, as here with a
    // fresh one: TweenList::Add does not check whether a case is already registered and would give
    // it a second slot. When this runs inside a callback of the same list's tick, the new case
    // gets its first step in that very tick, because the walk rereads the count.
    return Start(std::make_shared<TweenCaseAction<TValue>>(std::move(action), startValue, resultValue), time,
                 unscaledTime, tweenType);
}

}  // namespace Orvane::TweenExtensions
