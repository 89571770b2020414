/*
 * Turns a press on a tab into a rebuild of the store and colours the tab by whether it is current.
 * Awake hooks the button on the same object, OnClick passes the tab's product type to UIStore, and
 * UIStore::InitStoreUI calls SetActiveState on its listed tabs once the new pages are built.
 */
#include "progression/store/StoreTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIController.h"
#include "progression/store/UIStore.h"

namespace Orvane::Kelporia {

void StoreTab::Awake() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) button->onClick.Add(this, &StoreTab::OnClick);
}

void StoreTab::Start() {
    if (Engine::Text* text = tabText.get()) text->SetText(tabName);
}

void StoreTab::SetActiveState(bool active) {
    if (Engine::Image* image = frontPanelImage.get()) image->SetColor(active ? frontSelectedColor : frontNeutralColor);
    if (Engine::Image* image = shadow.get()) image->SetColor(active ? backSelectedColor : backNeutralColor);
}

void StoreTab::OnClick() {
    // UIStore ignores the press during a random draw or when this type is already shown.
    if (UIStore* store = UIController::GetPage<UIStore>()) store->OnTabPressed(type);
}

void StoreTab::Reflect(Engine::TypeBuilder<StoreTab>& t) {
    t.Field("type", &StoreTab::type)
        .Field("tabName", &StoreTab::tabName)
        .Field("frontSelectedColor", &StoreTab::frontSelectedColor)
        .Field("frontNeutralColor", &StoreTab::frontNeutralColor)
        .Field("backSelectedColor", &StoreTab::backSelectedColor)
        .Field("backNeutralColor", &StoreTab::backNeutralColor)
        .Field("frontPanelImage", &StoreTab::frontPanelImage)
        .Field("shadow", &StoreTab::shadow)
        .Field("tabText", &StoreTab::tabText);
}

}  // namespace Orvane::Kelporia
