#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/SimpleCallback.h"
#include "port/level/PierTutorial.h"
#include "progression/tutorials/SavedTutorial.h"

namespace Orvane::Kelporia {

class TutorialArrowCase;
class UpgradePurchaseZoneBehavior;

// What the pier tutorials share: registration while enabled, the saved record, the one arrow
// shown at a time and the camera focus used to show each step.
class PierTutorialBase : public SavedTutorial, public IPierTutorial {
public:
    // Once: fetches the record "TUTORIAL:{id name}".
    void Initialise() override;
    // Marks the record active and enters the saved stage.
    void StartTutorial() override;

    TutorialArrowCase* ActiveArrow() const { return activeArrowCase.get(); }

protected:
    // Enters the stage held in the record; a stage it does not know does nothing.
    virtual void EnterStage(int stage) = 0;
    void SetProgress(int stage);

    void HideArrow();
    void ShowArrowAbove(const Engine::Vector3& position, float height);
    // The camera flies to the position and holds it for `freezeTime` seconds.
    static void Focus(const Engine::Vector3& position, float freezeTime, SimpleCallback onArrived,
                      SimpleCallback onDone = nullptr);
    static void ActivateZone(UpgradePurchaseZoneBehavior* zone, bool highlight);
    static void DisableZone(UpgradePurchaseZoneBehavior* zone);

    std::shared_ptr<TutorialArrowCase> activeArrowCase;
};

}  // namespace Orvane::Kelporia
