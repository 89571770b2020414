#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/currencies/FloatingCloudCase.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// The interface effect that sprays a handful of currency icons from a point, lets them drift
// apart and flies them into a target (the money panel), with an optional floating text. Part
// of the interface controller; all its times are unscaled.
class CurrencyCloud {
public:
    std::vector<FloatingCloudCase> floatingCloudCases;
    Engine::Handle<Engine::Text> floatingText;

    static void Reflect(Engine::TypeBuilder<CurrencyCloud>& t);

    // Registers every case under its name's hash with a pool of its icon.
    void Initialise();

    static int StringToHash(std::string_view name);
    // `onCurrencyHittedTarget` is called once: at the first icon's arrival, or at once when the
    // spray shows nothing (an unregistered hash, no icons), or when a later spray of the same
    // cloud takes its icons back before any arrived.
    static void SpawnCurrency(int hash, Engine::RectTransform& start, Engine::RectTransform& target,
                              int elementsAmount, const std::string& text, SimpleCallback onCurrencyHittedTarget);
    static void FloatingText(const std::string& text, Engine::RectTransform& target, const Engine::Vector3& position,
                             int fontSize);

    static CurrencyCloud* Instance() { return currencyCloud; }
    // Forgets the registered clouds (a new interface controller registers its own).
    static void Reset();

private:
    void ShowText(const std::string& text, Engine::RectTransform& target, const Engine::Vector3& position,
                  float fadeTime, int fontSize);

    std::shared_ptr<TweenCase> textScaleCase, textFadeCase, textMoveCase;

    static inline CurrencyCloud* currencyCloud = nullptr;
    static inline std::unordered_map<int, FloatingCloudCase*> floatingCloudCasesLink;
};

}  // namespace Orvane
