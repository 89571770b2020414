/*
 * Runs a container's cycle of being filled, taken away by the crane, delivered and brought back.
 * Methods here start crane clips, and the clips' events call back into the On... methods and
 * HasReturned, which move the model and open the container again. Its state lies mainly in three
 * flags: isAvailable says that it can leave now, departed that a delivery is under way, and
 * shouldDepart that a departure waits for the crane. Set the extractor before Initialize, which
 * connects the handlers; Clear and OnDestroy take them off.
 */
#include "port/containers/ContainerBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/zones/DistanceToggle.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

void ContainerBehavior::Reflect(Engine::TypeBuilder<ContainerBehavior>& t) {
    t.Field("craneTransform", &ContainerBehavior::craneTransform)
        .Field("craneAnimator", &ContainerBehavior::craneAnimator)
        .Field("graveObject", &ContainerBehavior::graveObject)
        .Field("containerTransform", &ContainerBehavior::containerTransform)
        .Field("pile", &ContainerBehavior::pile)
        .Field("moneyStack", &ContainerBehavior::moneyStack)
        .Field("upgradeParticle", &ContainerBehavior::upgradeParticle)
        .Field("containerUIIndicator", &ContainerBehavior::containerUIIndicator)
        .Field("containerAppearAnimation", &ContainerBehavior::containerAppearAnimation)
        .Field("juicyBounce", &ContainerBehavior::juicyBounce)
        .Field("isPremium", &ContainerBehavior::isPremium);
}

int ContainerBehavior::Count() const {
    const StorageBehavior* p = pile.get();
    return p ? p->Count() : 0;
}

// None stands for a container whose pier is unset or gone.
ResourceType ContainerBehavior::BaseType() const {
    const PierBehavior* owner = pier.get();
    return owner ? owner->BaseResourceType() : ResourceType::None;
}

// This only points the zone at the pile. Its event is connected in Initialize, so a zone set later
// pays nothing until Initialize runs again.
void ContainerBehavior::SetExtractor(EntityStorageExtractorBehavior* zone) {
    extractor = zone;
    if (zone) zone->SetDestinationStorage(pile.get());
}

void ContainerBehavior::SetMoneyStack(MoneyStackBehaviour* stack) { moneyStack = stack; }

void ContainerBehavior::RemoveHandlers() {
    // Handlers come off the objects they were added to, not off the present pile and extractor,
    // since SetExtractor may have changed the zone in between. A source that is gone casts to null
    // and is skipped. Everything is emptied afterwards, so a repeated call does nothing.
    if (auto* p = dynamic_cast<StorageBehavior*>(filledSource.get())) p->OnFilled.Remove(filledConnection);
    if (auto* z = dynamic_cast<EntityStorageExtractorBehavior*>(extractedSource.get()))
        z->OnResourceExtracted.Remove(extractedConnection);
    filledConnection = {};
    extractedConnection = {};
    filledSource.reset();
    extractedSource.reset();
}

void ContainerBehavior::Initialize(ContainersPierBehavior* owner, ContainerUpgrade* upgrade, bool /*shouldStore*/) {
    // The pier must be set first, because BaseType and UpdateResource read it.
    pier = owner;
    upgradeStage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    // Passing the present type as the previous one sets what the pile accepts without swapping any
    // items.
    UpdateResource(BaseType());
    // Old handlers go before new ones are added; otherwise a second Initialize would pay twice for
    // each item.
    RemoveHandlers();
    if (StorageBehavior* p = pile.get()) {
        filledConnection = p->OnFilled.Add(this, &ContainerBehavior::OnFilled);
        filledSource = p;
    }
    if (EntityStorageExtractorBehavior* zone = extractor.get()) {
        extractedConnection = zone->OnResourceExtracted.Add(this, &ContainerBehavior::OnResourceExtracted);
        extractedSource = zone;
    }
    isAvailable = true;
    HideCrane();
    const ResourceData* data = owner ? owner->BaseResource() : nullptr;
    containerUIIndicator.Init(pile ? pile->Capacity() : 0, data ? data->minimalisticIcon : nullptr,
                              data ? data->minimalisticIconColor : Engine::Color::White());
}

