/*
 * Turns one call into a started tween: a function picks the case class for the object and
 * property, Make constructs it, and Start gives it a time, an update type and a clock mode before
 * setting it going. Cases that blend from a start value, such as the position and scale ones, read
 * it in their constructor, so the blend sets out from the state at the moment of the call.
 * Overloads share a name where the type of the object or of the value tells the cases apart.
 * Tweens without a set length get kForever as their time.
 */
#include "framework/tween/TweenExtensions.h"

#include <limits>

#include "framework/tween/AnimationWaitTweenCase.h"
#include "framework/tween/ParticleSystemWaitTweenCase.h"
#include "framework/tween/TweenCaseAudioSourceVolume.h"
#include "framework/tween/TweenCaseBezierTransfomFollow.h"
#include "framework/tween/TweenCaseBezierTransfomPosition.h"
#include "framework/tween/TweenCaseCameraFOV.h"
#include "framework/tween/TweenCaseCanvasGroupFade.h"
#include "framework/tween/TweenCaseGraphicColor.h"
#include "framework/tween/TweenCaseGraphicFade.h"
#include "framework/tween/TweenCaseImageFill.h"
#include "framework/tween/TweenCaseLayoutElementPrefferedHeight.h"
#include "framework/tween/TweenCaseCameraSize.h"
#include "framework/tween/TweenCaseMaterialColor.h"
#include "framework/tween/TweenCaseMaterialFloat.h"
#include "framework/tween/TweenCasePropertyBlockColor.h"
#include "framework/tween/TweenCasePropertyBlockFloat.h"
#include "framework/tween/TweenCaseRectTransformAnchoredPosition.h"
#include "framework/tween/TweenCaseRectTransformAnchoredPositionWithVerticalOffset.h"
#include "framework/tween/TweenCaseRectTransformShake.h"
#include "framework/tween/TweenCaseRectTransformSizeScale.h"
#include "framework/tween/TweenCaseSpriteRendererColor.h"
#include "framework/tween/TweenCaseSpriteRendererFade.h"
#include "framework/tween/TweenCaseStyledTextFontSize.h"
#include "framework/tween/TweenCaseTextFontSize.h"
#include "framework/tween/TweenCaseTransfomDoPath.h"
#include "framework/tween/TweenCaseTransfomFollow.h"
#include "framework/tween/TweenCaseTransfomLocalMove.h"
#include "framework/tween/TweenCaseTransfomLocalPositionAxis.h"
#include "framework/tween/TweenCaseTransfomLocalRotate.h"
#include "framework/tween/TweenCaseTransfomLocalRotateAngle.h"
#include "framework/tween/TweenCaseTransfomLookAt.h"
#include "framework/tween/TweenCaseTransfomLookAt2D.h"
#include "framework/tween/TweenCaseTransfomPingPongScale.h"
#include "framework/tween/TweenCaseTransfomPosition.h"
#include "framework/tween/TweenCaseTransfomPositionAxis.h"
#include "framework/tween/TweenCaseTransfomPositionXZ.h"
#include "framework/tween/TweenCaseTransfomPushScale.h"
#include "framework/tween/TweenCaseTransfomRotateAngle.h"
#include "framework/tween/TweenCaseTransfomRotateQuaternion.h"
#include "framework/tween/TweenCaseTransfomScale.h"
#include "framework/tween/TweenCaseTransfomScaleAxis.h"
#include "framework/tween/TweenCaseTransfomShake.h"

