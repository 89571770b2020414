#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenCase.h"
#include "port/containers/ContainerUIIndicator.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "resources/converters/JuicyBounce.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

class ContainersPierBehavior;
class EntityStorageExtractorBehavior;
class MoneyStackBehaviour;
class PierBehavior;
class ResourceBehavior;
class StorageBehavior;

// A shipping container on the quay. Every fish delivered into it pays the fish's price into
// its money stack; when it is full the crane lifts it away, the badge counts the delivery
// down, and the crane brings it back empty.
class ContainerBehavior : public Engine::Behaviour {
public:
    static constexpr const char* PLACE_STATE = "Place";
    static constexpr const char* TAKE_STATE = "Take";
    static constexpr int PLACE_HASH = Engine::Animator::StringToHash("Place");
    static constexpr int TAKE_HASH = Engine::Animator::StringToHash("Take");
    static constexpr float CRANE_HOOK_DEPTH = 6.45f;  // metres from the crane down to the model it holds
    static constexpr float ARRIVAL_OFFSET = 100;      // metres along +x the object waits during an arrival
    static constexpr const char* APPEAR_CLIP = "Container Appear 01";
    static constexpr const char* FLOATING_CLIP = "Premium Floating";

    const char* TypeName() const override { return "ContainerBehavior"; }
    static void Reflect(Engine::TypeBuilder<ContainerBehavior>& t);

    Engine::Handle<Engine::Transform> craneTransform;
    Engine::Handle<Engine::Animator> craneAnimator;
    Engine::Handle<Engine::GameObject> graveObject;  // the mark on the ground where it stands
    Engine::Handle<Engine::Transform> containerTransform;  // the model, carried by the crane
    Engine::Handle<StorageBehavior> pile;
    Engine::Handle<MoneyStackBehaviour> moneyStack;
    Engine::Handle<Engine::ParticleSystem> upgradeParticle;
    ContainerUIIndicator containerUIIndicator;
    Engine::Handle<Engine::SimpleAnimation> containerAppearAnimation;  // may be missing
    JuicyBounce juicyBounce;
    bool isPremium = false;

    Engine::Event<> OnDeparted;  // the crane starts taking it
    Engine::Event<> OnArrived;   // it is back and open
    Engine::Event<> OnGone;      // its load has been delivered

    void Initialize(ContainersPierBehavior* owner, ContainerUpgrade* upgrade, bool shouldStore);
    void SetExtractor(EntityStorageExtractorBehavior* zone);
    void SetMoneyStack(MoneyStackBehaviour* stack);
    // The pile takes the pier's fish; items of prevResource become that fish.
    void UpdateResource(ResourceType prevResource);
    void FillStorage(ResourceType type, int count);
    // The appearance after an upgrade.
    void Spawn();
    void PlaySpawnAnimation();
    // The crane brings it in.
    void Arrive();
    void Depart();
    // Hides model, badge and ground mark.
    void Disable();
    void Enable();
    // Empties it and stops its deliveries: a cleared container is about to be destroyed.
    void Clear();
    Engine::Vector3 GetRandomExtractorPosition() const;
    Engine::Vector3 GetExtractorPosition() const;

    // Crane events.
    void OnContainerPicked();
    void OnContainerPlaced();
    void OnCraneMoveFinished();
    void OnCraneDerived();
    void HasReturned();
    void ResetStorage() {}

    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }
    bool Departed() const { return departed; }
    bool ShouldDepart() const { return shouldDepart; }
    int Count() const;
    PierBehavior* Pier() const { return pier.get(); }
    EntityStorageExtractorBehavior* Extractor() const { return extractor.get(); }
    ContainerStage* UpgradeStage() const { return upgradeStage; }
    ContainerUIIndicator& GetContainerUIIndicator() { return containerUIIndicator; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFilled();
    void OnResourceExtracted(ResourceBehavior* item);
    void Delivered();
    void HideCrane();
    void ShowCrane();
    // The model under the crane's hook, carried by it.
    void HangOnCrane();
    void PlayCrane(int stateHash);
    void RemoveHandlers();
    ResourceType BaseType() const;

    Engine::Handle<PierBehavior> pier;
    Engine::Handle<EntityStorageExtractorBehavior> extractor;
    bool departed = false;
    bool shouldReturn = true;
    bool shouldDepart = false;
    std::shared_ptr<TweenCase> arriveCase;
    std::shared_ptr<TweenCase> appearCase;
    std::shared_ptr<TweenCase> deliveringCase;  // the next-frame start of the badge's countdown
    ContainerStage* upgradeStage = nullptr;      // owned by the upgrade
    bool isAvailable = false;
    bool distanceRegistered = false;
    Engine::Connection filledConnection{};
    Engine::Connection extractedConnection{};
    Engine::Handle<Engine::Component> filledSource;     // the pile filledConnection is on
    Engine::Handle<Engine::Component> extractedSource;  // the zone extractedConnection is on
};

}  // namespace Orvane::Kelporia
