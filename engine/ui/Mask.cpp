/*
 * Gives the object a rect transform on waking, adding one when missing, and registers the mask's
 * single setting.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void Mask::Awake() { RectTransform::Of(gameObject()); }

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

}  // namespace Engine
