#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "framework/core/SimpleCallback.h"
#include "progression/experience/ExperienceLevelData.h"

namespace Orvane::Kelporia {

class ExperienceController;

// The experience part of the in-game interface: the bar, the stars of a gain and the level-up
// panel. For now it has no view of its own: every animation and the panel complete at once.
class ExperienceUIController : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ExperienceUIController"; }

    void Init(ExperienceController& controller);
    // The stars of a gain fly to the bar; onComplete runs once they have arrived.
    void PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos, SimpleCallback onComplete);
    void UpdateUI(bool instantly, SimpleCallback onComplete);
    // onClosed runs once the panel has been closed and its reward paid.
    void ShowNewLevelPanel(const ExperienceLevelData& data, SimpleCallback onClosed);

    ExperienceController* controller() const { return controller_; }

private:
    ExperienceController* controller_ = nullptr;
};

}  // namespace Orvane::Kelporia
