/*
 * Runs a pooled customer's life from spawn to return. Spawn places the object and registers it
 * with NavMeshInitialiser; OnNavMeshUpdated then turns on the agent that Awake switched off.
 * Update feeds the agent's pace and the state of the carried stack to the animator, while count
 * changes in the storage reach the badge through a subscription. WaitingForExit ends the life by
 * shrinking the model and calling ResetCustomer. The scale tweens are kept in tweenCases, so a
 * reset can stop them.
 */
#include "characters/customers/CustomerBehavior.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/ui/CarUIIndicator.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/TweenExtensions.h"
#include "port/level/NavMeshInitialiser.h"

namespace Orvane::Kelporia {

void CustomerBehavior::Awake() {
    if (SimpleEntityStorageBehavior* s = storage.get())
        countConnection_ = s->OnCountChanged.Add(this, [this](int count) { RefreshIndicator(count); });
    // The agent stays off until OnNavMeshUpdated turns it on at the customer's place.
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
    if (hats) StartCoroutine(PutOnHat());
}

Engine::Routine CustomerBehavior::PutOnHat() {
    co_await Engine::WaitForNextFrame();
    auto pool = PoolManager::GetPoolByName(HATS_POOL);
    if (!pool) co_return;
    Engine::GameObject* hat = pool->GetPooledObject(true);
    if (!hat) co_return;
    Engine::Transform* parent = headTop.get();
    // Without a head transform the hat hangs on the customer itself. The zero position and
    // identity rotation drop whatever pose the pooled hat had before.
    hat->transform().SetParent(parent ? parent : &transform(), false);
    hat->transform().SetLocalPosition(Engine::Vector3(0.0f));
    hat->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

void CustomerBehavior::OnEnable() {
    // Hearts left over from an earlier life are cleared and hidden when the customer is activated
    // again.
    for (Engine::ParticleSystem* p : {heartsParticle.get(), heartsTrail.get()}) {
        if (!p) continue;
        p->Clear();
        p->gameObject().SetActive(false);
    }
    SetTriggerEnabled(true);
}

void CustomerBehavior::Spawn(const Engine::Vector3& spawnPoint, bool scale) {
    transform().SetPosition(spawnPoint);
    transform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    // The model starts at zero and grows to full size in 0.2 seconds; with scale false it keeps
    // the scale it already has.
    if (scale) {
        if (Engine::Transform* g = graphicsTransform.get()) {
            g->SetLocalScale(Engine::Vector3(0.0f));
            KeepTween(TweenExtensions::DOScale(*g, 1.0f, SPAWN_SCALE_TIME)->SetEasing(Ease::Type::SineOut));
        }
    }
    if (Engine::Animator* a = animator.get()) a->SetBool(SIT_HASH, false);
    rotated = false;
    if (Engine::ParticleSystem* trail = heartsTrail.get()) trail->gameObject().SetActive(false);
    SetTriggerEnabled(true);
    // Comes after the position is set, because OnNavMeshUpdated warps the agent to wherever the
    // transform stands.
    NavMeshInitialiser::InvokeOrSubscribe(this);
}

void CustomerBehavior::OnNavMeshUpdated() {
    // A rebuild may reach a customer that went back to its pool after it registered.
    if (!gameObject().activeInHierarchy()) return;
    Engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    a->SetEnabled(true);
    a->Warp(transform().position());
}

void CustomerBehavior::Update() {
    const Engine::NavMeshAgent* a = agent.get();
    Engine::Animator* anim = animator.get();
    if (anim && a) {
        const float speed = a->speed();
        // The pace is a fraction of the agent's speed: moving at 1.5 with a speed of 3 gives 0.5.
        // A speed of zero gives 0 instead of a division by zero.
        anim->SetFloat(MOVEMENT_HASH, speed > 0 ? glm::length(a->velocity()) / speed : 0.0f);
    }
    const SimpleEntityStorageBehavior* s = storage.get();
    const bool holds = s && !s->IsEmpty();
    // The animator is told on a change, not every frame. ResetCustomer leaves isCarrying alone;
    // the next Update finds the emptied stack and sets both the flag and the animator back.
    if (holds != isCarrying) {
        isCarrying = holds;
        if (anim) anim->SetBool(IS_CARRYING_HASH, holds);
    }
}

void CustomerBehavior::ResetCustomer() {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->Clear();
    gameObject().SetActive(false);
    if (Engine::ParticleSystem* trail = heartsTrail.get()) {
        trail->gameObject().SetActive(false);
        trail->Clear();
    }
    // A scale tween left running would go on resizing the model after the customer is reused, so
    // active ones are killed before the list is dropped.
    for (auto& tween : tweenCases)
        if (tween && tween->isActive()) tween->Kill();
    tweenCases.clear();
}

// Switches off the model object, not the customer, which stays active and keeps its stack.
void CustomerBehavior::Hide() {
    if (Engine::Transform* g = graphicsTransform.get()) g->gameObject().SetActive(false);
    if (CarUIIndicator* badge = indicator.get()) badge->Hide(true);
}

void CustomerBehavior::Show() {
    if (CarUIIndicator* badge = indicator.get()) badge->Show(false);
    Engine::Transform* g = graphicsTransform.get();
    if (!g) return;
    g->gameObject().SetActive(true);
    g->SetLocalScale(Engine::Vector3(0.0f));
    KeepTween(TweenExtensions::DOScale(*g, 1.0f, SHOW_TIME)->SetEasing(Ease::Type::BackOut));
}

void CustomerBehavior::RefreshIndicator(int amount) {
    if (CarUIIndicator* badge = indicator.get()) badge->UpdateAmount(amount);
}

void CustomerBehavior::LateUpdate() {
    CarUIIndicator* badge = indicator.get();
    const Engine::Camera* camera = badge ? Engine::Camera::main() : nullptr;
    // Copying the camera's rotation, rather than aiming at its position, keeps the badge parallel
    // to the picture plane.
    if (camera) badge->transform().SetRotation(camera->transform().rotation());
}

// The count handler captures this, so it must not stay subscribed to a storage that outlives the
// customer.
void CustomerBehavior::OnDestroy() {
    if (SimpleEntityStorageBehavior* s = storage.get(); s && countConnection_) s->OnCountChanged.Remove(countConnection_);
}

void CustomerBehavior::SwapResources(ResourceType newResource, ResourceType prevResource) {
    if (SimpleEntityStorageBehavior* s = storage.get()) s->SwapResources(newResource, prevResource);
}

// Waits until at most 2 metres of path remain: at 2.4 it waits another frame, at 1.9 the shrink
// begins. A missing agent also ends the wait, and a missing model skips the shrink and resets at
// once.
Engine::Routine CustomerBehavior::WaitingForExit() {
    co_await Engine::WaitForNextFrame();
    for (;;) {
        const Engine::NavMeshAgent* a = agent.get();
        if (!a || a->remainingDistance() <= EXIT_DISTANCE) break;
        co_await Engine::WaitForNextFrame();
    }
    Engine::Transform* g = graphicsTransform.get();
    if (!g) {
        ResetCustomer();
        co_return;
    }
    // The tween may finish after the customer is destroyed, so its callback checks a handle
    // instead of capturing this. The reset comes when the shrink completes, after this routine has
    // returned.
    Engine::Handle<CustomerBehavior> self(this);
    KeepTween(TweenExtensions::DOScale(*g, 0.0f, EXIT_SHRINK_TIME)
                  ->SetEasing(Ease::Type::BackIn)
                  ->OnComplete([self] {
                      if (CustomerBehavior* c = self.get()) c->ResetCustomer();
                  }));
}

// Tweens that no longer run are dropped at each call, which keeps the list from growing; a null
// tween is ignored.
void CustomerBehavior::KeepTween(std::shared_ptr<TweenCase> tween) {
    if (!tween) return;
    std::erase_if(tweenCases, [](const std::shared_ptr<TweenCase>& t) { return !t || !t->isRunning(); });
    tweenCases.push_back(std::move(tween));
}

void CustomerBehavior::SetTriggerEnabled(bool value) {
    if (Engine::Collider* c = trigger.get()) c->SetEnabled(value);
}

void CustomerBehavior::Reflect(Engine::TypeBuilder<CustomerBehavior>& t) {
    t.Field("animator", &CustomerBehavior::animator)
        .Field("graphicsTransform", &CustomerBehavior::graphicsTransform)
        .Field("agent", &CustomerBehavior::agent)
        .Field("storage", &CustomerBehavior::storage)
        .Field("indicator", &CustomerBehavior::indicator)
        .Field("heartsParticle", &CustomerBehavior::heartsParticle)
        .Field("heartsTrail", &CustomerBehavior::heartsTrail)
        .Field("defaultData", &CustomerBehavior::defaultData)
        .Field("boxData", &CustomerBehavior::boxData)
        .Field("hats", &CustomerBehavior::hats)
        .Field("headTop", &CustomerBehavior::headTop)
        .Field("trigger", &CustomerBehavior::trigger)
        .Field("navmeshObstacle", &CustomerBehavior::navmeshObstacle)
        .Field("dishConsumptionTime", &CustomerBehavior::dishConsumptionTime);
}

}  // namespace Orvane::Kelporia
