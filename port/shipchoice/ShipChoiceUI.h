#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"
#include "port/upgrades/ShipPartData.h"

namespace Orvane::Kelporia {

// One card of the ship-part window: the picture and cargo of one choice. Tapping the card
// selects it (the ship previews it); its buttons take it, for free or after a rewarded video.
class ShipChoiceUI : public Engine::Behaviour {
public:
    using SimpleShipPartDataCallback = Engine::Event<const ShipPartData&>;

    static constexpr float HEIGHT = 650;           // anchored y of a resting card
    static constexpr float SELECTED_HEIGHT = 670;  // anchored y of the selected card
    static constexpr float HIDDEN_HEIGHT = 200;    // anchored y a card comes from and leaves to
    static constexpr float SHOW_TIME = 0.3f;       // seconds of the show and hide moves
    static constexpr float SELECT_TIME = 0.2f;     // seconds of the select and deselect moves
    static constexpr float OUTLINE_ALPHA = 0.6f;   // outline of the selected card

    const char* TypeName() const override { return "ShipChoiceUI"; }
    static void Reflect(Engine::TypeBuilder<ShipChoiceUI>& t);

    Engine::Handle<Engine::RectTransform> panel;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::CanvasGroup> infoCanvasGroup;  // the hint on a card that is not selected
    Engine::Handle<Engine::Image> previewImage;
    Engine::Handle<Engine::Text> fishText;
    // The card's buttons; a card without a video button leaves getButtonRV empty.
    Engine::Handle<Engine::Button> infoButton;
    Engine::Handle<Engine::Button> getButton;
    Engine::Handle<Engine::Button> getButtonRV;

    SimpleShipPartDataCallback OnChosen;
    SimpleShipPartDataCallback OnTry;

    // Finds the outline image on the card's own object and puts the card away.
    void Awake() override;

    void Init(const ShipPartData& data, const std::string& rvEventName);
    void Show(bool selected);
    void Hide();
    void Deselect();

    // Button handlers.
    void InfoButton();
    void GetButton();
    void GetButtonRV();

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }
    const ShipPartData* Data() const { return data; }
    const std::string& RvEventName() const { return rvEventName; }
    Engine::Image* SelectImage() const { return selectImage.get(); }

private:
    void KillSelectCases();
    static void Kill(std::shared_ptr<TweenCase>& tweenCase);
    std::shared_ptr<TweenCase> MovePanel(float y, float time);

    std::shared_ptr<TweenCase> moveCase;
    std::shared_ptr<TweenCase> fadeCase;
    std::shared_ptr<TweenCase> selectMoveCase;
    std::shared_ptr<TweenCase> selectFadeCase;
    std::shared_ptr<TweenCase> selectOutlineFade;
    Engine::Handle<Engine::Image> selectImage;
    std::string rvEventName;
    const ShipPartData* data = nullptr;  // a choice of the stage on show, owned by its upgrade
    bool isSelected = false;
    bool showRequested = false;  // Show has been called at least once
};

}  // namespace Orvane::Kelporia
