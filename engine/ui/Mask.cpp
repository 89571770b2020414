#include "engine/ui/Mask.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

}  // namespace Engine