namespace Orvane::TweenExtensions {
namespace {

// The time for cases that are not meant to end by running out of it, such as following or waiting.
// It is finite, so a product like 0 * time stays 0, where infinity would give NaN.
constexpr float kForever = std::numeric_limits<float>::max();

// Constructs the case from args and starts it. Forwarding keeps references as references, so the
// case receives the caller's own Transform or Renderer, while the vector moved in by DoPath is
// moved on and not copied. TCase has to be named at the call, since no parameter lets it be
// deduced.
template <class TCase, class... A>
std::shared_ptr<TweenCase> Make(float time, bool unscaledTime, TweenType tweenType, A&&... args) {
    return Start(std::make_shared<TCase>(std::forward<A>(args)...), time, unscaledTime, tweenType);
}

}  // namespace

// Also serves cases built elsewhere, as DOPingPongScale does when it has to set something before
// the start. StartTween comes last so that the case already has its time, type and clock mode when
// it starts. The tween must not be null, as it is dereferenced at once.
std::shared_ptr<TweenCase> Start(const std::shared_ptr<TweenCase>& tween, float time, bool unscaledTime,
                                 TweenType tweenType) {
    tween->SetTime(time);
    tween->SetType(tweenType);
    tween->SetUnscaledMode(unscaledTime);
    return tween->StartTween();
}

// ---- position ----

std::shared_ptr<TweenCase> DOMove(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    // The case sets all three coordinates on a tick, so a DOMoveX on the same object at the same
    // time would fight with it.
    return Make<TweenCaseTransfomPosition>(time, unscaled, type, t, v);
}
// Touches one coordinate, so DOMoveX and DOMoveY with different times or easings can shape one
// motion between them.
std::shared_ptr<TweenCase> DOMoveX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomPositionX>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOMoveY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomPositionY>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOMoveZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomPositionZ>(time, unscaled, type, t, v);
}
// The height is read back on each tick and kept, so a DOMoveY or other code can lift the object
// while this carries it across the ground.
std::shared_ptr<TweenCase> DOMoveXZ(Transform& t, float x, float z, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomPositionXZ>(time, unscaled, type, t, x, z);
}
// Works in the parent's space: under a moving parent the object goes along with it, where DOMove
// would hold to a path in the world.
std::shared_ptr<TweenCase> DOLocalMove(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomLocalMove>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOLocalMoveX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomLocalPositionX>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOLocalMoveY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomLocalPositionY>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOLocalMoveZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomLocalPositionZ>(time, unscaled, type, t, v);
}

// ---- rotation ----

std::shared_ptr<TweenCase> DORotate(Transform& t, const Quaternion& q, float time, bool unscaled, TweenType type) {
    // Takes the shorter way round, since the blend flips the sign of the target when the two
    // quaternions lie more than a right angle apart. Use this overload where the number of degrees
    // turned does not matter.
    return Make<TweenCaseTransfomRotateQuaternion>(time, unscaled, type, t, q);
}
// Blends the three angles as plain numbers. From 350 to 10 about y it turns back through 340
// degrees, where the quaternion overload would go 20 forwards; in return, a target of 720 from 0
// makes two full turns.
std::shared_ptr<TweenCase> DORotate(Transform& t, const Vector3& e, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomRotateAngle>(time, unscaled, type, t, e);
}
std::shared_ptr<TweenCase> DOLocalRotate(Transform& t, const Quaternion& q, float time, bool unscaled,
                                         TweenType type) {
    return Make<TweenCaseTransfomLocalRotate>(time, unscaled, type, t, q);
}
// Blends plain angles like the Euler DORotate, but its case fails Validate once the object's own
// active flag is off, so a caller that relies on completion has to keep the object active.
std::shared_ptr<TweenCase> DOLocalRotate(Transform& t, const Vector3& e, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomLocalRotateAngle>(time, unscaled, type, t, e);
}
std::shared_ptr<TweenCase> DOLookAt(Transform& t, const Vector3& point, float time, bool unscaled, TweenType type) {
    // The direction is worked out again on each tick from where the object is now, so it can be
    // moved during the turn. The point itself is fixed at the call.
    return Make<TweenCaseTransfomLookAt>(time, unscaled, type, t, point);
}
std::shared_ptr<TweenCase> DOLookAt2D(Transform& t, const Vector3& point, LookAtType lookType, float time,
                                      bool unscaled, TweenType type) {
    // The angle is worked out once, during this call, so moving the object afterwards does not
    // correct it. For a point straight to the right it is 0 degrees with LookAtType::Right and -90
    // with LookAtType::Up. During the turn the x and y angles are set to 0.
    return Make<TweenCaseTransfomLookAt2D>(time, unscaled, type, t, point, lookType);
}

