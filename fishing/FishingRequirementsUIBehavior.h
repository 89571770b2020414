#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishType.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia::Fishing {

// One row of the fishing page: a kind's icon, the caught count over the requested count, and a
// check mark once the kind is complete.
class FishingRequirementsUIBehavior final : public Engine::Behaviour {
public:
    static constexpr float CHECKMARK_DELAY = 0.7f;  // seconds from the last fish to the check mark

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

private:
    void TakeGroup();

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    int maxAmount = 0;
    int amount = 0;
    Fishing::FishType fishType = Fishing::FishType::None;
    std::shared_ptr<TweenCase> amountTextCase;
    std::shared_ptr<TweenCase> checkmarkCase;
};

}  // namespace Orvane::Kelporia::Fishing
