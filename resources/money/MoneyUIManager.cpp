/*
 * Limits how many interface bills start per time window, takes a pooled bill for each accepted
 * request and steps it until its flight ends. The static entry point reaches the live manager
 * through a shared handle, and the flight canvas sits in static handles set from outside, so no
 * bill starts until both exist. Update moves the bills and drops the finished ones; LateUpdate
 * then updates the ribbons of those left.
 */
#include "resources/money/MoneyUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Tween.h"

namespace Orvane::Kelporia {

void MoneyUIManager::Awake() {
    instance = this;
    moneyPool = std::make_shared<PoolGeneric<MoneyUIBehavior>>(PoolSettings("Flying Money", moneyUIPrefab, 15, true));
    Engine::Handle<MoneyUIManager> self(this);
    // The handle lets the callback do nothing if the manager is destroyed before the next frame.
    Tween::NextFrame([self] {
        if (auto* m = self.get())
            m->moneyPool->ForEach([](MoneyUIBehavior& b) { b.ResetParent(); });
    });
}

void MoneyUIManager::OnDestroy() {
    // A newer manager may already have taken over the handle in its Awake, and then it must stay.
    if (instance.get() == this) instance.reset();
}

void MoneyUIManager::SetFlightCanvas(Engine::RectTransform* parent, Engine::RectTransform* target) {
    flightParent = parent;
    flightTarget = target;
}

void MoneyUIManager::ForgetFlightCanvas(const Engine::RectTransform* parent, const Engine::RectTransform* target) {
    if (flightParent.get() == parent) flightParent.reset();
    if (flightTarget.get() == target) flightTarget.reset();
}

void MoneyUIManager::AddMoneyBehavior(const Engine::Vector3& position, const Engine::Vector3& prevPosition) {
    if (auto* m = instance.get()) m->AddMoney(position, prevPosition);
}

void MoneyUIManager::AddMoney(const Engine::Vector3& position, const Engine::Vector3& prevPosition) {
    const float now = Engine::Time::time();
    // The test is strict: with a window ending at 5.0, a request at exactly 5.0 still counts
    // towards it. The request that opens a window leaves the count at 0, the next 20 raise it to
    // 20, and the one that makes it 21 is refused.
    if (lastTextSpawn < now) {
        lastTextSpawn = now + TEXT_SPAWN_COOLDOWN;
        spawnedTextAmount = 0;
    } else if (++spawnedTextAmount > MAX_EXTRA_IN_WINDOW) {
        return;
    }
    Engine::RectTransform* parent = FlightParent();
    Engine::RectTransform* target = FlightTarget();
    if (!parent || !target || !moneyPool) return;
    MoneyUIBehavior* bill = moneyPool->GetPooledComponent(true);
    if (!bill) return;
    bill->Fly(*parent, *target, position, prevPosition);
    moneyBehaviors.emplace_back(bill);
}

void MoneyUIManager::Update() {
    std::size_t kept = 0;
    // Compacts in place and keeps the order: if the second of three bills has finished, the third
    // moves to index 1 and the list shrinks to 2. Handles whose bill is gone drop out the same
    // way.
    for (std::size_t i = 0; i < moneyBehaviors.size(); ++i) {
        MoneyUIBehavior* b = moneyBehaviors[i].get();
        if (b && b->FlyingUpdate()) moneyBehaviors[kept++] = moneyBehaviors[i];
    }
    moneyBehaviors.resize(kept);
}

void MoneyUIManager::LateUpdate() {
    for (auto& handle : moneyBehaviors)
        if (auto* b = handle.get()) b->LinesUpdate();
}

}  // namespace Orvane::Kelporia
