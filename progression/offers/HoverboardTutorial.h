#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"

namespace Orvane::Kelporia {

class HoverboardRVBehavior;

// Hands the first hoverboard out for free: until it is finished every offer is a tutor-mode
// offer (no advert, no close button, the short ride). It is finished once a ride is granted.
class HoverboardTutorial final : public Engine::Behaviour, public ITutorial {
public:
    const char* TypeName() const override { return "HoverboardTutorial"; }

    TutorialID tutorialId = TutorialID::Hoverboard;

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }
    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    // The developer console gives the free ride again.
    void ResetTutorial();

    void LinkHoverboard(HoverboardRVBehavior* rv);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<HoverboardTutorial>& t);

private:
    void OnRewardGranted();
    void OnHidden();
    void Unsubscribe();

    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
    Engine::Handle<HoverboardRVBehavior> hoverRV;
    Engine::Handle<HoverboardRVBehavior> subscribedRV;  // the offer both connections belong to
    Engine::Connection grantedConnection{};
    Engine::Connection hiddenConnection{};
};

}  // namespace Orvane::Kelporia
