#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "fishing/FishType.h"

namespace Orvane {
class TweenCase;
class TweenCaseFloat;
}

namespace Orvane::Kelporia::Fishing {

// One row of the fishing page: a kind's icon, the caught count over the requested count, and a
// check mark once the kind is complete.
class FishingRequirementsUIBehavior final : public Engine::Behaviour {
public:
    static constexpr float CHECKMARK_DELAY = 0.7f;  // seconds from the last fish to the check mark
    static constexpr float OUTLINE_SIZE = 3.0f;     // canvas units of the grown rim
    static constexpr float OUTLINE_TIME = 0.3f;     // seconds of its growth

    const char* TypeName() const override { return "FishingRequirementsUIBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingRequirementsUIBehavior>& t);

    Engine::Handle<Engine::Image> fishImage;
    Engine::Handle<Engine::Text> amountText;     // the caught count
    Engine::Handle<Engine::Text> maxAmountText;  // "/{0}" with the requested count
    Engine::Handle<Engine::Image> checkmarkImage;

    void Awake() override;

    void Show(Fishing::FishType type, std::shared_ptr<Engine::Sprite> fishIcon, int maxAmount);
    void ChangeAmount(int amount);
    void ShowCheckmark();

    int MaxAmount() const { return maxAmount; }
    int Amount() const { return amount; }
    Fishing::FishType FishType() const { return fishType; }
    Engine::Outline* FishImageOutline() const { return fishImageOutline.get(); }
    Engine::Outline* CheckmarkOutline() const { return checkmarkOutline.get(); }

private:
    void TakeGroup();
    // Grows the rim from nothing to `size` canvas units.
    static std::shared_ptr<TweenCaseFloat> DoOutlineSize(Engine::Outline& outline, float size, float time);
    // Shows a rim that grows in once its image has faded in.
    static void GrowOutline(const Engine::Handle<Engine::Outline>& outline);

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Outline> fishImageOutline;  // none when the icon has no rim
    Engine::Handle<Engine::Outline> checkmarkOutline;
    int maxAmount = 0;
    int amount = 0;
    Fishing::FishType fishType = Fishing::FishType::None;
    std::shared_ptr<TweenCase> amountTextCase;
    std::shared_ptr<TweenCase> checkmarkCase;
};

}  // namespace Orvane::Kelporia::Fishing
