#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/DuoVector3.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenCase.h"
#include "resources/converters/ConverterCase.h"
#include "resources/items/ResourceType.h"
#include "resources/storage/StorageBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class CarUIIndicator;
class EntityStorageExtractorBehavior;

// What the chef bar and the chef converter share: a chef behind a counter who takes one
// ingredient at a time from the intake pile, flies it along a curve to the cutting point and
// prepares it under a progress bar. The two machines differ in what a batch makes.
class ChefWorkplaceBehavior : public Engine::Behaviour {
public:
    static constexpr int CHIEF_IS_WORKING_HASH = Engine::Animator::StringToHash("Is Working");
    static constexpr float PROGRESS_FADE_TIME = 0.2f;  // seconds

    Engine::Handle<Engine::Transform> convertingPoint;  // where ingredients fly to and products appear
    float speed = 5;                                    // flight speed, metres per second, > 0
    Ease::Type ingredientEasing = Ease::Type::Linear;
    DuoVector3 key1;               // range of the first curve offset, machine's own frame
    DuoVector3 key2;               // range of the second curve offset, machine's own frame
    float preparationDuration = 1;  // seconds per ingredient
    int conversionRate = 1;         // ingredients per product; below 1 counts as 1
    Engine::Handle<Engine::Animator> chiefAnimator;
    Engine::Handle<Engine::Transform> ingredientsExtractorPosition;  // where the intake zone is moved
    Engine::Handle<StorageBehavior> ingredientsStorage;
    Engine::Handle<Engine::Canvas> progressCanvas;
    Engine::Handle<Engine::CanvasGroup> progressCanvasGroup;
    Engine::Handle<Engine::Image> progressFillbar;
    Engine::Handle<CarUIIndicator> ingredientsIndicator;  // "{0}/{1}" of the intake

    ResourceType ingredientResourceType = ResourceType::None;
    int ingredientsProcessed = 0;  // ingredients done in the current batch
    std::shared_ptr<TweenCase> uiFadeCase;

    StorageBehavior* IngredientsStorage() const { return ingredientsStorage.get(); }
    int InCount() const;
    int InMaxCount() const;
    virtual int OutCount() const = 0;
    virtual int OutMaxCount() const = 0;
    // The ingredient flying or being prepared, if any.
    ResourceBehavior* ProcessedResource() const { return processedResource.get(); }
    bool IsWorking() const { return isWorking_; }
    int ConversionRate() const { return conversionRate < 1 ? 1 : conversionRate; }

    // Enables the canvas and fades the bar in; only from fully hidden.
    void ShowProgress();
    // Fades the bar out and then disables the canvas; only from fully shown.
    void HideProgress();
    // Stores `count` pooled ingredients at once, as many as fit.
    void FillInStorage(int count);
    virtual void FillOutStorage(int count) = 0;
    virtual void Clear() = 0;

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ChefWorkplaceBehavior>& t);

protected:
    // Points the intake zone at the ingredients pile and moves it beside the machine.
    void BindIntake(EntityStorageExtractorBehavior* extractor);
    // The badge of the intake: capacity, the kind's minimalistic icon and colour, the count.
    void InitIngredientsBadge();
    void SetWorking(bool working);
    // The next ingredient off the intake, now in work; null while there is none or no room for
    // what it makes (the chef then stands idle and the bar fades out).
    ResourceBehavior* TakeIngredient(const StorageBehavior* out);
    // Flies the item from where it is to the cutting point along the machine's curve.
    Engine::Routine FlyToConvertingPoint(ResourceBehavior* item);
    // Empties the intake, hides the bar at once and drops the ingredient in work.
    void ClearCommon();
    void StartConverting();
    virtual Engine::Routine ConvertingRoutine() = 0;
    // Stores `count` pooled items of the kind at once; the ones that do not fit go back.
    static void FillStorage(StorageBehavior* storage, ResourceType type, int count);
    static void ReleaseItem(Engine::Handle<ResourceBehavior>& item);

    Engine::Handle<ResourceBehavior> processedResource;
    Engine::RoutineHandle convertingRoutine;
    Engine::Connection ingredientsCountConnection{};

private:
    bool isWorking_ = false;
};

}  // namespace Orvane::Kelporia
