#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class HoverboardRVBehavior;

// On the hoverboard offer's animated model: the end of its hide animation reaches the offer.
class HoverboardAnimHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* HIDDEN_EVENT = "OnHidden";
    const char* TypeName() const override { return "HoverboardAnimHandler"; }

    Engine::Handle<HoverboardRVBehavior> rvBehavior;

    void OnHidden();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<HoverboardAnimHandler>& t) {
        t.Field("rvBehavior", &HoverboardAnimHandler::rvBehavior);
    }
};

}  // namespace Orvane::Kelporia
