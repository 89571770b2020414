#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class BoxResourceBehavior;

// On the box's animated model: the end of the closing reaches the box.
class BoxAnimHandler : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "BoxAnimHandler"; }

    static constexpr const char* CLOSED_EVENT = "OnBoxClosed";

    Engine::Handle<BoxResourceBehavior> box;

    void OnBoxClosed();
    void OnAnimationEvent(const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<BoxAnimHandler>& t);
};

}  // namespace Orvane::Kelporia
