#pragma once
#include <cstdint>

namespace Orvane {

// The easing curves, by number. Single precision throughout, so that values match the curves
// the game's animations were tuned with.
class Ease {
public:
    enum class Type : std::int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,  // the quadratic in-out curve
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,  // the elastic in-out curve
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };

    // Progress in [0, 1] to eased progress (back and elastic curves leave [0, 1] on the way).
    using EaseFunction = float (*)(float);

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // The same function for one type every time; any number outside 0-30 gives linear.
    static EaseFunction GetFunction(Type ease);
    // The same values as GetFunction(ease)(p).
    static float Interpolate(float p, Type ease);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

}  // namespace Orvane
