#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/store/StoreProduct.h"

namespace Orvane::Kelporia {

// A tab of the store window, one per product type.
class StoreTab : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "StoreTab"; }

    StoreProductType type = StoreProductType::PlayerSkin;
    std::string tabName;
    Engine::Color frontSelectedColor = Engine::Color::White();
    Engine::Color frontNeutralColor = Engine::Color::White();
    Engine::Color backSelectedColor = Engine::Color::White();
    Engine::Color backNeutralColor = Engine::Color::White();
    Engine::Handle<Engine::Image> frontPanelImage;
    Engine::Handle<Engine::Image> shadow;  // the tab's shadow, drawn as an image behind it
    Engine::Handle<Engine::Text> tabText;

    void Awake() override;
    void Start() override;

    void SetActiveState(bool active);
    void OnClick();

    static void Reflect(Engine::TypeBuilder<StoreTab>& t);
};

}  // namespace Orvane::Kelporia
