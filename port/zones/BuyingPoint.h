#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeBuilder.h"
#include "port/zones/BuyingPointSave.h"

namespace Orvane::Kelporia {

// A point that money is paid into, a slice per frame, while the player stands in it. It keeps
// its price, the amount paid so far (saved) and when the player entered, and raises OnBought
// when the whole price has been paid.
class BuyingPoint : public Engine::Behaviour {
public:
    // Seconds of real time the player must have been inside before money flows.
    static constexpr float ACTIVATION_DELAY = 0.5f;

    int Cost() const { return cost; }
    int AmountSpent() const { return save ? save->value : 0; }
    // Stores the amount and refreshes the display.
    void SetAmountSpent(int amount);
    int AmountLeft() const { return cost - AmountSpent(); }
    bool IsBought() const { return save && save->isBought; }
    void SetIsBought(bool value);
    bool IsBuyingPointActivated() const { return isBuyingPointActivated; }
    bool IsPurchaseActive() const { return isPurchaseActive; }
    float PlayerEnteredTime() const { return playerEnteredTime; }
    void SetPlayerEnteredTime(float seconds) { playerEnteredTime = seconds; }
    const std::shared_ptr<BuyingPointSave>& Save() const { return save; }

    // Whether the zone shows that it is being paid into.
    virtual bool IsSpending() const = 0;
    virtual void SetIsSpending(bool value) = 0;
    virtual void OnAmountSpentChanged() = 0;

    // Binds the save record stored under the hash.
    virtual void Init(int hash);
    void LoadSave(int hash);

    // Adds to the amount paid; once it reaches the cost the point is bought: OnPointBought,
    // then OnBought.
    void Spend(int amount);
    // Money may flow once more than ACTIVATION_DELAY of real time passed since the entry.
    void ActivateBuyingPoint();
    void DisableBuyingPoint() { isPurchaseActive = false; }

    virtual void Show(bool instantly) = 0;
    virtual void Hide(bool instantly) = 0;

    Engine::Event<> OnBought;

    static void Reflect(Engine::TypeBuilder<BuyingPoint>&) {}

protected:
    virtual void OnPointBought() {}

    int cost = 0;  // money asked for the purchase on sale
    std::shared_ptr<BuyingPointSave> save;
    float playerEnteredTime = 0.0f;  // real seconds since start-up at the player's last entry
    bool isBuyingPointActivated = false;  // on offer
    bool isPurchaseActive = false;        // money may flow now
};

}  // namespace Orvane::Kelporia
