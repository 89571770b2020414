#include "engine/render/BoundsMath.h"

namespace Engine {

Bounds BoundsMath::Transformed(const Bounds& b, const Matrix4& m) {
    // Centre through the full matrix; extents through the absolute linear part.
    Bounds out;
    out.center = Vector3(m * Vector4(b.center, 1.0f));
    for (int row = 0; row < 3; ++row) {
        float e = 0;
        for (int col = 0; col < 3; ++col) e += std::fabs(m[col][row]) * b.extents[col];
        out.extents[row] = e;
    }
    return out;
}

}  // namespace Engine