// ---- scale ----

std::shared_ptr<TweenCase> DOScale(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomScale>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOScale(Transform& t, float v, float time, bool unscaled, TweenType type) {
    // One number for all three axes: an object at (1, 2, 1) sent to 3 ends at (3, 3, 3), with each
    // axis covering its own distance.
    return Make<TweenCaseTransfomScale>(time, unscaled, type, t, Vector3(v));
}
// The three axis overloads can run together on one object, for instance to squash y while x and z
// widen.
std::shared_ptr<TweenCase> DOScaleX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomScaleX>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOScaleY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomScaleY>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOScaleZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTransfomScaleZ>(time, unscaled, type, t, v);
}
std::shared_ptr<TweenCase> DOPushScale(Transform& t, const Vector3& firstScale, const Vector3& secondScale,
                                       float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing,
                                       Ease::Type secondScaleEasing, bool unscaled, TweenType type) {
    // The case splits this total again: the first leg takes firstScaleTime and the second takes
    // the rest. An easing set on the returned tween changes nothing, as each leg uses the one
    // passed here.
    return Make<TweenCaseTransfomPushScale>(firstScaleTime + secondScaleTime, unscaled, type, t, firstScale,
                                            secondScale, firstScaleTime, secondScaleTime, firstScaleEasing,
                                            secondScaleEasing);
}
std::shared_ptr<TweenCase> DOPushScale(Transform& t, float firstScale, float secondScale, float firstScaleTime,
                                       float secondScaleTime, Ease::Type firstScaleEasing,
                                       Ease::Type secondScaleEasing, bool unscaled, TweenType type) {
    return DOPushScale(t, Vector3(firstScale), Vector3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, unscaled, type);
}
std::shared_ptr<TweenCase> DOPingPongScale(Transform& t, float minValue, float maxValue, float time,
                                           Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                                           bool unscaled) {
    // Here time is the length of one half, so a full breath from minValue up and back takes 2 *
    // time: with 0.5 it repeats once a second.
    auto tween = std::make_shared<TweenCaseTransfomPingPongScale>(t, minValue, maxValue, time, negativeScaleEasing);
    // This is the easing for the way up, which the case reaches through Interpolate. Make would
    // have started the case already, so it is built by hand to set the easing first.
    tween->SetEasing(positiveScaleEasing);
    // The breathing goes on until the caller kills or completes the returned tween, so it has to
    // be kept for that. Completion leaves the scale at minValue.
    return Start(tween, kForever, unscaled, TweenType::Update);
}

// ---- paths and effects ----

std::shared_ptr<TweenCase> DOShake(Transform& t, float magnitude, float time, bool unscaled, TweenType type) {
    // The offset has the length magnitude * eased progress, so with an easing from 0 to 1 the
    // shake builds up: a magnitude of 0.2 moves the object by 0.1 at an eased 0.5. Completion puts
    // it back where it started.
    return Make<TweenCaseTransfomShake>(time, unscaled, type, t, magnitude);
}
std::shared_ptr<TweenCase> DoFollow(Transform& t, Transform& target, float speed, float minimumDistance,
                                    bool unscaled, TweenType type) {
    // Takes a speed and no time, as the length of the chase depends on how the target moves. The
    // case completes itself once the gap is within minimumDistance, and completion then places the
    // object on the target.
    return Make<TweenCaseTransfomFollow>(kForever, unscaled, type, t, target, speed, minimumDistance);
}
std::shared_ptr<TweenCase> DoPath(Transform& t, std::vector<Vector3> path, float time, bool unscaled,
                                  TweenType type) {
    // Progress is shared out by length: from x 0 through 1 to 4 the segments measure 1 and 3, so
    // the first point is reached at a progress of 0.25. An empty path leaves the object where it
    // is. The path comes by value so that it can be moved into the case.
    return Make<TweenCaseTransfomDoPath>(time, unscaled, type, t, std::move(path));
}
std::shared_ptr<TweenCase> DOBezierMove(Transform& t, const Vector3& v, float upOffset, float rightOffset, float time,
                                        bool unscaled, TweenType type) {
    // Hands over a fixed point, where DOBezierFollow hands over the target transform itself.
    return Make<TweenCaseBezierTransfomPosition>(time, unscaled, type, t, v, upOffset, rightOffset);
}
std::shared_ptr<TweenCase> DOBezierFollow(Transform& t, Transform& target, float upOffset, float rightOffset,
                                          float time, bool unscaled, TweenType type) {
    return Make<TweenCaseBezierTransfomFollow>(time, unscaled, type, t, target, upOffset, rightOffset);
}

