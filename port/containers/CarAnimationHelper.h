#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

class ContainerBehavior;

// Sits on the crane's animator and hands the crane clips' events to the container.
class CarAnimationHelper : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "CarAnimationHelper"; }
    static void Reflect(Engine::TypeBuilder<CarAnimationHelper>& t);

    Engine::Handle<ContainerBehavior> car;

    void OnAnimationEvent(const std::string& name) override;

    void OnContainerPicked();
    void OnContainerPlaced();
    void OnCraneMoveFinished();
    void OnCraneDerived();
    void HasReturned();
    void ResetStorage();
};

}  // namespace Orvane::Kelporia
