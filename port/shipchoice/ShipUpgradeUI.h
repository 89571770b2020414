#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPage.h"
#include "port/shipchoice/ShipChoiceUI.h"
#include "port/upgrades/ShipUpgrade.h"

namespace Orvane::Kelporia {

// The ship-part window: the three choices of the stage on sale as cards, the first one
// selected and previewed, and a badge when the stage brings a new fish kind. The ship-part
// manager opens and hides it directly; the page system only creates it.
class ShipUpgradeUI : public UIPage {
public:
    static constexpr int CARDS_COUNT = 3;
    static constexpr float CARD_INTERVAL = 0.1f;  // seconds between two cards coming or going
    static constexpr float PANEL_TIME = 0.3f;     // seconds of the new-fish badge's pop
    static constexpr float HIDE_TAIL = 0.4f;      // seconds from the last card's hide to the canvas off

    const char* TypeName() const override { return "ShipUpgradeUI"; }
    static void Reflect(Engine::TypeBuilder<ShipUpgradeUI>& t);

    Engine::Handle<Engine::RectTransform> newFishPanel;
    Engine::Handle<Engine::Image> newFishImage;
    std::vector<Engine::Handle<ShipChoiceUI>> choicesUI;  // three cards, in order
    ShipChoiceUI::SimpleShipPartDataCallback OnMadeChoice;
    ShipChoiceUI::SimpleShipPartDataCallback OnTriedChoice;

    void Awake() override;

    void Init() override {}
    void Show() override;
    void Hide() override;

    // Shows the choices of the upgrade's current stage.
    void Open(ShipUpgrade& upgrade, bool newFish);

    void OnChosen(const ShipPartData& data);
    void OnTry(const ShipPartData& data);

    ShipStage* Stage() const { return stage; }
    void SetStage(ShipStage* value) { stage = value; }
    bool NewFish() const { return newFish; }
    // Whether card i stands for a choice of the stage on show.
    bool HasChoice(int index) const;
    ShipChoiceUI* Card(int index) const;

private:
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    void StopRunning();

    ShipStage* stage = nullptr;  // owned by the upgrade
    bool newFish = false;
    Engine::RoutineHandle running;  // the show or hide under way
};

}  // namespace Orvane::Kelporia
