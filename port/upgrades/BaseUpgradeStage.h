#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "framework/currencies/Currency.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One stage of an upgrade: what reaching it costs and grants, and how its zone shows it.
struct BaseUpgradeStage {
    int price = 0;  // money asked for reaching this stage
    Currency::Type currencyType = Currency::Type::Money;
    int xpAmount = 0;  // experience granted on reaching this stage
    std::shared_ptr<Engine::Sprite> previewSprite;
    bool isPremium = false;  // offered for a rewarded video instead of money
    std::shared_ptr<Engine::Sprite> premiumPreviewSprite;

    virtual ~BaseUpgradeStage() = default;

    int Price() const { return price; }
    Currency::Type CurrencyType() const { return currencyType; }
    int XPAmount() const { return xpAmount; }
    const std::shared_ptr<Engine::Sprite>& PreviewSprite() const { return previewSprite; }
    bool IsPremium() const { return isPremium; }
    const std::shared_ptr<Engine::Sprite>& PremiumPreviewSprite() const { return premiumPreviewSprite; }

    static void Reflect(Engine::TypeBuilder<BaseUpgradeStage>& t);
};

}  // namespace Orvane::Kelporia
