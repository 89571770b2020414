#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

enum class StoreProductType : std::int32_t { PlayerSkin = 0 };
enum class StorePageName : std::int32_t { Page1 = 0, Page2 = 1, Page3 = 2 };
// Dummy entries are placeholders: left out of counts, draws and the closed skins of the page.
enum class BehaviourType : std::int32_t { Default = 0, Dummy = 1 };

// One entry of the store's catalogue.
class StoreProduct : public Engine::DataAsset {
public:
    int id = 0;  // unique in the catalogue; stored in the save
    std::string productName;
    StorePageName page = StorePageName::Page1;
    StoreProductType type = StoreProductType::PlayerSkin;
    BehaviourType behaviourType = BehaviourType::Default;
    bool isDefault = false;  // unlocked (and selected) when the save holds no unlocked entry

    int ID() const { return id; }
    const std::string& ProductName() const { return productName; }
    StorePageName Page() const { return page; }
    StoreProductType Type() const { return type; }
    void SetType(StoreProductType value) { type = value; }
    BehaviourType GetBehaviourType() const { return behaviourType; }
    void SetBehaviourType(BehaviourType value) { behaviourType = value; }
    bool IsDefault() const { return isDefault; }
    bool IsDummy() const { return behaviourType == BehaviourType::Dummy; }

    virtual void Init() {}
    virtual bool IsAvailable() const { return true; }
    virtual bool IsUnlocked() const { return false; }
    virtual bool CanBeUnlocked() const { return false; }
    virtual void Unlock() {}

    static void Reflect(Engine::TypeBuilder<StoreProduct>& t);
};

}  // namespace Orvane::Kelporia
