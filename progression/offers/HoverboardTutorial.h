#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/tutorials/SavedTutorial.h"

namespace Orvane::Kelporia {

class HoverboardRVBehavior;

// Hands the first hoverboard out for free: until it is finished every offer is a tutor-mode
// offer (no advert, no close button, the short ride). It is finished once a ride is granted.
class HoverboardTutorial final : public SavedTutorial {
public:
    const char* TypeName() const override { return "HoverboardTutorial"; }

    HoverboardTutorial() : SavedTutorial(TutorialID::Hoverboard) {}

    void Initialise() override;
    void StartTutorial() override;
    // The developer console gives the free ride again.
    void ResetTutorial();

    void LinkHoverboard(HoverboardRVBehavior* rv);

    static void Reflect(Engine::TypeBuilder<HoverboardTutorial>& t);

private:
    void OnRewardGranted();
    void OnHidden();
    void Unsubscribe();

    Engine::Handle<HoverboardRVBehavior> hoverRV;
    Engine::Handle<HoverboardRVBehavior> subscribedRV;  // the offer both connections belong to
    Engine::Connection grantedConnection{};
    Engine::Connection hiddenConnection{};
};

}  // namespace Orvane::Kelporia
