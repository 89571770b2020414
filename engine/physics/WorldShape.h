#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace Engine {

// A collider's volume placed in world space: an oriented box, a sphere or a capsule. The
// contact step and the overlap queries test these, so a collider is measured once per step.
struct WorldShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 center{0.0f};                                    // box and sphere centre, world metres
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};     // box: unit axes in world space
    Vector3 halfExtents{0.0f};                               // box: half size along each axis, metres, >= 0
    Vector3 p0{0.0f};                                        // capsule: centre of one cap
    Vector3 p1{0.0f};                                        // capsule: centre of the other cap
    float radius = 0.0f;                                     // sphere and capsule, metres, >= 0

    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    static WorldShape AxisBox(const Vector3& center, const Vector3& halfExtents);
    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Capsule(const Vector3& p0, const Vector3& p1, float radius);

    // The smallest world-aligned box around the shape.
    Bounds Aabb() const;
};

// Whether two shapes share at least one point; touching surfaces count.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace Engine
