#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    t.localToWorldMatrix();  // brings the world values, and their version, up to date
    // Physics asks for every box a few times a frame and most boxes stand still: the shape
    // is built again only once the object moves or the box is resized.
    if (cached_.valid && cached_.worldVersion == t.worldVersion() && cached_.center == center() && cached_.size == size_)
        return cached_.shape;
    cached_ = {true, t.worldVersion(), center(), size_,
               WorldShape::Box(t.TransformPoint(center()), t.rotation(), size_ * t.lossyScale() * 0.5f)};
    return cached_.shape;
}

}  // namespace Engine
