/*
 * Keeps the money paid into a point in its save record and completes the purchase once the price
 * is met. The setters create a record when none is bound.
 */
#include "port/zones/BuyingPoint.h"

#include "engine/time/Time.h"
#include "framework/save/SaveController.h"

namespace Orvane::Kelporia {

void BuyingPoint::SetAmountSpent(int amount) {
    if (!save) save = std::make_shared<BuyingPointSave>();
    save->value = amount;
    OnAmountSpentChanged();
}

void BuyingPoint::SetIsBought(bool value) {
    if (!save) save = std::make_shared<BuyingPointSave>();
    save->isBought = value;
}

void BuyingPoint::Init(int hash) { LoadSave(hash); }

void BuyingPoint::LoadSave(int hash) {
    save = SaveController::GetSaveObject<BuyingPointSave>(hash);
    // Without a save system the point still sells; its progress is not kept.
    if (!save) save = std::make_shared<BuyingPointSave>();
}

void BuyingPoint::Spend(int amount) {
    SetAmountSpent(AmountSpent() + amount);
    if (AmountSpent() < cost) return;
    // With a cost of 100 and 90 paid, Spend(10) gets here. The flag is set first so that
    // OnPointBought and the OnBought listeners already see the point as bought.
    SetIsBought(true);
    OnPointBought();
    OnBought.Invoke();
}

void BuyingPoint::ActivateBuyingPoint() {
    if (Engine::Time::realtimeSinceStartup() - playerEnteredTime > ACTIVATION_DELAY) isPurchaseActive = true;
}

}  // namespace Orvane::Kelporia