// ---- render state ----

std::shared_ptr<TweenCase> DOColor(Engine::SpriteRenderer& r, const Engine::Color& c, float time, bool unscaled,
                                   TweenType type) {
    return Make<TweenCaseSpriteRendererColor>(time, unscaled, type, r, c);
}
std::shared_ptr<TweenCase> DOFade(Engine::SpriteRenderer& r, float alpha, float time, bool unscaled, TweenType type) {
    // Changes the alpha and reads the other channels back on each tick, so colour changes made by
    // other code survive. With a DOColor on the same sprite the alpha would go to whichever writes
    // last.
    return Make<TweenCaseSpriteRendererFade>(time, unscaled, type, r, alpha);
}
std::shared_ptr<TweenCase> DOColor(const std::shared_ptr<Engine::Material>& m, int colorID, const Engine::Color& c,
                                   float time, bool unscaled, TweenType type) {
    return Make<TweenCaseMaterialColor>(time, unscaled, type, m, colorID, c);
}
std::shared_ptr<TweenCase> DoFloat(const std::shared_ptr<Engine::Material>& m, int floatID, float v, float time,
                                   bool unscaled, TweenType type) {
    return Make<TweenCaseMaterialFloat>(time, unscaled, type, m, floatID, v);
}
std::shared_ptr<TweenCase> DOPropertyBlockColor(Engine::Renderer& r, int colorID,
                                                const Engine::MaterialPropertyBlock& block, const Engine::Color& c,
                                                float time, bool unscaled, TweenType type) {
    return Make<TweenCasePropertyBlockColor>(time, unscaled, type, r, colorID, block, c);
}
std::shared_ptr<TweenCase> DOPropertyBlockFloat(Engine::Renderer& r, int floatID,
                                                const Engine::MaterialPropertyBlock& block, float v, float time,
                                                bool unscaled, TweenType type) {
    return Make<TweenCasePropertyBlockFloat>(time, unscaled, type, r, floatID, block, v);
}
std::shared_ptr<TweenCase> DOSize(Engine::Camera& c, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseCameraSize>(time, unscaled, type, c, v);
}
std::shared_ptr<TweenCase> DOFieldOfView(Engine::Camera& c, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseCameraFOV>(time, unscaled, type, c, v);
}
std::shared_ptr<TweenCase> WaitForEnd(Engine::ParticleSystem& p, bool unscaled, TweenType type) {
    // Takes no time, because the running time is not what should end the wait.
    return Make<ParticleSystemWaitTweenCase>(kForever, unscaled, type, p);
}

// ---- interface ----

