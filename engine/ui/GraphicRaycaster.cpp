/*
 * Asks RectTransform::Of for the object's rectangle on waking and EventSystem::Of for the world's
 * event system on enabling; both results are dropped, so the calls matter for their effect.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void GraphicRaycaster::Awake() { RectTransform::Of(gameObject()); }

void GraphicRaycaster::OnEnable() { EventSystem::Of(gameObject().world()); }

}  // namespace Engine
