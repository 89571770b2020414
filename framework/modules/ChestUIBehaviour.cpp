/*
 * Shows one chest and reports presses on it, but decides nothing about prizes. A press goes to
 * ChestRoomController::OnChestClick, which calls back into ShowMainPrize or ShowCoins with the
 * result. Both go through Open, and the chest then stays spent until the room resets it for the
 * next round.
 */
#include "framework/modules/ChestUIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/ChestRoomController.h"

namespace Orvane {

void ChestUIBehaviour::Reflect(Engine::TypeBuilder<ChestUIBehaviour>& t) {
    t.Field("button", &ChestUIBehaviour::button)
        .Field("chestImageObject", &ChestUIBehaviour::chestImageObject)
        .Field("itemRewardPanel", &ChestUIBehaviour::itemRewardPanel)
        .Field("itemRewardImage", &ChestUIBehaviour::itemRewardImage)
        .Field("coinsRewardPanel", &ChestUIBehaviour::coinsRewardPanel)
        .Field("coinsRewardText", &ChestUIBehaviour::coinsRewardText);
}

void ChestUIBehaviour::Awake() {
    if (Engine::Button* b = button.get()) b->onClick.Add(this, &ChestUIBehaviour::OnClick);
}

void ChestUIBehaviour::OnDestroy() {
    if (Engine::Button* b = button.get()) b->onClick.RemoveAll(this);
}

void ChestUIBehaviour::OnClick() { ChestRoomController::OnChestClick(*this); }

void ChestUIBehaviour::Reset() {
    // Undoes Open. Both panels are hidden because either one may be left showing from the last
    // round.
    opened = false;
    if (Engine::Button* b = button.get()) b->SetInteractable(true);
    if (Engine::GameObject* chest = chestImageObject.get()) chest->SetActive(true);
    if (Engine::GameObject* panel = itemRewardPanel.get()) panel->SetActive(false);
    if (Engine::GameObject* panel = coinsRewardPanel.get()) panel->SetActive(false);
}

void ChestUIBehaviour::Open() {
    // The room ignores a chest with this flag set, so the rule holds even when no button is
    // assigned.
    opened = true;
    if (Engine::Button* b = button.get()) b->SetInteractable(false);
    if (Engine::GameObject* chest = chestImageObject.get()) chest->SetActive(false);
}

void ChestUIBehaviour::ShowMainPrize(std::shared_ptr<Engine::Sprite> prize) {
    Open();
    if (Engine::Image* image = itemRewardImage.get()) image->SetSprite(std::move(prize));
    if (Engine::GameObject* panel = itemRewardPanel.get()) panel->SetActive(true);
}

void ChestUIBehaviour::ShowCoins(int amount) {
    Open();
    // The text is filled in before its panel appears, so an old amount does not show.
    if (Engine::Text* text = coinsRewardText.get()) text->SetText(std::to_string(amount));
    if (Engine::GameObject* panel = coinsRewardPanel.get()) panel->SetActive(true);
}

}  // namespace Orvane
