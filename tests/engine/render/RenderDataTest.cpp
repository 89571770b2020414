/*
 * Loads scenes and assets written as JSON and checks that render components come out with the
 * values given, or that a fault is reported with a message that names it. The fixture registers
 * the render component types and adds a texture, plus a material and a sprite that refer to it by
 * name; scenes then name these assets in their fields. Results are read back through the
 * components themselves, so parsing and hand-over are both covered.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/SceneFixture.h"

namespace Engine {
namespace {

class RenderDataTest : public Testing::SceneTest {
protected:
    RenderDataTest() {
        // Must come before any scene is loaded: the type names in the JSON are looked up among the
        // registered types.
        RegisterRenderComponents(ComponentRegistry::Instance());
        AssetDatabase::Of(*world).SetRoots({});
        Testing::AddFixtureDataAsset(*world, "Atlas", R"({"type": "Texture", "fields": {"width": 512, "height": 256}})");
        Testing::AddFixtureDataAsset(*world, "Water", R"({"type": "Material", "fields": {
            "mainColorName": "_BaseColor",
            "properties": {"colors": {"_BaseColor": "#336699", "_HorizonColor": [1, 1, 1, 0.5]},
                           "floats": {"_Wave": 0.25}, "vectors": {"_Wind": [1, 0]},
                           "textures": {"_MainTex": "Atlas"}},
            "keywords": ["_EMISSION"]}})");
        Testing::AddFixtureDataAsset(*world, "Icon", R"({"type": "Sprite", "fields": {
            "texture": "Atlas", "rect": [0, 0, 128, 64], "pivot": [0.5, 0], "pixelsPerUnit": 64}})");
    }
};

TEST_F(RenderDataTest, SceneBuildsRenderComponentsFromData) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "farClipPlane": 300, "cullingMask": 7}}]},
        {"name": "Sea", "components": [{"type": "MeshFilter", "fields": {"mesh": "Plane"}},
                                       {"type": "MeshRenderer", "fields": {"materials": ["Water"]}}]},
        {"name": "Badge", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Icon", "color": "#FF000080", "flipX": true}}]},
        {"name": "Trail", "components": [{"type": "LineRenderer", "enabled": false,
                                          "fields": {"positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.2, "loop": true}}]},
        {"name": "Splash", "components": [{"type": "ParticleSystem", "fields": {
            "main": {"duration": 2, "loop": false, "startLifetime": {"min": 0.5, "max": 1.5},
                     "startColor": {"min": "#FFFFFF", "max": "#00FFFF"}, "simulationSpace": "World"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}}}]}
    ]})"));

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 40);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 300);
    // The mask has one bit per layer: 7 stands for layers 0, 1 and 2.
    EXPECT_EQ(cam->cullingMask(), 7u);

    auto* sea = Find("Sea")->GetComponent<MeshRenderer>();
    // Same pointer, not merely an equal shape: a built-in mesh named in data is the shared one.
    EXPECT_EQ(Find("Sea")->GetComponent<MeshFilter>()->sharedMesh(), PrimitiveMeshes::Get(PrimitiveType::Plane));
    auto water = sea->sharedMaterial();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->name(), "Water");
    EXPECT_EQ(water->mainColorName(), "_BaseColor");
    // color() follows mainColorName, here _BaseColor. In #336699 the last pair is blue: 0x99 =
    // 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(water->color().b, 0x99 / 255.0f, 1e-6f);
    EXPECT_EQ(water->GetColor("_HorizonColor"), Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(water->GetFloat("_Wave"), 0.25f);
    // The data gives two numbers; the missing ones are filled with 0.
    EXPECT_EQ(water->GetVector("_Wind"), Vector4(1, 0, 0, 0));
    ASSERT_NE(water->mainTexture(), nullptr);
    EXPECT_EQ(water->mainTexture()->width(), 512);
    EXPECT_TRUE(water->IsKeywordEnabled("_EMISSION"));
    // sharedMaterial() above returned the material under its plain name; material() gives the
    // renderer an instance of its own.
    EXPECT_EQ(sea->material()->name(), "Water (Instance)") << "slots from data instance like any other";

    auto* badge = Find("Badge")->GetComponent<SpriteRenderer>();
    ASSERT_NE(badge->sprite(), nullptr);
    // 128 x 64 pixels at 64 per unit make 2 x 1 units. The pivot (0.5, 0) is the middle of the
    // bottom edge, so x runs from -1 to 1 and y from 0 to 1.
    EXPECT_EQ(badge->sprite()->bounds().min(), Vector3(-1, 0, 0));
    EXPECT_EQ(badge->sprite()->bounds().max(), Vector3(1, 1, 0));
    EXPECT_TRUE(badge->flipX());
    EXPECT_NEAR(badge->color().a, 128 / 255.0f, 1e-6f);

    auto* trail = Find("Trail")->GetComponent<LineRenderer>();
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_TRUE(trail->loop());

    auto* splash = Find("Splash")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(splash->main().loop);
    EXPECT_EQ(splash->main().startLifetime.max, 1.5f);
    // Six hex digits leave alpha at 1; the badge's eight-digit colour above sets it with the last
    // pair, 0x80 = 128.
    EXPECT_EQ(splash->main().startColor.max, Color(0, 1, 1, 1));
    EXPECT_EQ(splash->main().simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_TRUE(splash->isPlaying()) << "plays on awake by default";
    // The burst needs a step to be emitted; with a rate of 0 its 12 particles are the exact count.
    Step();
    EXPECT_EQ(splash->particleCount(), 12);
}

TEST_F(RenderDataTest, FaultsAreReportedWithTheirField) {
    struct Case {
        const char* json;
        const char* mention;
    };
    // One fault per scene, in order: an unknown mesh name, a material that cannot be found, a
    // range with only its lower end, and an enum name outside the known ones.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "MeshFilter", "fields": {"mesh": "Teapot"}}]}]})",
         "field 'mesh': unknown mesh 'Teapot'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Nope"]}}]}]})",
         "data asset 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "fields": {"main": {"startSpeed": {"min": 1}}}}]}]})",
         "expected a number or {\"min\": a, \"max\": b}"},
        {R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "fields": {"drawMode": "Stretched"}}]}]})",
         "unknown value \"Stretched\""},
    };
    for (const Case& c : cases) {
        auto err = Testing::FixtureSceneError(*world, c.json);
        ASSERT_TRUE(err) << c.json;
        EXPECT_NE(err->message.find(c.mention), std::string::npos) << err->message;
    }
    // The fault lies in the material and not in the scene; the error must still come up through
    // the scene that refers to it.
    Testing::AddFixtureDataAsset(*world, "Bad", R"({"type": "Material", "fields": {"properties": {"colours": {}}}})");
    auto err = Testing::FixtureSceneError(
        *world, R"({"objects": [{"name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Bad"]}}]}]})");
    ASSERT_TRUE(err);
    EXPECT_NE(err->message.find("unknown key \"colours\""), std::string::npos) << err->message;
}

TEST_F(RenderDataTest, CameraValuesFromDataThatWouldBreakTheViewAreMadeUsable) {
    // Each value would spoil the projection: a near plane at 0 and a field of view of 0 lead to
    // divisions by zero, and a far plane at -5 lies behind the near one.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fields": {
        "nearClipPlane": 0, "farClipPlane": -5, "fieldOfView": 0}}]}]})"));
    auto* cam = Find("Cam")->GetComponent<Camera>();
    EXPECT_GT(cam->nearClipPlane(), 0);
    EXPECT_GT(cam->farClipPlane(), cam->nearClipPlane());
    EXPECT_GT(cam->fieldOfView(), 0);
    // A point straight ahead must map to finite pixels; infinity or NaN would show that a bad
    // value reached the projection.
    Vector3 s = cam->WorldToScreenPoint({0, 0, 5});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
}  // namespace Engine
