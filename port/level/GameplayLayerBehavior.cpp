/*
 * Implements what the working areas share: binding the money stack, lending waiting points to the
 * crew and finding the hoverboard point nearest the player. Assigning and releasing a waiting
 * point change its occupied flag and its worker together, which keeps the two in step. Derived
 * layers supply the extractors and the upgrade points.
 */
#include "port/level/GameplayLayerBehavior.h"

#include "engine/scene/TypeBuilder.h"
#include <limits>

#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/level/LevelController.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

void GameplayLayerBehavior::InitMoneyData() {
    MoneyStackBehaviour* stack = moneyStack.get();
    if (!stack) {
        Engine::Debug::LogError("[Level]: '{}' has no money stack", gameObject().name());
        return;
    }
    stack->Init(moneyStackData);
    // The key is built from the object's name, level number, dock number and a fixed 1, so
    // renaming the object or changing its dock number changes the hash's inputs.
    stack->Init(MoneyStackBehaviour::GetMoneyStackHash(gameObject().name(), LevelController::LevelNumber(), dockNumber, 1));
}

Engine::Transform* GameplayLayerBehavior::AssignWorkerWaitingPoint(WorkerBehavior* worker) {
    for (WorkerWaitingPointData& entry : workersWaitingPoints) {
        // List order is the priority: with points 0 and 1 held, releasing 0 makes the next call
        // return point 0 again, before point 2.
        if (entry.IsOccupied) continue;
        entry.Worker = worker;
        entry.IsOccupied = true;
        return entry.point.get();
    }
    Engine::Debug::LogWarning("Worker '{}' of type '{}' couldn't get available waiting point",
                              worker ? worker->gameObject().name() : std::string("?"),
                              worker ? WorkerTypeName(worker->type) : "?");
    return nullptr;
}

void GameplayLayerBehavior::ReleaseWorkerWaitingPoint(WorkerBehavior* worker) {
    for (WorkerWaitingPointData& entry : workersWaitingPoints) {
        // Testing the flag first keeps a null worker from matching a free entry, whose handle is
        // empty too.
        if (!entry.IsOccupied || entry.Worker.get() != worker) continue;
        entry.IsOccupied = false;
        entry.Worker = nullptr;
        return;
    }
}

bool GameplayLayerBehavior::IsCoffeEffectActive() const {
    const CoffeePointBehavior* point = coffeePoint.get();
    return point && point->IsEffectActive();
}

void GameplayLayerBehavior::SetPileExtractor(ResourcePileExtractorBehavior* extractor) { pileExtractor = extractor; }

void GameplayLayerBehavior::InvokeOnPileExtractorChanged(ResourcePileExtractorBehavior* extractor) {
    OnPileExtractorChanged.Invoke(extractor);
}

Engine::Vector3 GameplayLayerBehavior::GetClosestHoverboardPoint() const {
    std::vector<Engine::Vector3> points;
    // Empty handles are left out, so a gap in the list does not count as a candidate.
    for (const auto& point : hoverboardRVPoints)
        if (point) points.push_back(point->position());
    return ClosestPoint(points, PlayerBehavior::Position());
}

Engine::Vector3 ClosestPoint(const std::vector<Engine::Vector3>& points, const Engine::Vector3& from) {
    Engine::Vector3 best{0.0f};
    // Starting at infinity lets the first point at a finite distance win. For distances 5, 3, 3
    // the second point is kept, since the third is not strictly nearer. An empty list returns the
    // zero vector, which callers cannot tell from a real point at the origin.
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

void GameplayLayerBehavior::WorkerWaitingPointData::Reflect(Engine::TypeBuilder<WorkerWaitingPointData>& t) {
    t.Field("point", &WorkerWaitingPointData::point);
}

void GameplayLayerBehavior::Reflect(Engine::TypeBuilder<GameplayLayerBehavior>& t) {
    // Dock number, pier data, pile extractor and coffee point are not bound here.
    t.Field("moneyStack", &GameplayLayerBehavior::moneyStack)
        .Field("moneyStackData", &GameplayLayerBehavior::moneyStackData)
        .Field("hoverboardRVPoints", &GameplayLayerBehavior::hoverboardRVPoints)
        .Field("workersWaitingPoints", &GameplayLayerBehavior::workersWaitingPoints);
}

}  // namespace Orvane::Kelporia
