/*
 * Turns the animation event named by CLOSED_EVENT into a call of OnClosed on the linked box; other
 * event names and an empty handle are ignored.
 */
#include "characters/market/BoxAnimHandler.h"

#include "characters/market/BoxResourceBehavior.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void BoxAnimHandler::OnBoxClosed() {
    if (BoxResourceBehavior* b = box.get()) b->OnClosed();
}

void BoxAnimHandler::OnAnimationEvent(const std::string& name) {
    if (name == CLOSED_EVENT) OnBoxClosed();
}

void BoxAnimHandler::Reflect(Engine::TypeBuilder<BoxAnimHandler>& t) { t.Field("box", &BoxAnimHandler::box); }

}  // namespace Orvane::Kelporia
