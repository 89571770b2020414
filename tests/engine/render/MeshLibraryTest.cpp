/*
 * Checks how MeshLibrary turns JSON into meshes, what it reports for bad data, and how it finds
 * and shares meshes from a folder. Most tests go straight through FromJson by way of Parse; the
 * last one writes a real file and uses Get. Failure is a null mesh plus a message in the error
 * string. The folder is static state of the library, so a test that changes it must set it back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "KelpPaths.h"
#include "engine/render/MeshLibrary.h"

namespace Engine::Testing {
namespace {

// The JSON text must be well formed, because parse throws on bad syntax; error reports problems
// with the content instead.
std::shared_ptr<Mesh> Parse(const char* json, std::string& error) {
    return MeshLibrary::FromJson(nlohmann::json::parse(json), "Test", error);
}

// A square and a triangle: each face gets its own corners and its own normal out of its front
// (clockwise seen from there), and polygons become fans of triangles.
TEST(MeshLibraryTest, FacesBecomeFlatTrianglesFacingOutOfTheirFront) {
    std::string error;
    // The square's corners run clockwise seen from above; the triangle's seen from -z.
    auto mesh = Parse(R"({"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 0], [0, 1, 0]],
                          "faces": [[0, 1, 2, 3], [0, 4, 3]]})", error);
    ASSERT_TRUE(mesh) << error;
    // The faces share vertices 0 and 3 but not their corners, as each corner carries its face's
    // normal: 4 + 3 = 7. The square makes two triangles and the triangle one, hence 9 indices.
    EXPECT_EQ(mesh->vertexCount(), 7);
    ASSERT_EQ(mesh->triangles().size(), 9u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh->normals()[i], Vector3(0, 1, 0)) << i;
    for (int i = 4; i < 7; ++i) EXPECT_EQ(mesh->normals()[i], Vector3(0, 0, -1)) << i;
    const auto t = mesh->triangles();
    const auto& v = mesh->vertices();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // With clockwise fronts this cross product points out of the front. For the square's
        // corners 0, 1, 2 it is (0, 0, 1) x (1, 0, 1) = (0, 1, 0), which is up.
        const Vector3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::dot(n, mesh->normals()[t[i]]), 0.0f) << "triangle " << i / 3 << " keeps its face's winding";
    }
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 1));
}

// Mirrored faces face out on the other side; sub-meshes keep their faces apart for their
// materials.
TEST(MeshLibraryTest, MirroredFacesFaceOutAndSubMeshesKeepTheirFaces) {
    std::string error;
    auto mesh = Parse(R"({"vertices": [[0.5, 0, 0], [0.5, 1, 0], [0.5, 1, 1], [0.5, 0, 1]], "mirrorX": true,
                          "subMeshes": [[[0, 1, 2, 3]], [[3, 2, 1, 0]]]})", error);
    ASSERT_TRUE(mesh) << error;
    ASSERT_EQ(mesh->subMeshCount(), 2);
    // A square is two triangles, or 6 indices, and its mirror adds 6 more.
    EXPECT_EQ(mesh->GetIndices(0).size(), 12u) << "the face and its mirror";
    EXPECT_EQ(mesh->GetIndices(1).size(), 12u);
    const auto& n = mesh->normals();
    const auto& v = mesh->vertices();
    // Each sub-mesh has 8 corners, 4 of them mirrored. The first one's normals point away from x =
    // 0, so n.x and v.x share a sign on both sides. The second lists the square in reverse, so its
    // normals point towards x = 0 and the sign is flipped.
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_GT(n[i].x * v[i].x * (i < 8 ? 1 : -1), 0.0f) << i;
    EXPECT_FLOAT_EQ(mesh->bounds().min().x, -0.5f);
}

TEST(MeshLibraryTest, MalformedMeshesAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {Case{R"({"faces": [[0, 1, 2]]})", "needs a non-empty \"vertices\""},
                          Case{R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 3]]})", "face 0: 3 is not a vertex index"},
                          Case{R"({"vertices": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "faces": [[0, 1, 2]]})", "face 0 has no area"},
                          Case{R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1]]})", "at least three"},
                          Case{R"({"vertices": [[0, 0]], "faces": []})", "vertex 0 must be [x, y, z]"},
                          Case{R"({"vertices": [[0, 0, 0]]})", "either \"faces\" or \"subMeshes\""},
                          Case{R"({"vertices": [[0, 0, 0]], "faces": [], "colours": []})", "unknown field \"colours\""}}) {
        std::string error;
        EXPECT_FALSE(Parse(c.json, error)) << c.json;
        // Looks for a fragment, so the text around it may change, but the face or vertex number in
        // it must stay.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Meshes are read from their folder once and shared; names that reach out of it are refused.
TEST(MeshLibraryTest, MeshesLoadOnceFromTheirFolder) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "kelp-meshes";
    std::filesystem::create_directories(dir);
    // The first line is a comment, which standard JSON forbids; mesh files may contain them.
    std::ofstream(dir / "Wedge.json") << "// a wedge\n{\"vertices\": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], \"faces\": [[0, 1, 2]]}";
    MeshLibrary::SetFolder(dir.string());
    std::string error;
    auto a = MeshLibrary::Get("Wedge", error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->name(), "Wedge");
    // The same pointer comes back, so a change made through one holder is seen by the others.
    EXPECT_EQ(MeshLibrary::Get("Wedge", error), a);
    EXPECT_FALSE(MeshLibrary::Get("../Wedge", error));
    EXPECT_NE(error.find("not a valid mesh name"), std::string::npos);
    EXPECT_FALSE(MeshLibrary::Get("Missing", error));
    EXPECT_NE(error.find("Missing.json: file not found"), std::string::npos);
    MeshLibrary::Clear();
    // Points the library back at the project's meshes for tests that run later in this process.
    MeshLibrary::SetFolder(KELP_ASSETS_DIR "/meshes");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine::Testing
