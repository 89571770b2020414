/*
 * Asks RectTransform::Of for the object's rectangle on waking and lists the layout overrides for
 * reflection. The fields are bound straight to the members, so values set through them bypass the
 * setters, which only store as well.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void LayoutElement::Awake() { RectTransform::Of(gameObject()); }

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

}  // namespace Engine
