/*
 * Registers the outline's colour, distance and alpha switch by name with the type builder.
 */
#include "engine/ui/Outline.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void Outline::Reflect(TypeBuilder<Outline>& t) {
    t.Field("effectColor", &Outline::effectColor_)
        .Field("effectDistance", &Outline::effectDistance_)
        .Field("useGraphicAlpha", &Outline::useGraphicAlpha_);
}

}  // namespace Engine
