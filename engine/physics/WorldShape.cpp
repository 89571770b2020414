/*
 * Builds world-space shapes, bounds them and tests pairs for overlap. Overlaps orders the two
 * shapes by kind and picks one test per combination: separating axes for two boxes, and for the
 * rest a squared distance compared with a squared radius or sum of radii. A capsule is treated as
 * all points within its radius of the segment p0-p1, which reduces its tests to segment distances.
 * The box tests rely on unit axes and non-negative half extents, which the factory functions set
 * up.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// Parallel-edge slack of the box test: cross products of near-parallel axes are tiny, and
// without it rounding could report a false separating axis.
constexpr float kParallelSlack = 1e-6f;

float SqDistPointSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of zero length counts as the point a, which avoids dividing by zero.
    float t = len2 > 0.0f ? glm::dot(p - a, ab) / len2 : 0.0f;
    // The clamp keeps the closest point on the segment: for p = (5,0,0) and a segment from the
    // origin to (2,0,0), t falls from 2.5 to 1 and the result is 9.
    t = std::clamp(t, 0.0f, 1.0f);
    const Vector3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// Closest points of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SqDistSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    // Compared with squared lengths, so a segment up to about 1e-6 long is handled as a point.
    constexpr float eps = 1e-12f;
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= eps && e <= eps) {
        // both are points
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments the denominator vanishes and no single s is best, so 0 is
            // taken and the steps below correct it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the old s no longer fits and is solved again for that end.
            // Segments (0,0,0)-(4,0,0) and (6,1,0)-(8,1,0) give s = 0 and t = -3; t becomes 0, s
            // becomes 1, and the squared distance is 5.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(d, d);
}

// A point in the box's own frame (origin at its centre, its axes as x, y, z).
Vector3 ToBoxFrame(const WorldShape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    // Dot products give coordinates along the axes only because the axes are unit length and
    // perpendicular.
    return {glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
}

float SqDistPointBox(const WorldShape& box, const Vector3& p) {
    const Vector3 l = ToBoxFrame(box, p);
    float sq = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Only the part beyond a face counts, so a point inside gives 0. With half extents of 1,
        // the local point (3, 0.5, -2) exceeds by 2 and 1, giving 5.
        const float excess = std::fabs(l[i]) - box.halfExtents[i];
        if (excess > 0.0f) sq += excess * excess;
    }
    return sq;
}

// Slab test of segment a-b (in the box frame) against the box.
bool SegmentHitsBox(const Vector3& a, const Vector3& b, const Vector3& half) {
    // t0 to t1 is the stretch of the segment inside all slabs looked at so far.
    float t0 = 0.0f;
    float t1 = 1.0f;
    const Vector3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        // Nearly parallel to this slab: dividing by d[i] would be unstable, and the segment is
        // either within the slab or misses the box.
        if (std::fabs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float lo = (-half[i] - a[i]) / d[i];
        float hi = (half[i] - a[i]) / d[i];
        // A segment running in the negative direction meets the far face first.
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        if (t0 > t1) return false;
    }
    return true;
}

// Distance between a segment and a box. When they do not meet, the closest pair has an end
// of the segment on one side or an edge of the box on the other, so those cases cover it.
float SqDistSegmentBox(const WorldShape& box, const Vector3& p0, const Vector3& p1) {
    const Vector3 a = ToBoxFrame(box, p0);
    const Vector3 b = ToBoxFrame(box, p1);
    const Vector3& h = box.halfExtents;
    if (SegmentHitsBox(a, b, h)) return 0.0f;
    // The ends are already in the box frame, so the copy gets a zero centre and unit axes; with
    // the original box SqDistPointBox would transform them twice.
    WorldShape local = box;
    local.center = Vector3{0.0f};
    local.axis[0] = {1, 0, 0};
    local.axis[1] = {0, 1, 0};
    local.axis[2] = {0, 0, 1};
    float best = std::min(SqDistPointBox(local, a), SqDistPointBox(local, b));
    // Four sign pairs for each of three directions give the box's 12 edges.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int su = -1; su <= 1; su += 2)
            for (int sv = -1; sv <= 1; sv += 2) {
                Vector3 e0{0.0f};
                e0[u] = h[u] * static_cast<float>(su);
                e0[v] = h[v] * static_cast<float>(sv);
                Vector3 e1 = e0;
                e0[axis] = -h[axis];
                e1[axis] = h[axis];
                best = std::min(best, SqDistSegmentSegment(a, b, e0, e1));
            }
    }
    return best;
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1); touching counts as overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    float R[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // R turns b's axes into a's frame, so every axis below can be tested with plain
            // components.
            R[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(R[i][j]) + kParallelSlack;
        }
    const Vector3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    // The face normals of a. Boxes are apart on an axis when the centre distance exceeds the sum
    // of both projected half sizes; one such axis settles it.
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    // The face normals of b, with the centre offset projected onto each.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float rb = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // The nine cross products of an axis of a with an axis of b, needed for boxes that are
    // separated only edge to edge.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

float Sq(float v) { return v * v; }

}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    // Normalizing removes the scale that a quaternion not quite of unit length would add to the
    // axes.
    s.axis[0] = glm::normalize(rotation * Vector3{1, 0, 0});
    s.axis[1] = glm::normalize(rotation * Vector3{0, 1, 0});
    s.axis[2] = glm::normalize(rotation * Vector3{0, 0, 1});
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

WorldShape WorldShape::AxisBox(const Vector3& center, const Vector3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    // The axes keep their defaults, the world axes, so no rotation is needed.
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    // The midpoint is for completeness: Aabb and Overlaps work from p0 and p1 for a capsule.
    s.center = (p0 + p1) * 0.5f;
    s.p0 = p0;
    s.p1 = p1;
    s.radius = std::fabs(radius);
    return s;
}

Bounds WorldShape::Aabb() const {
    switch (kind) {
    case Kind::Box: {
        Vector3 e{0.0f};
        // Each axis adds its reach along x, y and z. A box with half extents of 1 turned 45
        // degrees about z reaches about 1.414 in x and y, and 1 in z.
        for (int i = 0; i < 3; ++i) e += glm::abs(axis[i]) * halfExtents[i];
        return {center, e};
    }
    case Kind::Sphere:
        return {center, Vector3{radius}};
    case Kind::Capsule:
        return Bounds::FromMinMax(glm::min(p0, p1) - Vector3{radius}, glm::max(p0, p1) + Vector3{radius});
    }
    return {center, Vector3{0.0f}};
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind > b.kind) return Overlaps(b, a);  // Box < Sphere < Capsule from here on
    switch (a.kind) {
    case K::Box:
        switch (b.kind) {
        case K::Box: return BoxBox(a, b);
        // Comparing squares avoids a square root, and <= makes touching count.
        case K::Sphere: return SqDistPointBox(a, b.center) <= Sq(b.radius);
        case K::Capsule: return SqDistSegmentBox(a, b.p0, b.p1) <= Sq(b.radius);
        }
        break;
    case K::Sphere:
        if (b.kind == K::Sphere) {
            const Vector3 d = a.center - b.center;
            return glm::dot(d, d) <= Sq(a.radius + b.radius);
        }
        // b can only be a capsule here, since the swap above rules out a box. The sphere's radius
        // is added to the capsule's, leaving a point against a segment.
        return SqDistPointSegment(a.center, b.p0, b.p1) <= Sq(a.radius + b.radius);
    case K::Capsule:
        return SqDistSegmentSegment(a.p0, a.p1, b.p0, b.p1) <= Sq(a.radius + b.radius);
    }
    return false;
}

}  // namespace Engine
