#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"

namespace Orvane::Kelporia {

class MoneyRVBehavior;

// Hands the first money can out for free: that can pays exactly what its zone still costs and
// its window has neither an advert nor a close button. It is finished once that reward is granted.
class MoneycanTutorial final : public Engine::Behaviour, public ITutorial {
public:
    const char* TypeName() const override { return "MoneycanTutorial"; }

    TutorialID tutorialId = TutorialID::Coincan;

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }
    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;

    void LinkMoneycan(MoneyRVBehavior* moneyRV, int amountLeft);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<MoneycanTutorial>& t);

private:
    void OnRewardGranted();
    void OnHidden();

    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
    Engine::Handle<MoneyRVBehavior> moneyRV;
    int amountLeft = 0;
    Engine::Connection grantedConnection{};
    Engine::Connection hiddenConnection{};
    Engine::Handle<MoneyRVBehavior> subscribedCan;  // the can both connections belong to
};

}  // namespace Orvane::Kelporia
