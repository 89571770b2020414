/*
 * Checks the built-in shapes, the rules a Mesh keeps when its data is replaced at runtime, and the
 * copy a MeshFilter makes. The parameterised test runs one set of geometric checks over a table of
 * shapes, in full and coarse form. The runtime tests feed a Mesh good and bad data in turn, so the
 * order of their calls matters: later checks rely on what earlier ones left behind. Winding is
 * clockwise seen from the front throughout.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct PrimitiveCase {
    PrimitiveType type;
    // The expected bounds, which the coarse form must match as well.
    Vector3 min, max;
    Vector3 inside;  // a point well inside, for the outward check
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

// The shared shape and its coarse form, which a backend draws in its place when it is small.
TEST_P(PrimitiveMeshTest, BoundsNormalsAndOutwardWinding) {
    const PrimitiveCase& c = GetParam();
    for (bool coarse : {false, true}) {
        auto mesh = coarse ? PrimitiveMeshes::BuildCoarse(c.type) : PrimitiveMeshes::Get(c.type);
        SCOPED_TRACE(std::string(PrimitiveMeshes::Name(c.type)) + (coarse ? ", coarse" : ""));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), PrimitiveMeshes::Name(c.type));
        // The tolerance is tight for the coarse form too, so a round shape with fewer faces must
        // still have vertices at its extremes along each axis.
        ExpectNear(mesh->bounds().min(), c.min);
        ExpectNear(mesh->bounds().max(), c.max);

        const auto& v = mesh->vertices();
        ASSERT_EQ(mesh->normals().size(), v.size());
        ASSERT_EQ(mesh->uv().size(), v.size());
        for (const auto& n : mesh->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);

        const auto tris = mesh->triangles();
        ASSERT_FALSE(tris.empty());
        ASSERT_EQ(tris.size() % 3, 0u);
        int faced = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[tris[i]], b = v[tris[i + 1]], d = v[tris[i + 2]];
            // Points out of the front side, and its length is twice the triangle's area.
            const Vector3 face = glm::cross(b - a, d - a);
            // A triangle with almost no area has no dependable direction, so the checks below
            // would hang on rounding.
            if (glm::length(face) < 1e-6f) continue;  // the slivers at a sphere's poles
            const Vector3 centroid = (a + b + d) / 3.0f;
            // The front side faces away from the inside, and agrees with the stored normals.
            EXPECT_GT(glm::dot(face, centroid - c.inside), 0) << "triangle " << i / 3;
            const Vector3 stored = mesh->normals()[tris[i]] + mesh->normals()[tris[i + 1]] + mesh->normals()[tris[i + 2]];
            EXPECT_GT(glm::dot(face, stored), 0) << "triangle " << i / 3;
            ++faced;
        }
        // Without this the loop could pass by skipping all the triangles.
        EXPECT_GT(faced, 0);
        if (coarse) {
            const auto full = PrimitiveMeshes::Get(c.type)->triangles().size();
            // Curved shapes lose detail in their coarse form; the cube, plane and quad have none
            // to lose and keep their count.
            if (c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Cylinder || c.type == PrimitiveType::Capsule)
                EXPECT_LT(tris.size() * 2, full) << "fewer than half the faces";
            else
                EXPECT_EQ(tris.size(), full);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
                                           PrimitiveCase{PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, {0, 0, 0}},
                                           PrimitiveCase{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, {0, 0, 0}},
                                           // Flat shapes: "inside" is a point behind the front.
                                           PrimitiveCase{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}, {0, -1, 0}},
                                           PrimitiveCase{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, 1}}),
                         [](const ::testing::TestParamInfo<PrimitiveCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits or underscores.
                             return std::string(PrimitiveMeshes::Name(info.param.type));
                         });

TEST(PrimitiveMeshes, SharedByNameAndBuiltFreshOnRequest) {
    EXPECT_EQ(PrimitiveMeshes::Find("Cube"), PrimitiveMeshes::Get(PrimitiveType::Cube));
    EXPECT_EQ(PrimitiveMeshes::Find("Teapot"), nullptr);
    // Build gives a separate mesh that can be changed without touching the one Get hands out.
    EXPECT_NE(PrimitiveMeshes::Build(PrimitiveType::Cube), PrimitiveMeshes::Get(PrimitiveType::Cube));
}

TEST(RuntimeMesh, BadIndicesAreRefusedAndTheMeshKept) {
    LogCapture log;
    Mesh m("Road");
    const Vector3 verts[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    m.SetVertices(verts);
    const int good[] = {0, 1, 2, 0, 2, 3};
    m.SetTriangles(good);
    ExpectNear(m.bounds().max(), {1, 0, 1});

    const int outside[] = {0, 1, 7};
    const int partial[] = {0, 1};
    const int negative[] = {0, -1, 2};
    for (auto bad : {std::span<const int>(outside), std::span<const int>(partial), std::span<const int>(negative)}) {
        // A bad list is refused whole: index 7 with four vertices, a count that is no multiple of
        // three, and a negative index each leave the earlier six indices in place and log one
        // error.
        m.SetTriangles(bad);
        EXPECT_EQ(m.triangles(), std::vector<int>(std::begin(good), std::end(good)));
    }
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("Mesh 'Road': index 7 is outside the 4 vertices."));

    // Fewer vertices than the indices need: the stale indices go, with a warning.
    const Vector3 two[] = {{0, 0, 0}, {1, 0, 0}};
    // Here the new data wins, unlike with bad indices: the old ones reach up to 3, which two
    // vertices cannot serve, so they are dropped.
    m.SetVertices(two);
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_TRUE(log.Contains("too few for its indices"));
}

TEST(RuntimeMesh, QuadSubMeshNormalsAndManualBounds) {
    Mesh m("Jet");
    m.MarkDynamic();
    const Vector3 verts[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    m.SetVertices(verts);
    // Read after SetVertices, so the rise checked below comes from SetIndices alone.
    const auto before = m.version();
    const int quad[] = {0, 1, 2, 3};
    // The last argument turns off the bounds update. The vertices span 1 by 1, yet the bounds stay
    // empty until something recalculates them, so a caller who passes false must see to them.
    m.SetIndices(quad, MeshTopology::Quads, 0, false);
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.GetTopology(0), MeshTopology::Quads);
    EXPECT_TRUE(m.triangles().empty()) << "quads are not triangles";
    EXPECT_EQ(m.bounds().size(), Vector3(0.0f)) << "bounds left alone when asked";
    m.RecalculateNormals();
    // The quad runs clockwise seen from -z: (0, 1, 0) x (1, 1, 0) = (0, 0, -1). This also shows
    // that normals are worked out for quads and not just for triangles.
    for (const auto& n : m.normals()) ExpectNear(n, {0, 0, -1});
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_EQ(m.subMeshCount(), 0);
    // Clear drops the vertices and sub-meshes but keeps the dynamic mark, so a mesh refilled often
    // is marked once.
    EXPECT_TRUE(m.isDynamic());
}

using MeshFilterTest = Testing::WorldTest;

TEST_F(MeshFilterTest, MeshIsAnOwnCopyOfTheSharedOne) {
    auto* f = Create("Box")->AddComponent<MeshFilter>();
    auto cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    f->SetSharedMesh(cube);
    // The first call copies the shared mesh and the filter keeps that copy, so the next call
    // returns the same pointer.
    auto own = f->mesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(own->name(), "Cube Instance");
    EXPECT_EQ(f->mesh(), own);
    own->Clear();
    EXPECT_GT(cube->vertexCount(), 0) << "the shared cube is untouched";

    auto* empty = Create("Stream")->AddComponent<MeshFilter>();
    // With nothing to copy, mesh() still returns a mesh to fill, so code that builds its geometry
    // can start from a bare filter.
    EXPECT_EQ(empty->mesh()->vertexCount(), 0) << "a filter without a mesh gets a new one";
}

}  // namespace
}  // namespace Engine
