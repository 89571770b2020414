#include "port/level/GameplayLayerBehavior.h"

#include "engine/scene/TypeBuilder.h"
#include <limits>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/level/LevelController.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia {

void GameplayLayerBehavior::InitMoneyData() {
    MoneyStackBehaviour* stack = moneyStack.get();
    if (!stack) {
        Engine::Debug::LogError("[Level]: '{}' has no money stack", gameObject().name());
        return;
    }
    stack->Init(moneyStackData);
    stack->Init(MoneyStackBehaviour::GetMoneyStackHash(gameObject().name(), LevelController::LevelNumber(), dockNumber, 1));
}

Engine::Vector3 GameplayLayerBehavior::GetClosestHoverboardPoint() const {
    std::vector<Engine::Vector3> points;
    for (const auto& point : hoverboardRVPoints)
        if (point) points.push_back(point->position());
    return ClosestPoint(points, PlayerBehavior::Position());
}

Engine::Vector3 ClosestPoint(const std::vector<Engine::Vector3>& points, const Engine::Vector3& from) {
    Engine::Vector3 best{0.0f};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Vector3& point : points) {
        const float distance = glm::distance(point, from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

void GameplayLayerBehavior::Reflect(Engine::TypeBuilder<GameplayLayerBehavior>& t) {
    t.Field("moneyStack", &GameplayLayerBehavior::moneyStack)
        .Field("moneyStackData", &GameplayLayerBehavior::moneyStackData)
        .Field("hoverboardRVPoints", &GameplayLayerBehavior::hoverboardRVPoints);
}

}  // namespace Orvane::Kelporia
