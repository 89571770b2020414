/*
 * Turns the text names of animation events into calls on the container that the crane serves.
 * OnAnimationEvent picks the method, and the method passes the call through a handle, so an event
 * that comes when the container is gone is dropped.
 */
#include "port/containers/CarAnimationHelper.h"

#include "port/containers/ContainerBehavior.h"

namespace Orvane::Kelporia {

void CarAnimationHelper::Reflect(Engine::TypeBuilder<CarAnimationHelper>& t) { t.Field("car", &CarAnimationHelper::car); }

void CarAnimationHelper::OnAnimationEvent(const std::string& name) {
    // Names are compared exactly, case included, and an unknown one is ignored without a message.
    // Renaming an event in a clip therefore needs the same change here, or the container's crane
    // sequence stops at that step.
    if (name == "OnContainerPicked") OnContainerPicked();
    else if (name == "OnContainerPlaced") OnContainerPlaced();
    else if (name == "OnCraneMoveFinished") OnCraneMoveFinished();
    else if (name == "OnCraneDerived") OnCraneDerived();
    else if (name == "HasReturned") HasReturned();
    else if (name == "ResetStorage") ResetStorage();
}

void CarAnimationHelper::OnContainerPicked() {
    if (ContainerBehavior* c = car.get()) c->OnContainerPicked();
}
void CarAnimationHelper::OnContainerPlaced() {
    if (ContainerBehavior* c = car.get()) c->OnContainerPlaced();
}
void CarAnimationHelper::OnCraneMoveFinished() {
    if (ContainerBehavior* c = car.get()) c->OnCraneMoveFinished();
}
void CarAnimationHelper::OnCraneDerived() {
    if (ContainerBehavior* c = car.get()) c->OnCraneDerived();
}
void CarAnimationHelper::HasReturned() {
    if (ContainerBehavior* c = car.get()) c->HasReturned();
}
void CarAnimationHelper::ResetStorage() {
    if (ContainerBehavior* c = car.get()) c->ResetStorage();
}

}  // namespace Orvane::Kelporia
