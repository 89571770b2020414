#pragma once
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

class PierBehavior;

// A tutorial that a pier leads: the pier links itself before starting it.
class IPierTutorial {
public:
    virtual ~IPierTutorial() = default;
    // Keeps the pier and what the tutorial reaches through it; a pier of another kind is logged
    // and leaves the tutorial unlinked.
    virtual void LinkPierBehaviour(PierBehavior* pier) = 0;
    // Linked to a pier of its kind.
    virtual bool IsLinked() const = 0;
};

// The pier's tutorial of that id, linked to the pier and started (it resumes at its saved stage)
// unless it is missing or finished; true when it was started.
inline bool StartPierTutorial(PierBehavior& pier, TutorialID id) {
    ITutorial* tutorial = TutorialController::GetTutorial(id);
    if (!tutorial || tutorial->IsFinished()) return false;
    auto* pierTutorial = dynamic_cast<IPierTutorial*>(tutorial);
    if (!pierTutorial) return false;
    pierTutorial->LinkPierBehaviour(&pier);
    if (!pierTutorial->IsLinked()) return false;
    tutorial->StartTutorial();
    return true;
}

}  // namespace Orvane::Kelporia
