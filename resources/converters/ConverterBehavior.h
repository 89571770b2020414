#pragma once
#include <memory>

#include "engine/animation/SimpleAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/tween/TweenCase.h"
#include "resources/carried/StorageFullIndicator.h"
#include "resources/converters/JuicyBounce.h"
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

class IStorageCarrier;

// A machine that takes ingredients one at a time from the front of its input queue, shrinks
// each away over a fixed time and puts one product into its output pile after every
// `ingridientsPerResult` ingredients. While it works the lever is down, a bar shows how far the
// next product is and the machine bounces ever faster.
class ConverterBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ConverterBehavior"; }

    Engine::Handle<ResourcePileChaoticQueueBehavior> inStorage;
    ResourceType outType = ResourceType::None;
    Engine::Handle<StorageBehavior> outStorage;  // a stack pile
    Engine::Handle<ResourceExtractorBehavior> outExtractor;
    Engine::Handle<Engine::Transform> lever;
    std::shared_ptr<TweenCase> leverCase;
    Engine::Handle<Engine::Transform> middlePoint;  // where each product appears
    int ingridientsPerResult = 1;                   // ingredients per product; below 1 counts as 1
    float ingridientConversionDuration = 1;         // seconds per ingredient
    JuicyBounce bounce;
    Engine::Handle<Engine::Transform> extractorPosition;
    Engine::Handle<Engine::SimpleAnimation> spawnAnimation;
    Engine::Handle<Engine::ParticleSystem> spawnParticle;
    float maxDelay = 0.2f;          // first interval between bounces, seconds
    float minDelay = 0.06f;         // shortest interval, seconds
    float delayMultiplier = 0.95f;  // applied to the interval after each bounce
    StorageFullIndicator fullIndicator;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> uiFadeCase;
    Engine::Handle<Engine::Image> fillbar;
    Engine::Handle<Engine::ParticleSystem> dustSpit;
    int ingridientsCollected = 0;  // ingredients done toward the next product
    Engine::RoutineHandle bounceCoroutine;
    Engine::RoutineHandle converterCoroutine;

    bool IsConverting() const { return isConverting_; }
    EntityStorageExtractorBehavior* PlayerExtractor() const { return playerExtractor_.get(); }
    ResourceExtractorBehavior* OutExtractor() const { return outExtractor.get(); }
    Engine::Vector3 ExtractorPosition() const;
    int InStorageCount() const;
    int OutStorageCount() const;

    void Init(EntityStorageExtractorBehavior* extractor, ResourceType inType, ResourceType newOutType);
    void UpdateResources(ResourceType inType, ResourceType newOutType);
    void SwapResources(ResourceType newType, ResourceType prevType);
    void FillOutStorage(int count);
    void PlaySpawnParticle();
    void PlaySpawnAnimation();
    void ShowUI();
    void HideUI();
    void RemoveWorkerFromExtractor(IStorageCarrier* worker);
    // Empties both storages and stops converting: lever up, bar hidden at once, the product
    // count from zero, the ingredient under way back to its pool.
    void Clear();

    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ConverterBehavior>& t);

private:
    int PerResult() const { return ingridientsPerResult < 1 ? 1 : ingridientsPerResult; }
    void LeverTo(bool down);
    Engine::Routine ConverterRoutine();
    Engine::Routine BounceRoutine();

    bool isConverting_ = false;
    Engine::Handle<EntityStorageExtractorBehavior> playerExtractor_;
    Engine::Handle<ResourceBehavior> ingredient_;  // the ingredient being converted
};

}  // namespace Orvane::Kelporia
