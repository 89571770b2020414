#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tutorials/SavedTutorial.h"

namespace Orvane::Kelporia {

class MoneyRVBehavior;

// Hands the first money can out for free: that can pays exactly what its zone still costs and
// its window has neither an advert nor a close button. It is finished once that reward is granted.
class MoneycanTutorial final : public SavedTutorial {
public:
    const char* TypeName() const override { return "MoneycanTutorial"; }

    MoneycanTutorial() : SavedTutorial(TutorialID::Coincan) {}

    void Initialise() override;
    void StartTutorial() override;

    void LinkMoneycan(MoneyRVBehavior* moneyRV, int amountLeft);

    static void Reflect(Engine::TypeBuilder<MoneycanTutorial>& t);

private:
    void OnRewardGranted();
    void OnHidden();

    Engine::Handle<MoneyRVBehavior> moneyRV;
    int amountLeft = 0;
    Engine::Connection grantedConnection{};
    Engine::Connection hiddenConnection{};
    Engine::Handle<MoneyRVBehavior> subscribedCan;  // the can both connections belong to
};

}  // namespace Orvane::Kelporia
