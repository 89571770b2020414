/*
 * Waking adds a rect transform if the object has none.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }

}  // namespace Engine
