#pragma once
#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One option of a multi-choice stage: the picture on its card.
struct MultiUpgradeData {
    std::shared_ptr<Engine::Sprite> preview;

    virtual ~MultiUpgradeData() = default;
    const std::shared_ptr<Engine::Sprite>& Preview() const { return preview; }

    static void Reflect(Engine::TypeBuilder<MultiUpgradeData>& t);
};

}  // namespace Orvane::Kelporia
