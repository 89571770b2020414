#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"
#include "progression/experience/UnlockedXPItemData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One cell of the level-up panel: what the level gives, faded in one after another, with a
// turning, pulsing shine behind highlighted ones.
class UnlockedXPItemBehUI final : public Engine::Behaviour {
public:
    static constexpr const char* NEW_SKIN_DESCRIPTION = "NEW SKIN";
    static constexpr float SHINE_DEGREES_PER_SECOND = 20.0f;
    static constexpr float SHOW_TIME = 0.5f;    // seconds
    static constexpr float SHINE_ALPHA = 0.2f;

    const char* TypeName() const override { return "UnlockedXPItemBehUI"; }
    static void Reflect(Engine::TypeBuilder<UnlockedXPItemBehUI>& t);

    void Update() override;

    // Fills the cell, hidden. A skin cell gives a random locked player skin at once; with none
    // left the cell deactivates itself and answers false.
    bool Init(const UnlockedXPItemData& itemData);
    // Fades the cell in (and a highlighted cell's shine).
    void Show();

    const UnlockedXPItemData& Data() const { return data; }
    float State() const { return state; }

    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Image> shineImage;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::CanvasGroup> panelCanvasGroup;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);

private:
    UnlockedXPItemData data;
    float state = 0;  // the shine's pulse phase, 0..1
    std::shared_ptr<::Orvane::TweenCase> fadeCase, shineCase;
};

}  // namespace Orvane::Kelporia
