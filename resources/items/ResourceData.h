#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRef.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One row of the item database: what an item kind sells for, looks like and how many of it
// are made up front.
struct ResourceData {
    ResourceType type = ResourceType::None;
    int price = 0;                      // sale price of one item, money units
    Engine::TemplateRef templ;          // "template": the item object, carrying a ResourceBehavior of `type`
    int poolSize = 0;                   // items made when the pools are built, >= 0
    std::shared_ptr<Engine::Sprite> icon;
    std::shared_ptr<Engine::Sprite> minimalisticIcon;
    Engine::Color minimalisticIconColor{1, 1, 1, 1};

    ResourceType Type() const { return type; }
    int Price() const { return price; }
    const Engine::TemplateRef& Template() const { return templ; }
    int PoolSize() const { return poolSize; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<Engine::Sprite>& MinimalisticIcon() const { return minimalisticIcon; }
    const Engine::Color& MinimalisticIconColor() const { return minimalisticIconColor; }

    static void Reflect(Engine::TypeBuilder<ResourceData>& t);
};

}  // namespace Orvane::Kelporia
