/*
 * Edits the list of points and derives world bounds from it, transforming the points only when
 * they are local to the object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/BoundsMath.h"

namespace Engine {

// The clamp matters because a negative count cast to size_t would ask for a huge list.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3{0.0f}); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3{0.0f};
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions_.assign(points.begin(), points.end()); }

bool LineRenderer::TryGetWorldBounds(Bounds& out) const {
    if (positions_.empty()) return false;
    const Matrix4& m = transform().localToWorldMatrix();
    auto world = [&](const Vector3& p) { return useWorldSpace_ ? p : Vector3(m * Vector4(p, 1.0f)); };
    // Starting from the first point, not from zero, keeps the world origin out of the box.
    Vector3 lo = world(positions_[0]), hi = lo;
    for (const auto& p : positions_) {
        Vector3 w = world(p);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    out = Bounds::FromMinMax(lo, hi);
    // The points have no thickness, so the wider end's width pads the box.
    BoundsMath::Expand(out, std::max(startWidth_, endWidth_));
    return true;
}

}  // namespace Engine
