/*
 * Turns sampled paths into road meshes and checks the result vertex by vertex. The plain tests
 * call the strip builders on hand-written points; the fixture tests place generators on scene
 * objects, give them a path and follow the mesh to the filter, the texture scale to the material
 * and, for the raised generator, the mesh data back into the path. The flat generator builds in
 * the xy plane, while the raised one keeps heights and widens the road horizontally. The last test
 * loads paths, generators and a controller from data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/paths/FrameworkPathsComponents.h"
#include "framework/paths/GeneratedPath.h"
#include "framework/paths/PathController.h"
#include "framework/paths/PathMeshGenerator2D.h"
#include "framework/paths/PathMeshGenerator3D.h"
#include "tests/support/SceneFixture.h"

using Engine::Vector2;
using Engine::Vector3;
using Orvane::GeneratedPath;
using Orvane::PathMeshGenerator2D;
using Orvane::PathMeshGenerator3D;

namespace {

std::shared_ptr<GeneratedPath> Line(float length, bool closed = false) {
    auto path = std::make_shared<GeneratedPath>();
    path->SetName("Harbour Road");
    // Controls at the thirds keep samples evenly placed along x, so the vertex counts below follow
    // from the length alone.
    path->points = {{0, 0, 0}, {length / 3, 0, 0}, {length * 2 / 3, 0, 0}, {length, 0, 0}};
    if (closed) path->SetIsClosed(true);
    return path;
}

class PathMeshTest : public Engine::Testing::SceneTest {
protected:
    PathMeshTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterEngineComponents(r);
        Engine::RegisterRenderComponents(r);
        Orvane::RegisterFrameworkPathsComponents(r);
    }
    // Filter and renderer are added before the generator. Tests of the 3D generator still set its
    // meshFilter by hand, while those of the 2D one need no such step.
    template <class G>
    G* MakeGenerator(bool withMaterial) {
        Engine::GameObject* go = Create("Road");
        go->AddComponent<Engine::MeshFilter>();
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        if (withMaterial) renderer->SetSharedMaterials({std::make_shared<Engine::Material>("Asphalt")});
        return go->AddComponent<G>();
    }
};

}  // namespace

TEST(PathMesh, FlatStripOfThreePoints) {
    PathMeshGenerator2D generator;
    generator.roadWidth = 2;
    const std::vector<Vector3> points{{0, 0, 5}, {1, 0, 5}, {2, 0, 5}};
    auto open = generator.CreateRoadMesh(points, false);
    // Each point gives two vertices, left edge first, at half the road width of 2 to either side.
    const std::vector<Vector3> vertices{{0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {1, -1, 0}, {2, 1, 0}, {2, -1, 0}};
    EXPECT_EQ(open->vertices(), vertices);  // flattened onto z = 0
    // The second coordinate climbs to 1 at the middle point and falls back to 0, so the texture
    // matches where the two ends of a closed road meet.
    EXPECT_EQ(open->uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    // The gap after point i uses vertices 2i, 2i+2, 2i+1 and then 2i+1, 2i+2, 2i+3; the order sets
    // which way the faces look.
    EXPECT_EQ(open->triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));

    auto closed = generator.CreateRoadMesh(points, true);
    EXPECT_EQ(closed->vertexCount(), 6);
    EXPECT_EQ(closed->uv().size(), 6u);
    // Closing adds no vertices, only one more pair of triangles whose indices wrap: 6 becomes 0
    // and 7 becomes 1.
    EXPECT_EQ(closed->triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5, 4, 0, 5, 5, 0, 1}));
}

TEST(PathMesh, RaisedStripKeepsHeightsAndTheStaticWidth) {
    const std::vector<Vector3> points{{0, 2, 0}, {1, 2, 0}, {2, 3, 0}, {3, 3, 0}};
    auto mesh = PathMeshGenerator3D::CreateRoadMesh(points, false);
    ASSERT_EQ(mesh->vertexCount(), 8);
    // The edges are 2.5 to either side, a total width of 5, with no generator instance to set it.
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 2, 2.5f));  // left of +x is +z
    EXPECT_EQ(mesh->vertices()[1], Vector3(0, 2, -2.5f));
    EXPECT_EQ(mesh->vertices()[6], Vector3(3, 3, 2.5f));
    EXPECT_EQ(mesh->triangles().size(), 18u);
    // Vertex 4 is the left edge of point 2, which lies two of three steps along the road.
    EXPECT_FLOAT_EQ(mesh->uv()[4].y, 2.0f / 3.0f);

    // A road along z has its edges along x, at the same width.
    auto alongZ = PathMeshGenerator3D::CreateRoadMesh(std::vector<Vector3>{{0, 0, 0}, {0, 0, 4}}, false);
    EXPECT_EQ(alongZ->vertices()[0], Vector3(-2.5f, 0, 0));
    EXPECT_EQ(alongZ->triangles().size(), 6u);
}

TEST(PathMesh, TooFewPointsMakeAnEmptyStrip) {
    Engine::LogCapture log;
    PathMeshGenerator2D generator;
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{{1, 1, 1}}}) {
        // The builder still returns a mesh, merely without vertices, so callers can use the result
        // directly. Two inputs through two builders make the four errors below.
        EXPECT_EQ(generator.CreateRoadMesh(points, true)->vertexCount(), 0);
        EXPECT_EQ(PathMeshGenerator3D::CreateRoadMesh(points, false)->vertexCount(), 0);
    }
    EXPECT_EQ(log.ErrorCount(), 4);
}

TEST_F(PathMeshTest, FlatGeneratorShowsTheRoadAndTilesItsTexture) {
    auto* generator = MakeGenerator<PathMeshGenerator2D>(true);
    generator->textureTiling = 5;
    generator->GeneratePathMesh(Line(8.5f));  // samples 0..8 and 8.5: ten points
    auto mesh = generator->GetComponent<Engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 20);
    // Ten points have nine gaps, each with two triangles: 9 x 6 = 54.
    EXPECT_EQ(mesh->triangles().size(), 54u);
    // 5 x 10 x 0.05 = 2.5 rounds to the even 2.
    auto material = generator->GetComponent<Engine::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(material->mainTextureScale(), Vector2(1, 2));
    generator->textureTiling = 7;  // 3.5 rounds to 4
    // No path is passed again: UpdateRoad uses the one kept from GeneratePathMesh and changes the
    // same shared material that was read above.
    generator->UpdateRoad();
    EXPECT_EQ(material->mainTextureScale(), Vector2(1, 4));
}

TEST_F(PathMeshTest, GeneratorsWithoutAMaterialSayHowToFixIt) {
    auto* flat = MakeGenerator<PathMeshGenerator2D>(false);
    flat->GeneratePathMesh(Line(3.5f));  // 0, 1, 2, 3 and 3.5
    EXPECT_EQ(log.Count(PathMeshGenerator2D::NO_MATERIAL_ERROR), 1);
    // A missing material is reported but does not stop the mesh from being built: five points, ten
    // vertices.
    EXPECT_EQ(flat->GetComponent<Engine::MeshFilter>()->sharedMesh()->vertexCount(), 10);

    auto* raised = MakeGenerator<PathMeshGenerator3D>(false);
    raised->path = Line(3);
    raised->meshFilter = raised->GetComponent<Engine::MeshFilter>();
    // The renderer field is left unset here, and the raised generator logs the same message as the
    // flat one, which brings the count to 2.
    raised->UpdateRoad();
    EXPECT_TRUE(log.Contains("Please assign material to MeshGenerator's MeshRenderer component."));
    EXPECT_EQ(log.Count(PathMeshGenerator2D::NO_MATERIAL_ERROR), 2);
}

TEST_F(PathMeshTest, RaisedGeneratorStoresTheMeshInThePath) {
    auto* generator = MakeGenerator<PathMeshGenerator3D>(true);
    generator->meshFilter = generator->GetComponent<Engine::MeshFilter>();
    generator->meshRenderer = generator->GetComponent<Engine::MeshRenderer>();
    auto path = Line(20.5f);
    path->cachedEvenlySpacedPointsSpacing = 2;  // 0, 2, ..., 20 and 20.5: twelve points
    generator->path = path;
    generator->tiling = 1;
    generator->UpdateRoad();
    auto mesh = generator->meshFilter->sharedMesh();
    ASSERT_TRUE(mesh);
    // The path keeps its own copy of the mesh data, equal to what the filter shows.
    EXPECT_EQ(path->meshVertices, mesh->vertices());
    EXPECT_EQ(path->meshTriangles, mesh->triangles());
    EXPECT_EQ(path->meshUVs, mesh->uv());
    EXPECT_EQ(path->meshVertices.size(), 24u);
    // 1 x 12 x 2 x 0.05 = 1.2 rounds to 1.
    EXPECT_EQ(generator->meshRenderer->sharedMaterial()->mainTextureScale(), Vector2(1, 1));

    // The cache is filled first because the marker objects are made from the cached samples, one
    // child for each.
    path->cachedEvenlySpacedPoints = path->CalculateEvenlySpacedPoints(-1, 1);
    Engine::GameObject* samples = generator->GenerateEvenlySpacedPoints();
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->name(), "Harbour Road_EvenlySpacedPoints");
    ASSERT_EQ(samples->transform().childCount(), 12);
    Engine::Transform* third = samples->transform().GetChild(2);
    // Child 2 is the third sample, at 2 x 2 = 4 along the road.
    EXPECT_NEAR(third->position().x, 4.0f, 1e-3f);
    EXPECT_EQ(third->position().y, 0.0f);
    EXPECT_EQ(third->localScale(), Vector3(0.1f));
}

TEST_F(PathMeshTest, PathsAndGeneratorsLoadFromData) {
    // The asset is added before the scene loads, so that both components can find it by name.
    Engine::Testing::AddFixtureDataAsset(*world, "Pier Road", R"({"type": "GeneratedPath", "fields": {
        "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]], "cachedEvenlySpacedPointsSpacing": 2,
        "isClosed": false, "autoSetControlPoints": true}})");
    Load(R"({"objects": [{"id": 1, "name": "Road", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "PathMeshGenerator2D", "fields": {"path": "Pier Road", "roadWidth": 3}},
        {"type": "PathController", "fields": {"path": "Pier Road"}}]}]})");
    auto path = Engine::Assets::Load<GeneratedPath>("Pier Road");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->NumSegments(), 1);
    EXPECT_TRUE(path->AutoSetControlPoints());
    EXPECT_EQ(path->cachedEvenlySpacedPointsSpacing, 2);

    Engine::GameObject* road = Find("Road");
    ASSERT_TRUE(road);
    auto* generator = road->GetComponent<PathMeshGenerator2D>();
    ASSERT_TRUE(generator);
    // Equal pointers show that the generator holds the shared asset itself and not a copy, so
    // edits made through one holder reach the others.
    EXPECT_EQ(generator->path, path);
    EXPECT_TRUE(generator->meshFilter);  // taken from its own object
    generator->UpdateRoad();
    // The loaded width of 3 puts the left edge 1.5 above the centre line.
    EXPECT_EQ(generator->meshFilter->sharedMesh()->vertices()[0], Vector3(0, 1.5f, 0));

    auto* controller = road->GetComponent<Orvane::PathController>();
    ASSERT_TRUE(controller);
    // The scene sets only the path, so this colour and the flag below are the controller's
    // defaults.
    EXPECT_EQ(controller->selectedSegmentCol, Engine::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_TRUE(controller->displayControlPoints);
    path->AddSegment({6, 1, 0});
    controller->CreatePath();
    // CreatePath starts the shared path over: the 7 points present after AddSegment are replaced
    // by a single segment of 4, from the origin to (2, 0, 0).
    EXPECT_EQ(path->NumPoints(), 4);
    EXPECT_EQ(path->points[3], Vector3(2, 0, 0));
}
