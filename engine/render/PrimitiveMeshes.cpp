#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole of a sphere
// The coarse shapes: about a ninth of the faces, still round at a few pixels across.
constexpr int kCoarseSegments = 8;
constexpr int kCoarseRings = 6;

struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    // A quad a-b-c-d listed clockwise as seen from its front.
    void Quad(int a, int b, int c, int d) { tris.insert(tris.end(), {a, b, c, a, c, d}); }
    void Tri(int a, int b, int c) { tris.insert(tris.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(v);
        m->SetNormals(n);
        m->SetUVs(uv);
        m->SetTriangles(tris);
        return m;
    }
};

// Rows of vertices around the y axis: row r lies at height y[r] with radius rad[r]; its
// normal is (horizontal, vertical) = slope[r] turned around the axis. The seam vertex is
// doubled so that texture coordinates wrap.
void Lathe(Builder& b, const std::vector<float>& y, const std::vector<float>& rad, const std::vector<Vector2>& slope,
           int segments) {
    const int rows = static_cast<int>(y.size());
    const int base = static_cast<int>(b.v.size());
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 dir{std::sin(a), 0, std::cos(a)};
            Vector3 nrm = glm::normalize(dir * slope[r].x + Vector3{0, slope[r].y, 0});
            b.Add(dir * rad[r] + Vector3{0, y[r], 0}, nrm,
                  {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            int a = base + r * stride + s, c = base + (r + 1) * stride + s;
            // Segments turn from +z towards +x, rows rise: this order is clockwise from outside.
            b.Quad(a, a + 1, c + 1, c);
        }
}

std::shared_ptr<Mesh> BuildCube() {
    Builder b;
    struct Face {
        Vector3 n, u, v;  // normal and the two in-plane axes (u right, v up seen from outside)
    };
    const std::array<Face, 6> faces{{
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    }};
    for (const auto& f : faces) {
        Vector3 c = f.n * 0.5f;
        int a = b.Add(c - f.u * 0.5f - f.v * 0.5f, f.n, {0, 0});
        int bb = b.Add(c - f.u * 0.5f + f.v * 0.5f, f.n, {0, 1});
        int cc = b.Add(c + f.u * 0.5f + f.v * 0.5f, f.n, {1, 1});
        int d = b.Add(c + f.u * 0.5f - f.v * 0.5f, f.n, {1, 0});
        b.Quad(a, bb, cc, d);
    }
    return b.Finish("Cube");
}

// A sphere of radius r split at the equator by a straight part of half height h (h = 0: a
// sphere; h > 0: a capsule).
std::shared_ptr<Mesh> BuildRoundedShape(const char* name, float r, float h, int segments, int rings) {
    Builder b;
    std::vector<float> y, rad;
    std::vector<Vector2> nrm;
    const int half = rings / 2;
    for (int i = 0; i <= rings; ++i) {
        float phi = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);  // -90 .. 90 degrees
        float offset = h > 0 ? (i < half ? -h : (i > half ? h : 0)) : 0.0f;
        auto row = [&](float off) {
            y.push_back(std::sin(phi) * r + off);
            rad.push_back(std::cos(phi) * r);
            nrm.push_back({std::cos(phi), std::sin(phi)});
        };
        if (h > 0 && i == half) {
            row(-h);  // the equator twice: the straight part between the halves
            row(h);
        } else {
            row(offset);
        }
    }
    Lathe(b, y, rad, nrm, segments);
    return b.Finish(name);
}

std::shared_ptr<Mesh> BuildCylinder(int segments) {
    Builder b;
    const float r = 0.5f, h = 1.0f;
    Lathe(b, {-h, h}, {r, r}, {{1, 0}, {1, 0}}, segments);
    // Caps: a centre and a fan, each with its own normal.
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? h : -h;
        Vector3 n{0, side == 0 ? 1.0f : -1.0f, 0};
        int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            b.Add({std::sin(a) * r, y, std::cos(a) * r}, n, {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            if (side == 0)
                b.Tri(centre, first + s, first + s + 1);
            else
                b.Tri(centre, first + s + 1, first + s);
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> BuildPlane() {
    Builder b;
    const int cells = 10;
    for (int zi = 0; zi <= cells; ++zi)
        for (int xi = 0; xi <= cells; ++xi) {
            float u = static_cast<float>(xi) / cells, v = static_cast<float>(zi) / cells;
            b.Add({-5.0f + 10.0f * u, 0, -5.0f + 10.0f * v}, {0, 1, 0}, {u, v});
        }
    const int stride = cells + 1;
    for (int zi = 0; zi < cells; ++zi)
        for (int xi = 0; xi < cells; ++xi) {
            int a = zi * stride + xi;
            b.Quad(a, a + stride, a + stride + 1, a + 1);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> BuildQuad() {
    Builder b;
    Vector3 n{0, 0, -1};
    int a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    int bb = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    int c = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    int d = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    b.Quad(a, bb, c, d);
    return b.Finish("Quad");
}

constexpr std::array<const char*, 6> kNames{"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"};

}  // namespace

const char* PrimitiveMeshes::Name(PrimitiveType type) { return kNames[static_cast<std::size_t>(type)]; }

std::shared_ptr<Mesh> PrimitiveMeshes::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return BuildCube();
        case PrimitiveType::Sphere: return BuildRoundedShape("Sphere", 0.5f, 0.0f, kSegments, kRings);
        case PrimitiveType::Cylinder: return BuildCylinder(kSegments);
        case PrimitiveType::Capsule: return BuildRoundedShape("Capsule", 0.5f, 0.5f, kSegments, kRings);
        case PrimitiveType::Plane: return BuildPlane();
        case PrimitiveType::Quad: return BuildQuad();
    }
    return BuildCube();
}

std::shared_ptr<Mesh> PrimitiveMeshes::BuildCoarse(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return BuildRoundedShape("Sphere", 0.5f, 0.0f, kCoarseSegments, kCoarseRings);
        case PrimitiveType::Cylinder: return BuildCylinder(kCoarseSegments);
        case PrimitiveType::Capsule: return BuildRoundedShape("Capsule", 0.5f, 0.5f, kCoarseSegments, kCoarseRings);
        default: return Build(type);
    }
}

std::shared_ptr<Mesh> PrimitiveMeshes::Get(PrimitiveType type) {
    static std::mutex mutex;
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    std::lock_guard lock(mutex);
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

std::shared_ptr<Mesh> PrimitiveMeshes::Find(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return Get(static_cast<PrimitiveType>(i));
    return nullptr;
}

}  // namespace Engine