// The caller passes the type held before the pier changed, as only the new one can still be read
// from the pier. Stored items are swapped when the two differ; the icon is refreshed in either
// case.
void ContainerBehavior::UpdateResource(ResourceType prevResource) {
    const ResourceType now = BaseType();
    if (StorageBehavior* p = pile.get()) {
        p->requiredResource = now;
        if (now != prevResource) p->SwapResources(now, prevResource);
    }
    const ResourceData* data = pier ? pier->BaseResource() : nullptr;
    containerUIIndicator.SetIcon(data ? data->minimalisticIcon : nullptr);
    containerUIIndicator.SetIconColor(data ? data->minimalisticIconColor : Engine::Color::White());
}

void ContainerBehavior::OnResourceExtracted(ResourceBehavior* /*item*/) {
    // The pay follows the pier's fish of the moment, whatever the container's stage.
    const ResourceData* data = pier ? pier->BaseResource() : nullptr;
    if (MoneyStackBehaviour* stack = moneyStack.get(); stack && data) stack->AddMoney(data->price);
    containerUIIndicator.UpdateAmount(Count());
    juicyBounce.Bounce();
}

void ContainerBehavior::FillStorage(ResourceType type, int count) {
    StorageBehavior* p = pile.get();
    if (!p) return;
    // Items that would not fit would stay out of their pool.
    const int room = std::max(0, p->Capacity() - p->Count());
    // With a capacity of 20 and 15 items held, a request for 8 takes 5. A full pile or a count of
    // zero or less takes none.
    const int amount = std::min(count, room);
    if (amount > 0) p->StoreInstant(ResourceManager::GetResources(type, amount));
    containerUIIndicator.UpdateAmount(p->Count());
}

void ContainerBehavior::PlayCrane(int stateHash) {
    if (Engine::Animator* animator = craneAnimator.get()) animator->Play(stateHash, -1, 0.0f);
}

void ContainerBehavior::ShowCrane() {
    if (Engine::Transform* crane = craneTransform.get()) {
        // The scale is set back to 1 as well, so a scale left on the crane from before does not
        // carry over.
        crane->SetLocalScale(Engine::Vector3(1.0f));
        crane->gameObject().SetActive(true);
    }
}

void ContainerBehavior::HideCrane() {
    if (Engine::Transform* crane = craneTransform.get()) crane->gameObject().SetActive(false);
}

void ContainerBehavior::HangOnCrane() {
    Engine::Transform* model = containerTransform.get();
    Engine::Transform* crane = craneTransform.get();
    if (!model || !crane) return;
    // The model is put under the hook first and parented second; from then on it rides with the
    // crane.
    model->SetPosition(crane->position() - Engine::Vector3(0, CRANE_HOOK_DEPTH, 0));
    model->SetParent(crane, true);
}

void ContainerBehavior::OnFilled() {
    // While the container is away, a call to Depart is only remembered, and HasReturned carries it
    // out.
    isAvailable = false;
    OnDeparted.Invoke();
    ShowCrane();
    if (Engine::Transform* model = containerTransform.get()) model->gameObject().SetActive(true);
    PlayCrane(TAKE_HASH);
    departed = true;
    if (deliveringCase) deliveringCase->Kill();
    Engine::Handle<ContainerBehavior> self = this;
    // The crane starts at once, but the delivery panel opens on the next frame. When the panel's
    // time is up it calls Delivered. The callbacks hold a handle, so a container destroyed
    // meanwhile is passed over.
    deliveringCase = Tween::NextFrame([self] {
        ContainerBehavior* c = self.get();
        if (!c) return;
        c->deliveringCase.reset();
        // A container initialised without an upgrade has no stage and delivers in zero seconds.
        const float time = c->upgradeStage ? c->upgradeStage->deliveringTime : 0.0f;
        c->containerUIIndicator.EnableDeliveringPanel(time, [self] {
            if (ContainerBehavior* back = self.get()) back->Delivered();
        });
    });
}

