/*
 * Registers the four padding edges by name; the horizontal and vertical sums are derived from
 * them.
 */
#include "engine/ui/RectOffset.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

}  // namespace Engine
