#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/pool/ObjectTemplate.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class NavigationArrowCase;

// The navigation arrows in use and their pool.
class NavigationArrowController {
public:
    static constexpr const char* POOL_NAME = "Navigation Arrow";

    ObjectTemplate arrowPrefab;  // its first child is the arrow's graphics

    // Makes the pool and a new empty list of arrows.
    void Initialise();
    // One frame: every arrow follows its parent; arrows that reached their target leave the list.
    void Update();

    // An arrow from `parent` (the player) to `target`; null when the arrow cannot be made.
    static std::shared_ptr<NavigationArrowCase> RegisterArrow(Engine::Transform* parent, const Engine::Vector3& target);
    static const std::vector<std::shared_ptr<NavigationArrowCase>>& ActiveArrows() { return activeArrows; }
    static int ActiveArrowsCount() { return activeArrowsCount; }
    static void Reset();

    static void Reflect(Engine::TypeBuilder<NavigationArrowController>& t);

    static Pool* ArrowPool() { return arrowPool.get(); }

private:
    static inline std::vector<std::shared_ptr<NavigationArrowCase>> activeArrows;
    static inline int activeArrowsCount = 0;
    static inline std::shared_ptr<Pool> arrowPool;
};

}  // namespace Orvane::Kelporia
