#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/FishCounts.h"
#include "framework/ui/UIPage.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia::Fishing {

class FishesDatabase;
class FishingHookUIBehavior;
class FishingRequirementsUIBehavior;

// The page shown while the player fishes: a row per requested kind, the hooks left, and a
// close button that ends the mode.
class UIFishing final : public UIPage {
public:
    static constexpr float LATER_ROWS_DELAY = 0.2f;  // seconds before the rows after the first appear
    static constexpr float FADE_TIME = 0.3f;

    const char* TypeName() const override { return "UIFishing"; }
    static void Reflect(Engine::TypeBuilder<UIFishing>& t);

    Engine::Event<> onFishingUIClosed;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::GameObject> closeButton;  // shown once the fishing tutorial is over
    std::shared_ptr<FishesDatabase> database;
    std::vector<Engine::Handle<FishingRequirementsUIBehavior>> fishRequirements;  // in layout order
    Engine::Handle<FishingHookUIBehavior> hooksPanel;

    void Awake() override;

    void Init() override {}
    void Show() override;
    void Hide() override;

    // `tutor` is set once the fishing tutorial is finished.
    void Open(const FishCounts& requirement, int hooksAmount, bool tutor);
    void UpdateRequrements(const FishCounts& requirementsLeft);
    void UpdateHooks(int hooksAmount, bool animate);
    // The close button.
    void Close() { onFishingUIClosed.Invoke(); }

    // The rows in use for the open request, in display order.
    const std::vector<Engine::Handle<FishingRequirementsUIBehavior>>& Info() const { return info; }

private:
    std::shared_ptr<TweenCase> faceCase;
    std::vector<Engine::Handle<FishingRequirementsUIBehavior>> info;
};

}  // namespace Orvane::Kelporia::Fishing
