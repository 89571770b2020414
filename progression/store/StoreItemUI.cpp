/*
 * Draws one store cell and turns a click on it into a selection. Init binds the product and draws
 * it; UpdateItem and SetHighlightState redraw it later with the state the caller passes in. The
 * cell does not listen for selection changes, so its owner has to refresh it. The product is held
 * by raw pointer and must outlive its use here.
 */
#include "progression/store/StoreItemUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"

namespace Orvane::Kelporia {

void StoreItemUI::Awake() {
    if (auto* button = gameObject().GetComponent<Engine::Button>()) button->onClick.Add(this, &StoreItemUI::OnClick);
}

void StoreItemUI::Init(StoreProduct* product, bool isSelected, bool isUnlocked) {
    productRef = product;
    UpdateItem(isSelected, isUnlocked);
}

void StoreItemUI::UpdateItem(bool isSelected, bool isUnlocked) {
    // Reached when a cell is updated before Init, or was given a null product.
    if (!productRef) {
        Engine::Debug::LogError("Store Items is not initialized.");
        return;
    }
    SetHighlightState(isSelected);
    if (Engine::Image* image = productImage.get()) {
        // Resets any tint, so the icon shows in its own colours.
        image->SetColor(Engine::Color::White());
        // A placeholder entry has no pictures of its own: its cell stays blank.
        auto* skin = dynamic_cast<PlayerSkinProduct*>(productRef);
        image->SetSprite(skin ? (isUnlocked ? skin->UnlockedIcon() : skin->LockedIcon()) : nullptr);
    }
}

// Changes only the colours and the flag, so a selection can move between cells without setting
// their pictures again.
void StoreItemUI::SetHighlightState(bool selected) {
    highlighted = selected;
    if (Engine::Image* image = outlineImage.get()) image->SetColor(selected ? outlineColorSelected : outlineColorNeutral);
    if (Engine::Image* image = backImage.get()) image->SetColor(selected ? backColorSelected : backColorNeutral);
}

// A click on a locked cell does nothing. Clicking the selected one changes nothing either, as
// TryToSelectProduct refuses it. The highlight is not touched here.
void StoreItemUI::OnClick() {
    if (productRef && StoreController::IsProductUnlocked(*productRef)) StoreController::TryToSelectProduct(productRef->id);
}

void StoreItemUI::Reflect(Engine::TypeBuilder<StoreItemUI>& t) {
    t.Field("outlineColorNeutral", &StoreItemUI::outlineColorNeutral)
        .Field("outlineColorSelected", &StoreItemUI::outlineColorSelected)
        .Field("backColorNeutral", &StoreItemUI::backColorNeutral)
        .Field("backColorSelected", &StoreItemUI::backColorSelected)
        .Field("backShadowColorNeutral", &StoreItemUI::backShadowColorNeutral)
        .Field("backShadowColorSelected", &StoreItemUI::backShadowColorSelected)
        .Field("productImage", &StoreItemUI::productImage)
        .Field("outlineImage", &StoreItemUI::outlineImage)
        .Field("backImage", &StoreItemUI::backImage);
}

}  // namespace Orvane::Kelporia