void ContainerBehavior::Delivered() {
    // The pile is emptied before OnGone is raised, so its listeners already find the container
    // empty.
    if (StorageBehavior* p = pile.get()) p->Clear();
    OnGone.Invoke();
    // This must be cleared before the container is back, since HasReturned shows the indicator
    // only when no delivery is under way.
    departed = false;
    ShowCrane();
    if (Engine::Transform* model = containerTransform.get()) model->gameObject().SetActive(true);
    PlayCrane(PLACE_HASH);
    containerUIIndicator.UpdateAmount(0);
}

void ContainerBehavior::OnContainerPicked() { HangOnCrane(); }

void ContainerBehavior::OnCraneDerived() { HideCrane(); }

void ContainerBehavior::OnContainerPlaced() {
    Engine::Transform* model = containerTransform.get();
    if (Engine::Transform* crane = craneTransform.get(); model && crane) {
        // Back under its own container, the model no longer follows the crane when that leaves.
        model->SetPosition(crane->position() - Engine::Vector3(0, CRANE_HOOK_DEPTH, 0));
        model->SetParent(&transform(), true);
    }
    if (isPremium)
        if (Engine::SimpleAnimation* animation = containerAppearAnimation.get()) {
            animation->SetEnabled(true);
            animation->Play(FLOATING_CLIP);
        }
}

void ContainerBehavior::OnCraneMoveFinished() {
    if (Engine::GameObject* grave = graveObject.get()) grave->SetActive(true);
    containerUIIndicator.Show(false);
    HasReturned();
    HideCrane();
}

void ContainerBehavior::HasReturned() {
    // The flag must be true before Depart is called below, or Depart would just put the departure
    // off again.
    isAvailable = true;
    if (Engine::Transform* model = containerTransform.get()) model->SetParent(&transform(), true);
    if (!departed) containerUIIndicator.Show(false);
    // A waiting departure goes ahead of opening: the extractor stays as it is and OnArrived is not
    // raised.
    if (shouldDepart) {
        Depart();
        return;
    }
    if (EntityStorageExtractorBehavior* zone = extractor.get()) zone->SetIsAvailable(true);
    OnArrived.Invoke();
}

void ContainerBehavior::Depart() {
    shouldReturn = false;
    // Asked during a delivery, this sets shouldDepart and returns. HasReturned later frees the
    // container and calls here again, and that second call clears the flag, closes the extractor
    // and starts the crane.
    if (!isAvailable) {
        shouldDepart = true;
        return;
    }
    shouldDepart = false;
    isAvailable = false;
    OnDeparted.Invoke();
    if (EntityStorageExtractorBehavior* zone = extractor.get()) zone->SetIsAvailable(false);
    ShowCrane();
    PlayCrane(TAKE_HASH);
}

void ContainerBehavior::Arrive() {
    const Engine::Vector3 position = transform().position();
    transform().SetPosition(position + Engine::Vector3(ARRIVAL_OFFSET, 0, 0));
    if (arriveCase) arriveCase->Kill();
    Engine::Handle<ContainerBehavior> self = this;
    // The position read before the shift is the one put back, so the offset lasts only until this
    // delayed call.
    arriveCase = Tween::NextFrame(
        [self, position] {
            if (ContainerBehavior* c = self.get()) c->transform().SetPosition(position);
        },
        2);
    containerUIIndicator.Hide(true);
    HangOnCrane();
    // The container stays closed until a clip event reaches HasReturned.
    isAvailable = false;
    if (Engine::Transform* model = containerTransform.get()) model->gameObject().SetActive(true);
    ShowCrane();
    PlayCrane(PLACE_HASH);
}

