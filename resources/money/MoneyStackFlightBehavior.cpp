/*
 * Fly turns a start and an end into a cubic curve with random bulges and a run time; Update moves
 * each bill along its curve and lands it, and Cancel drops flights early. Positions are written as
 * local ones, so a bill must already have its parent when it starts. Bills are held by handle, and
 * one that is gone simply drops out of the list.
 */
#include "resources/money/MoneyStackFlightBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/core/Bezier.h"
#include "resources/money/MoneyBehavior.h"

namespace Orvane::Kelporia {

using Engine::Random;
using Engine::Vector3;

void MoneyStackFlightBehavior::Fly(Engine::Transform& item, const Vector3& start, const Vector3& end) {
    FlightCase c;
    c.item = &item;
    c.startPosition = start;
    c.endPosition = end;
    // Separate variables fix the order of the random draws; as constructor arguments their order
    // would be unspecified.
    const float k1x = Random::Range(-2.0f, 2.0f), k1y = Random::Range(2.0f, 4.0f), k1z = Random::Range(-2.0f, 2.0f);
    c.key1 = start + Vector3(k1x, k1y, k1z);
    const float k2x = Random::Range(-2.0f, 2.0f), k2y = Random::Range(4.0f, 6.0f), k2z = Random::Range(-2.0f, 2.0f);
    c.key2 = end + Vector3(k2x, k2y, k2z);
    const float ex = Random::Range(0.0f, 360.0f), ey = Random::Range(0.0f, 360.0f), ez = Random::Range(0.0f, 360.0f);
    c.startEulerAngles = {ex, ey, ez};
    // A chord of 5 m takes 0.5 s. The curve itself is longer, so the bill really moves faster than
    // FLY_SPEED.
    c.duration = glm::length(start - end) / FLY_SPEED;
    c.time = 0;
    cases.push_back(c);
}

void MoneyStackFlightBehavior::Cancel(const Engine::Transform& item) {
    // All flights of the bill go, and dead handles with them; the bill stays where it is.
    std::erase_if(cases, [&](const FlightCase& c) { return c.item.get() == &item || !c.item; });
}

void MoneyStackFlightBehavior::Update() {
    const float dt = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < cases.size();) {
        FlightCase& c = cases[i];
        Engine::Transform* item = c.item.get();
        if (!item) {
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        c.time += dt;
        if (c.time > c.duration) {
            // The last step usually overshoots the duration, so the bill is put exactly on its end
            // instead of being evaluated past it.
            item->SetLocalPosition(c.endPosition);
            item->SetLocalEulerAngles(Vector3(0));
            if (auto* bill = item->gameObject().GetComponent<MoneyBehavior>()) bill->Shmiak();
            // The next flight moves into index i, so i must not advance; c no longer refers to
            // this flight after the erase.
            cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float t = c.time / c.duration;
        item->SetLocalPosition(Bezier::EvaluateCubic(c.startPosition, c.key1, c.key2, c.endPosition, t));
        item->SetLocalEulerAngles(c.startEulerAngles + (Vector3(0) - c.startEulerAngles) * std::clamp(t, 0.0f, 1.0f));
        ++i;
    }
}

}  // namespace Orvane::Kelporia
