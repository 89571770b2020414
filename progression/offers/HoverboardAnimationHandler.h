#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class HoverboardBehavior;

// On the board's animated model: the end of its hide animation reaches the board through it.
class HoverboardAnimationHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* HIDDEN_EVENT = "OnHidden";
    const char* TypeName() const override { return "HoverboardAnimationHandler"; }

    Engine::Handle<HoverboardBehavior> hoverboard;

    void OnHidden();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<HoverboardAnimationHandler>& t) {
        t.Field("hoverboard", &HoverboardAnimationHandler::hoverboard);
    }
};

}  // namespace Orvane::Kelporia
