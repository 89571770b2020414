/*
 * Drives the widgets of one level cell and turns a press into two page changes. InitGridItem is
 * empty here, so the index a grid row passes has no effect and the number must come through
 * SetLevelNumber. The setters skip widgets whose handles are empty.
 */
#include "progression/map/LevelCellBehavior.h"

#include <string>

#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "progression/map/UILevelSelector.h"

namespace Orvane::Kelporia {

void LevelCellBehavior::Reflect(Engine::TypeBuilder<LevelCellBehavior>& t) {
    t.Field("levelNumber", &LevelCellBehavior::levelNumber)
        .Field("currentLevelIndicator", &LevelCellBehavior::currentLevelIndicator)
        .Field("lockImage", &LevelCellBehavior::lockImage)
        .Field("button", &LevelCellBehavior::button);
}

void LevelCellBehavior::Awake() {
    // GetRectTransform returns this cached handle, so it has nothing to give before Awake.
    rectTransform = &Engine::RectTransform::Of(gameObject());
    if (Engine::Button* b = button.get()) b->onClick.Add(this, &LevelCellBehavior::OnClick);
}

void LevelCellBehavior::SetLevelNumber(int value) {
    levelId = value;
    if (Engine::Text* text = levelNumber.get()) text->SetText(std::to_string(value + 1));
}

void LevelCellBehavior::SetIsSelected(bool value) {
    if (Engine::GameObject* indicator = currentLevelIndicator.get()) indicator->SetActive(value);
}

void LevelCellBehavior::SetIsOpened(bool value) {
    if (Engine::Image* lock = lockImage.get()) lock->gameObject().SetActive(!value);
    if (Engine::Text* text = levelNumber.get()) text->SetEnabled(value);
    if (Engine::Button* b = button.get()) b->SetEnabled(value);
}

void LevelCellBehavior::OnClick() {
    UIController::HidePage<UILevelSelector>();
    // The lambda captures nothing, so it doesn't depend on this cell still existing after 0.4 s.
    // It looks up the game page when it runs, not when the cell is pressed.
    Tween::DelayedCall(GAME_PAGE_HIDE_DELAY, [] {
        if (UIController::GamePage()) UIController::HidePage(UIController::GamePageType());
    });
}

}  // namespace Orvane::Kelporia
