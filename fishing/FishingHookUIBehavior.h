#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia::Fishing {

// The fishing page's hooks counter: the number of hooks left, with a red hook dropping away
// whenever one is spent.
class FishingHookUIBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FishingHookUIBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingHookUIBehavior>& t);

    Engine::Handle<Engine::Image> hookImage;
    Engine::AnimationCurve scaleCurve;  // the icon's bump over 0..1
    Engine::Handle<Engine::Text> hooksAmountText;
    Engine::Handle<Engine::Image> redHookImage;

    void Awake() override;

    void Show(int hooksAmount);
    void ChangeAmount(int hooksAmount);
    void ChangeAmountNoAnimation(int hooksAmount);

    int ShownAmount() const { return shownAmount; }

private:
    void TakeGroup();

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    int shownAmount = 0;
    std::shared_ptr<TweenCase> textCase;
};

}  // namespace Orvane::Kelporia::Fishing
