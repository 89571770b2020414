/*
 * Places the sphere in world space; absolute scale handles mirroring, so radius 0.5 at scale (1,
 * -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 s = glm::abs(t.lossyScale());
    return WorldShape::Sphere(t.TransformPoint(center()), std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace Engine
