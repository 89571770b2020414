/*
 * Bounces a body by tweening a progress value up to 1 and writing three curves, each raised to a
 * shared exponent, into its local scale. Bounce starts the tween and BounceTween records every
 * step, so a new Bounce can search the height curve for a matching point to start from. Completion
 * puts the progress back to 0 and the exponent to 1.
 */
#include "resources/money/MoneyUIScaler.h"

#include <cmath>

#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"

namespace Orvane::Kelporia {
namespace {

// A negative base has no real fractional power: it counts as 0 then.
float Power(float base, float exponent) {
    // std::pow gives NaN for a negative base with a fractional exponent, and that would end up in
    // the scale.
    if (base < 0 && exponent != std::floor(exponent)) base = 0;
    return std::pow(base, exponent);
}

}  // namespace

void MoneyUIScaler::Reflect(Engine::TypeBuilder<MoneyUIScaler>& t) {
    t.Field("bounceBody", &MoneyUIScaler::bounceBody)
        .Field("bounceDuration", &MoneyUIScaler::bounceDuration)
        .Field("bounceScaleX", &MoneyUIScaler::bounceScaleX)
        .Field("bounceScaleY", &MoneyUIScaler::bounceScaleY)
        .Field("bounceScaleZ", &MoneyUIScaler::bounceScaleZ);
}

void MoneyUIScaler::Bounce() {
    if (bounceCase && bounceCase->isRunning()) {
        bounceCase->Kill();
        // A larger exponent pushes the scale further from 1: at 1.05 a curve value of 1.2 becomes
        // about 1.211 and 0.8 about 0.791.
        bounceDepth += 0.05f;
    }
    const float t0 = GetStartBounceTime(0);
    Engine::Handle<MoneyUIScaler> self(this);
    bounceCase = Tween::DoFloat(t0, 1, bounceDuration, [self](float t) {
                     if (auto* s = self.get()) s->BounceTween(t);
                 })->OnComplete([self] {
        if (auto* s = self.get()) {
            s->bounceValue = 0;
            s->bounceDepth = 1;
        }
    });
}

void MoneyUIScaler::BounceTween(float t) {
    bounceValue = t;
    if (auto* body = bounceBody.get()) {
        const float d = bounceDepth;
        body->SetLocalScale({Power(bounceScaleX.Evaluate(t), d), Power(bounceScaleY.Evaluate(t), d),
                             Power(bounceScaleZ.Evaluate(t), d)});
    }
}

float MoneyUIScaler::GetStartBounceTime(int depth) const {
    const float target = bounceScaleY.Evaluate(bounceValue);
    for (int level = depth; level <= MAX_SEARCH_DEPTH; ++level) {
        // The steps for levels 0 to 3 are 0.01, 0.001, 0.0005 and about 0.00033. The small
        // addition below keeps a quotient that rounds to just under a whole number from losing its
        // last step.
        const float step = level == 0 ? 0.01f : 0.01f / (static_cast<float>(level) * 10.0f);
        const int steps = static_cast<int>(std::floor(1.0f / step + 0.0001f));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) * step;
            // Only the Y curve is compared, within 0.01. With the progress at rest on 0, the very
            // first sample matches and the bounce starts from 0.
            if (std::fabs(bounceScaleY.Evaluate(t) - target) < 0.01f) return t;
        }
    }
    return bounceValue;
}

}  // namespace Orvane::Kelporia
