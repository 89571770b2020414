#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Orvane::Kelporia {

class StoreProduct;

// One cell of the store: the skin's picture, locked or not, outlined when it is the selected one.
// Clicking an unlocked cell selects its skin.
class StoreItemUI : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "StoreItemUI"; }

    Engine::Color outlineColorNeutral = Engine::Color::White();
    Engine::Color outlineColorSelected = Engine::Color::White();
    Engine::Color backColorNeutral = Engine::Color::White();
    Engine::Color backColorSelected = Engine::Color::White();
    Engine::Color backShadowColorNeutral = Engine::Color::White();   // kept in the data; not applied
    Engine::Color backShadowColorSelected = Engine::Color::White();  // kept in the data; not applied
    Engine::Handle<Engine::Image> productImage;
    Engine::Handle<Engine::Image> outlineImage;
    Engine::Handle<Engine::Image> backImage;

    StoreProduct* ProductRef() const { return productRef; }
    bool IsHighlighted() const { return highlighted; }

    void Awake() override;

    void Init(StoreProduct* product, bool isSelected, bool isUnlocked);
    void UpdateItem(bool isSelected, bool isUnlocked);
    void SetHighlightState(bool selected);
    void OnClick();

    static void Reflect(Engine::TypeBuilder<StoreItemUI>& t);

private:
    StoreProduct* productRef = nullptr;  // owned by the store's database
    bool highlighted = false;
};

}  // namespace Orvane::Kelporia
