#pragma once
#include "engine/scene/TypeBuilder.h"
#include "framework/core/DuoFloat.h"

namespace Orvane::Kelporia {

// When a coffee point shows and hides, and how long its speed-up lasts. Times in seconds.
struct CoffePointSettings {
    float effectDuration = 30.0f;  ///< the speed-up, > 0
    DuoFloat initialCoffePointSpawnDelay{10.0f, 20.0f};
    DuoFloat availableDuration{-1.0f, -1.0f};  ///< a first value of -1 keeps the point shown
    DuoFloat hiddenDuration{30.0f, 60.0f};
    DuoFloat delayAfterUsage{30.0f, 60.0f};

    static void Reflect(Engine::TypeBuilder<CoffePointSettings>& t) {
        t.Field("effectDuration", &CoffePointSettings::effectDuration)
            .Field("initialCoffePointSpawnDelay", &CoffePointSettings::initialCoffePointSpawnDelay)
            .Field("availableDuration", &CoffePointSettings::availableDuration)
            .Field("hiddenDuration", &CoffePointSettings::hiddenDuration)
            .Field("delayAfterUsage", &CoffePointSettings::delayAfterUsage);
    }
};

}  // namespace Orvane::Kelporia
