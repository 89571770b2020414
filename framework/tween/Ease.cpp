/*
 * Maps linear progress to eased progress with one small pure function for each curve. GetFunction
 * picks the function from a table indexed by the number of Ease::Type, and Interpolate calls what
 * it returns. The functions do not clamp their input: callers keep it in [0, 1], as
 * TweenCase::NextState does with its state. Each In-Out curve joins two halves at 0.5, where both
 * give 0.5.
 */
#include "framework/tween/Ease.h"

#include <cmath>

namespace Orvane {
namespace {

constexpr float kPi = Ease::PI;
constexpr float kHalfPi = Ease::HALF_PI;
// Six and a half half-waves: sin(13 * pi / 2) is 1, so ElasticIn ends exactly at its target when p
// is 1.
constexpr float kElastic = 13.0f * Ease::HALF_PI;  // 20.420353

float Pow2(float x) { return std::pow(2.0f, x); }

float Linear(float p) { return p; }

float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2.0f)); }
float QuadInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    return (-2.0f * p * p) + (4.0f * p) - 1.0f;
}

float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float SineIn(float p) { return std::sin((p - 1.0f) * kHalfPi) + 1.0f; }
float SineOut(float p) { return std::sin(p * kHalfPi); }
float SineInOut(float p) { return 0.5f * (1.0f - std::cos(p * kPi)); }

// Progress above 1 would put a negative number under the root and give NaN, so the input range
// matters here.
float CircIn(float p) { return 1.0f - std::sqrt(1.0f - (p * p)); }
float CircOut(float p) { return std::sqrt((2.0f - p) * p); }
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

// The power alone never reaches 0: at p = 0 it gives 2^-10, about 0.001, and the tween would start
// with a small jump. ExpoOut has the same gap at p = 1.
float ExpoIn(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
float ExpoOut(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2((20.0f * p) - 10.0f);
    return -0.5f * Pow2((-20.0f * p) + 10.0f) + 1.0f;
}

float ElasticIn(float p) { return std::sin(kElastic * p) * Pow2(10.0f * (p - 1.0f)); }
float ElasticOut(float p) { return std::sin(-kElastic * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f; }
float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(kElastic * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f * (std::sin(-kElastic * ((2.0f * p - 1.0f) + 1.0f)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

// The sine term pulls the curve below 0 first: at p = 0.5 it is 0.125 - 0.5 = -0.375. BackOut
// mirrors this and reaches 1.375.
float BackIn(float p) { return p * p * p - p * std::sin(p * kPi); }
float BackOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * std::sin(f * kPi));
}
float BackInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * kPi));
    }
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * kPi))) + 0.5f;
}

// Four parabolas that meet at 1, the moments of impact. At p = 4/11 the first gives 121 * (16/121)
// / 16 = 1 and the second 1.2 - 3.6 + 3.4 = 1. Changing one coefficient opens a jump at a border.
float BounceOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f) return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float BounceIn(float p) { return 1.0f - BounceOut(1.0f - p); }
float BounceInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceIn(p * 2.0f);
    return 0.5f * BounceOut(p * 2.0f - 1.0f) + 0.5f;
}

// The position is the number in Ease::Type, so a new curve goes to the same place in both. The
// assertion below checks the count, not the order.
constexpr Ease::EaseFunction kFunctions[] = {
    Linear,    QuadIn,    QuadOut,    QuadInOut,  CubicIn,   CubicOut,   CubicInOut, QuartIn,
    QuartOut,  QuartInOut, QuintIn,   QuintOut,   QuintInOut, SineIn,    SineOut,    SineInOut,
    CircIn,    CircOut,   CircInOut,  ExpoIn,     ExpoOut,   ExpoInOut,  ElasticIn,  ElasticOut,
    ElasticInOut, BackIn, BackOut,    BackInOut,  BounceIn,  BounceOut,  BounceInOut,
};
constexpr int kCount = static_cast<int>(sizeof(kFunctions) / sizeof(kFunctions[0]));
static_assert(kCount == 31);

}  // namespace

Ease::EaseFunction Ease::GetFunction(Type ease) {
    // An enum can hold a number without a name, for example one read from data, so the range is
    // tested before indexing.
    const int i = static_cast<int>(ease);
    return (i >= 0 && i < kCount) ? kFunctions[i] : Linear;
}

float Ease::Interpolate(float p, Type ease) { return GetFunction(ease)(p); }

float Ease::BounceEaseIn(float p) { return BounceIn(p); }
float Ease::BounceEaseOut(float p) { return BounceOut(p); }
float Ease::BounceEaseInOut(float p) { return BounceInOut(p); }

}  // namespace Orvane
