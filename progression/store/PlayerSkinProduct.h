#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRef.h"
#include "progression/store/BoostType.h"
#include "progression/store/StoreProduct.h"

namespace Orvane::Kelporia {

// A character skin, with the boost it grants while selected.
class PlayerSkinProduct : public StoreProduct {
public:
    PlayerSkinProduct();

    std::shared_ptr<Engine::Sprite> unlockedIcon;
    std::shared_ptr<Engine::Sprite> lockedIcon;
    Kelporia::BoostType boostType = Kelporia::BoostType::None;
    float boostValue = 0;  // the size of the boost
    std::string description;
    Engine::TemplateRef model;  // the character model of the player and the preview

    const std::shared_ptr<Engine::Sprite>& UnlockedIcon() const { return unlockedIcon; }
    const std::shared_ptr<Engine::Sprite>& LockedIcon() const { return lockedIcon; }
    Kelporia::BoostType BoostType() const { return boostType; }
    float BoostValue() const { return boostValue; }
    const std::string& Description() const { return description; }
    const Engine::TemplateRef& Model() const { return model; }

    bool IsUnlocked() const override;
    bool CanBeUnlocked() const override { return true; }

    static void Reflect(Engine::TypeBuilder<PlayerSkinProduct>& t);
};

}  // namespace Orvane::Kelporia
