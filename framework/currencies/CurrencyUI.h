#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

class Currency;

// One currency panel of the interface: icon, amount text, fading in and out.
class CurrencyUI final : public Engine::Behaviour {
public:
    static constexpr float PANEL_HEIGHT = 152;  // preferred height of a shown panel, canvas units

    const char* TypeName() const override { return "CurrencyUI"; }
    static void Reflect(Engine::TypeBuilder<CurrencyUI>& t);

    // Alpha 0, full height, the currency's icon and amount.
    void Initialise(Currency& currency);
    // Activates and fades in over 0.3 s.
    void Show();
    void ShowImmediately();
    // Fades out over 0.3 s, folds its height away over 0.3 s, then deactivates.
    void Hide();
    void Redraw();
    void SetAmount(int amount);
    // Bounces the counter, when it has a bounce effect.
    void Bounce();

    Engine::Text* GetText() const { return text.get(); }
    Engine::Image* Icon() const { return icon.get(); }
    bool IsVisible() const;
    Currency* GetCurrency() const { return currency; }

    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::LayoutElement> layoutElement;
    Engine::Handle<Engine::Component> bounce;  // a component that is an IBounceEffect, or none

    std::shared_ptr<TweenCase> fadeTweenCase;
    std::shared_ptr<TweenCase> disableTweenCase;

private:
    void KillFade();

    Currency* currency = nullptr;
};

}  // namespace Orvane
