/*
 * Copies one map entry into the tile's widgets and picks which parts show. Awake connects the two
 * buttons, and Init can be called again with other data because it sets each connected widget
 * afresh. Each handle is tested first, so a tile may leave out widgets.
 */
#include "progression/map/UIMapLevelTile.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace Orvane::Kelporia {

void UIMapLevelTile::Reflect(Engine::TypeBuilder<UIMapLevelTile>& t) {
    t.Field("levelIcon", &UIMapLevelTile::levelIcon)
        .Field("levelNameText", &UIMapLevelTile::levelNameText)
        .Field("enterButton", &UIMapLevelTile::enterButton)
        .Field("rewardButton", &UIMapLevelTile::rewardButton)
        .Field("completeFillImage", &UIMapLevelTile::completeFillImage)
        .Field("completePercentageText", &UIMapLevelTile::completePercentageText)
        .Field("lockedPart", &UIMapLevelTile::lockedPart)
        .Field("unlockedPart", &UIMapLevelTile::unlockedPart);
}

void UIMapLevelTile::Awake() {
    if (Engine::Button* b = enterButton.get()) b->onClick.Add(this, &UIMapLevelTile::EnterButton);
    if (Engine::Button* b = rewardButton.get()) b->onClick.Add(this, &UIMapLevelTile::GetRewardButton);
}

// The share is not clamped, so 1.2 gives "120%".
std::string UIMapLevelTile::PercentageText(float completePercentage) {
    // Six significant digits keep 0.123 as "12.3%" rather than the float's 12.2999992.
    return fmt::format("{:.6g}%", completePercentage * 100.0f);
}

void UIMapLevelTile::Init(const MapDataDummy& mapData) {
    if (Engine::Image* icon = levelIcon.get()) icon->SetSprite(mapData.levelIcon);
    if (Engine::Text* name = levelNameText.get()) name->SetText(mapData.levelName);
    // The bar takes the raw share while the text takes a percentage: 0.25 fills a quarter and
    // reads "25%".
    if (Engine::Image* fill = completeFillImage.get()) fill->SetFillAmount(mapData.completePercentage);
    if (Engine::Text* percentage = completePercentageText.get())
        percentage->SetText(PercentageText(mapData.completePercentage));
    // The two parts get opposite states, so exactly one of them is switched on when both are
    // connected.
    if (Engine::GameObject* locked = lockedPart.get()) locked->SetActive(!mapData.isUnlocked);
    if (Engine::GameObject* unlocked = unlockedPart.get()) unlocked->SetActive(mapData.isUnlocked);
    // Switches the button's whole object, not just its response to clicks. It shows only on an
    // unlocked tile that is not the current level; a locked tile hides it whatever isCurrentLevel
    // says.
    if (Engine::Button* enter = enterButton.get())
        enter->gameObject().SetActive(mapData.isUnlocked && !mapData.isCurrentLevel);
}

void UIMapLevelTile::GetRewardButton() { Engine::Debug::Log("Get reward button"); }

void UIMapLevelTile::EnterButton() { Engine::Debug::Log("Enter level button"); }

}  // namespace Orvane::Kelporia