// Hides the model, indicator and grave object only; the flags, handlers and stored items stay, so
// Enable can bring the container back as it was.
void ContainerBehavior::Disable() {
    if (Engine::Transform* model = containerTransform.get()) model->gameObject().SetActive(false);
    containerUIIndicator.Disable();
    if (Engine::GameObject* grave = graveObject.get()) grave->SetActive(false);
}

void ContainerBehavior::Enable() {
    if (Engine::Transform* model = containerTransform.get()) model->gameObject().SetActive(true);
    containerUIIndicator.Enable();
    if (Engine::GameObject* grave = graveObject.get()) grave->SetActive(true);
}

void ContainerBehavior::Spawn() {
    if (Engine::ParticleSystem* particle = upgradeParticle.get()) particle->Play();
    PlaySpawnAnimation();
    // Hiding comes first so that the indicator appears from its hidden state.
    containerUIIndicator.Hide(true);
    containerUIIndicator.Show(false);
}

void ContainerBehavior::PlaySpawnAnimation() {
    Engine::SimpleAnimation* animation = containerAppearAnimation.get();
    if (!animation) return;
    // An earlier run may have left the animation switched off, as happens below for a container
    // that is not premium.
    animation->SetEnabled(true);
    animation->Play(APPEAR_CLIP);
    if (appearCase) appearCase->Kill();
    Engine::Handle<ContainerBehavior> self = this;
    // When the appearing clip ends, a premium container goes on to the floating clip and any other
    // switches its animation off. Both container and animation are looked up again, as either may
    // be gone by then.
    appearCase = TweenExtensions::WaitForEnd(*animation, false, TweenType::LateUpdate)->OnComplete([self] {
        ContainerBehavior* c = self.get();
        Engine::SimpleAnimation* a = c ? c->containerAppearAnimation.get() : nullptr;
        if (!a) return;
        if (c->isPremium)
            a->Play(FLOATING_CLIP);
        else
            a->SetEnabled(false);
    });
}

void ContainerBehavior::Clear() {
    // A cleared container is on its way out (it is destroyed at the end of the frame): from now
    // on it takes and pays for no delivery, so the one that replaces it pays alone.
    RemoveHandlers();
    isAvailable = false;
    if (StorageBehavior* p = pile.get()) p->Clear();
    juicyBounce.Clear();
    containerUIIndicator.Clear();
    // The loop goes over the addresses of the members, so reset empties the members themselves.
    // Killing the cases keeps a delayed move or delivery start from acting on a cleared container.
    for (auto* tweenCase : {&arriveCase, &deliveringCase, &appearCase}) {
        if (*tweenCase) (*tweenCase)->Kill();
        tweenCase->reset();
    }
}

Engine::Vector3 ContainerBehavior::GetRandomExtractorPosition() const {
    const EntityStorageExtractorBehavior* zone = extractor.get();
    // Without an extractor the container's own position serves instead.
    return zone ? zone->GetRandomPosition() : transform().position();
}

Engine::Vector3 ContainerBehavior::GetExtractorPosition() const {
    const EntityStorageExtractorBehavior* zone = extractor.get();
    return zone ? zone->transform().position() : transform().position();
}

void ContainerBehavior::OnEnable() {
    if (distanceRegistered) return;
    // The toggle is given the address of a member, so OnDisable has to take it back before the
    // container goes. The flag pairs each adding with one removal, even if either call is
    // repeated.
    DistanceToggle::AddObject(&containerUIIndicator);
    distanceRegistered = true;
}

void ContainerBehavior::OnDisable() {
    if (!distanceRegistered) return;
    DistanceToggle::RemoveObject(&containerUIIndicator);
    distanceRegistered = false;
}

void ContainerBehavior::OnDestroy() {
    // The handlers point at this object, and the pile or the zone may outlive it. After Clear this
    // finds nothing left to remove.
    RemoveHandlers();
    containerUIIndicator.Clear();
}

}  // namespace Orvane::Kelporia