std::shared_ptr<TweenCase> DOAnchoredPosition(Engine::RectTransform& r, const Vector2& v, float time, bool unscaled,
                                              TweenType type) {
    return Make<TweenCaseRectTransformAnchoredPosition>(time, unscaled, type, r, v);
}
std::shared_ptr<TweenCase> DOAnchoredPositionWithVerticalOffset(Engine::RectTransform& r, const Vector2& v,
                                                                const Engine::AnimationCurve& verticalOffset,
                                                                float time, bool unscaled, TweenType type) {
    // The curve multiplies the target's height and is read at the plain progress, not the eased
    // one. From y 0 to 100 with a curve value of 1.5 at halfway and linear easing, y is 75 there
    // and not 50. The curve should end at 1, or the height jumps when completion writes the plain
    // target. The case keeps its own copy of the curve.
    return Make<TweenCaseRectTransformAnchoredPositionWithVerticalOffset>(time, unscaled, type, r, v, verticalOffset);
}
std::shared_ptr<TweenCase> DOAnchoredPositionShake(Engine::RectTransform& r, float magnitude, float time,
                                                   bool unscaled, TweenType type) {
    // Like DOShake but within the canvas plane, and the distance varies too: a tick may land
    // anywhere within magnitude * eased progress of the start.
    return Make<TweenCaseRectTransformShake>(time, unscaled, type, r, magnitude);
}
std::shared_ptr<TweenCase> DOSize(Engine::RectTransform& r, const Vector3& v, float time, bool unscaled,
                                  TweenType type) {
    // Takes a Vector3 but uses x and y; z is dropped, as a size delta has two components.
    return Make<TweenCaseRectTransformSizeScale>(time, unscaled, type, r, Vector2(v.x, v.y));
}
std::shared_ptr<TweenCase> DOSizeScale(Engine::RectTransform& r, float factor, float time, bool unscaled,
                                       TweenType type) {
    // The factor applies to the size delta at the moment of the call: (200, 100) with 1.5 goes to
    // (300, 150). Calling it again halfway through multiplies the size reached by then, so
    // repeated calls add up.
    return Make<TweenCaseRectTransformSizeScale>(time, unscaled, type, r, r.sizeDelta() * factor);
}
std::shared_ptr<TweenCase> DOPreferredHeight(Engine::LayoutElement& e, float v, float time, bool unscaled,
                                             TweenType type) {
    return Make<TweenCaseLayoutElementPrefferedHeight>(time, unscaled, type, e, v);
}
std::shared_ptr<TweenCase> DOColor(Engine::Image& i, const Engine::Color& c, float time, bool unscaled,
                                   TweenType type) {
    return Make<TweenCaseImageColor>(time, unscaled, type, i, c);
}
std::shared_ptr<TweenCase> DOFade(Engine::Image& i, float alpha, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseImageFade>(time, unscaled, type, i, alpha);
}
std::shared_ptr<TweenCase> DOFillAmount(Engine::Image& i, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseImageFill>(time, unscaled, type, i, v);
}
std::shared_ptr<TweenCase> DOFontSize(Engine::Text& t, int size, float time, bool unscaled, TweenType type) {
    // The type of the size picks the overload: 24 steps through whole sizes, while 24.0f blends
    // smoothly. A double such as 24.0 converts equally well to both and is ambiguous.
    return Make<TweenCaseTextFontSize>(time, unscaled, type, t, size);
}
std::shared_ptr<TweenCase> DOFontSize(Engine::Text& t, float size, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseStyledTextFontSize>(time, unscaled, type, t, size);
}
std::shared_ptr<TweenCase> DOFade(Engine::Text& t, float alpha, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseTextFade>(time, unscaled, type, t, alpha);
}
std::shared_ptr<TweenCase> DOColor(Engine::Text& t, const Engine::Color& c, float time, bool unscaled,
                                   TweenType type) {
    return Make<TweenCaseTextColor>(time, unscaled, type, t, c);
}
std::shared_ptr<TweenCase> DOFade(Engine::CanvasGroup& g, float alpha, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseCanvasGroupFade>(time, unscaled, type, g, alpha);
}

// ---- audio and clips ----

std::shared_ptr<TweenCase> DOVolume(Engine::AudioSource& a, float v, float time, bool unscaled, TweenType type) {
    return Make<TweenCaseAudioSourceVolume>(time, unscaled, type, a, v);
}
std::shared_ptr<TweenCase> WaitForEnd(Engine::SimpleAnimation& a, bool unscaled, TweenType type) {
    // As with the particle overload, kForever keeps the time from cutting the wait short.
    return Make<AnimationWaitTweenCase>(kForever, unscaled, type, a);
}

}  // namespace Orvane::TweenExtensions
