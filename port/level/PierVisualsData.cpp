/*
 * Exposes a pier model's prefab and crew position to the type builder; both members are private.
 */
#include "port/level/PierVisualsData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void PierVisualsData::Reflect(Engine::TypeBuilder<PierVisualsData>& t) {
    t.Field("prefab", &PierVisualsData::prefab).Field("workersLocalPosition", &PierVisualsData::workersLocalPosition);
}

}  // namespace Orvane::Kelporia
