/*
 * Describes the offset to the type builder by its name.
 */
#include "engine/camera/CameraOffset.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void CameraOffset::Reflect(TypeBuilder<CameraOffset>& t) { t.Field("offset", &CameraOffset::offset_); }

}  // namespace Engine
