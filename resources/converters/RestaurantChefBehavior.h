#pragma once
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/tween/Ease.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/storage/StorageBehavior.h"

namespace Orvane::Kelporia {

class EntityStorageExtractorBehavior;

// A chef that takes ingredients one at a time from its input, flies each to its cooking point,
// cooks it for a while and, after every `inResCount` ingredients, puts one dish into its output.
class RestaurantChefBehavior final : public Engine::Behaviour {
public:
    struct ChefData {
        float cookingDuration = 1;  // seconds per ingredient
        int inResCount = 5;         // ingredients per dish; below 1 counts as 1

        static void Reflect(Engine::TypeBuilder<ChefData>& t);
    };
    // The ingredient on its way from the input to the cooking point.
    struct FlightCase {
        Engine::Handle<ResourceBehavior> resource;
        Engine::Vector3 startPosition{0.0f};
        Engine::Vector3 key1{0.0f};  // control points of the curve, world space
        Engine::Vector3 key2{0.0f};
        Engine::Vector3 endPosition{0.0f};
        Ease::Type easing = Ease::Type::Linear;
        float time = 0;      // seconds elapsed
        float duration = 0;  // seconds
    };

    static constexpr int IS_WORKING_BOOL = Engine::Animator::StringToHash("Is Working");
    static constexpr int START_SPEED_MULTIPLIER_HASH = Engine::Animator::StringToHash("Start Speed Multiplier");

    const char* TypeName() const override { return "RestaurantChefBehavior"; }

    Engine::Handle<StorageBehavior> inStorage;
    Engine::Handle<StorageBehavior> outStorage;
    Engine::Handle<Engine::Animator> animator;
    ChefData data;
    Engine::Handle<Engine::Transform> cookingPoint;

    // The extractor fills the input; the input takes inResource, dishes are outResource.
    void Init(EntityStorageExtractorBehavior* inputExtractor, ResourceType inResource, ResourceType outResource);

    bool IsCooking() const { return isCooking_; }
    bool IsWorking() const { return isWorking_; }
    float CookingStartTime() const { return cookingStartTime_; }  // game seconds
    // Ingredients cooked toward the next dish.
    int SpendCount() const { return spendCount_; }
    ResourceType InResource() const { return inResource_; }
    ResourceType OutReource() const { return outResource_; }
    const std::optional<FlightCase>& Flight() const { return flightCase_; }
    Engine::Vector3 CookingPoint() const;
    int RequiredCount() const { return data.inResCount; }
    bool IsFull() const;

    void Update() override;

    static void Reflect(Engine::TypeBuilder<RestaurantChefBehavior>& t);

private:
    int PerDish() const { return data.inResCount < 1 ? 1 : data.inResCount; }
    // Starts the next ingredient's flight when there is one and room for its dish.
    void TryNextIngredient();
    void StepFlight(float dt);
    void SetWorking(bool working, float startSpeed);

    bool isCooking_ = false;
    bool isWorking_ = false;
    float cookingStartTime_ = 0;
    int spendCount_ = 0;
    ResourceType inResource_ = ResourceType::None;
    ResourceType outResource_ = ResourceType::None;
    std::optional<FlightCase> flightCase_;
};

}  // namespace Orvane::Kelporia
