#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

enum class XPBonusItemType : std::int32_t {
    Defaut = 0,
    Skin = 1,
};

// One cell of the level-up panel.
struct UnlockedXPItemData {
    std::shared_ptr<Engine::Sprite> icon;
    std::string description;
    XPBonusItemType type = XPBonusItemType::Defaut;
    bool highlight = false;  // the cell gets a rotating shine

    bool IsSkin() const { return type == XPBonusItemType::Skin; }

    static void Reflect(Engine::TypeBuilder<UnlockedXPItemData>& t);
};

}  // namespace Orvane::Kelporia
