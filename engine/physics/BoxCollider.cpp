#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    return WorldShape::Box(t.TransformPoint(center()), t.rotation(), size_ * t.lossyScale() * 0.5f);
}

}  // namespace Engine
