/*
 * Checks how property values are stored and who sees a change to them, across materials,
 * renderers, property blocks and shader globals. Names and integer ids are two ways to the same
 * value, so the tests often write by one and read by the other. Materials are shared until a
 * renderer is asked for its own copy, property blocks are copied in both directions, and globals
 * depend on the current World, which is why those tests use the world fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

using MaterialTest = Testing::WorldTest;

TEST(ShaderProperty, IdsAreStablePerName) {
    const int a = Shader::PropertyToID("_BaseColor");
    EXPECT_GT(a, 0);
    EXPECT_EQ(Shader::PropertyToID("_BaseColor"), a);
    EXPECT_NE(Shader::PropertyToID("_HorizonColor"), a);
    EXPECT_EQ(Shader::PropertyName(a), "_BaseColor");
    // Ids are positive, so -4 belongs to no name and reads back as an empty one.
    EXPECT_EQ(Shader::PropertyName(-4), "");
}

TEST(MaterialProperties, EachKindByIdOrNameAndUnsetReadsZero) {
    Material m("Water");
    const int base = Shader::PropertyToID("_BaseColor");
    m.SetColor(base, Color(0.1f, 0.2f, 0.3f, 0.4f));
    m.SetColor("_HorizonColor", Color(1, 0, 0, 1));
    m.SetFloat("_Glossiness", 0.75f);
    m.SetInt(Shader::PropertyToID("_Mode"), 3);
    m.SetVector("_Wind", Vector4(1, 2, 3, 4));
    auto tex = std::make_shared<Texture>("Foam", 64, 32);
    m.SetTexture("_FoamTex", tex);

    // Written by id and read by name, while _HorizonColor goes the other way round; both routes
    // must reach one value.
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_HorizonColor")), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(m.GetInt(Shader::PropertyToID("_Mode")), 3);
    EXPECT_EQ(m.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTexture("_FoamTex"), tex);
    EXPECT_TRUE(m.HasProperty("_Wind"));

    EXPECT_FALSE(m.HasProperty("_Missing"));
    // An unset property reads like a stored zero, transparent black or null, so HasProperty is the
    // way to tell them apart.
    EXPECT_EQ(m.GetColor("_Missing"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetTexture("_Missing"), nullptr);

    // Setting one property leaves the others alone.
    m.SetColor(base, Color::Black());
    EXPECT_EQ(m.GetColor("_HorizonColor"), Color(1, 0, 0, 1));
}

TEST(MaterialProperties, MainColourTexturesAndKeywords) {
    Material m("Dock");
    EXPECT_EQ(m.color(), Color::White()) << "a new material draws white";
    m.SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(m.GetColor("_Color"), Color(0, 1, 0, 1));
    // A material whose shader calls its main colour "_BaseColor".
    m.SetMainColorName("_BaseColor");
    EXPECT_EQ(m.color(), Color(0, 1, 0, 1)) << "the colour keeps its value under the new name";
    m.SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0, 0, 1, 1));
    // Renaming copied the colour to _BaseColor and left _Color behind with its old green, so the
    // two now differ.
    EXPECT_EQ(m.GetColor("_Color"), Color(0, 1, 0, 1));

    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
    m.SetMainTextureScale({1, 6});
    m.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 6));
    // One vector holds both settings, scale in x and y and offset in z and w: (1, 6) and (0.5, 0)
    // become (1, 6, 0.5, 0).
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(1, 6, 0.5f, 0));

    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    // Enabling twice records the keyword once, so a single DisableKeyword is enough to turn it
    // off.
    EXPECT_EQ(m.shaderKeywords().size(), 1u);
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(MaterialProperties, CopiesChangeIndependently) {
    Material a("Skin");
    a.SetFloat("_Dim", 0.5f);
    // The copy takes the values as they are now; later writes to either material stay there.
    Material b(a);
    b.SetFloat("_Dim", 0.9f);
    b.SetColor(Color::Black());
    EXPECT_FLOAT_EQ(a.GetFloat("_Dim"), 0.5f);
    EXPECT_EQ(a.color(), Color::White());
    EXPECT_FLOAT_EQ(b.GetFloat("_Dim"), 0.9f);
}

TEST_F(MaterialTest, RendererMaterialIsAnOwnCopyOfTheSharedOne) {
    auto shared = std::make_shared<Material>("Crate");
    auto* r1 = Create("A")->AddComponent<MeshRenderer>();
    auto* r2 = Create("B")->AddComponent<MeshRenderer>();
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);

    // This is more than a read: the first call makes a copy named after the shared material, and
    // later calls return that same copy. Code that just wants to look at the material should use
    // sharedMaterial().
    auto own = r1->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Crate (Instance)");
    EXPECT_EQ(r1->material(), own) << "made once";
    own->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(r2->sharedMaterial(), shared);

    // Changing the shared material reaches every renderer still using it.
    shared->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(r2->sharedMaterial()->color(), Color(0, 0, 1, 1));

    auto* bare = Create("C")->AddComponent<MeshRenderer>();
    // With no shared material there is nothing to copy, so callers must expect null.
    EXPECT_EQ(bare->material(), nullptr);
}

TEST_F(MaterialTest, PropertyBlocksCopyInAndOut) {
    auto* r = Create("Fish")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>("Fish"));
    EXPECT_FALSE(r->HasPropertyBlock());

    const int tint = Shader::PropertyToID("_Tint");
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(tint, Color(1, 0.5f, 0, 1));
    block.SetFloat("_Flash", 0.25f);
    EXPECT_FALSE(r->HasPropertyBlock()) << "a block is copied in, not shared";
    r->SetPropertyBlock(block);
    EXPECT_TRUE(r->HasPropertyBlock());

    block.SetColor(tint, Color::Black());  // no effect on the renderer's copy
    MaterialPropertyBlock read;
    // Planted so that a merge would show: after GetPropertyBlock the block must hold the
    // renderer's values and nothing else.
    read.SetFloat("_Stale", 1.0f);
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(tint), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(read.GetFloat("_Flash"), 0.25f);
    EXPECT_FALSE(read.HasProperty(Shader::PropertyToID("_Stale"))) << "reading replaces what was there";
    // The renderer holds the block's values beside its material, so other renderers sharing that
    // material do not get the tint.
    EXPECT_FALSE(r->sharedMaterial()->HasProperty(tint)) << "the material is untouched";

    // Setting an empty block is how a renderer's block is removed.
    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(MaterialTest, GlobalValuesBelongToTheWorld) {
    Shader::SetGlobalVector("_Player_Position", Vector4(1, 2, 3, 0));
    Shader::SetGlobalFloat("_Wave", 0.5f);
    EXPECT_EQ(Shader::GetGlobalVector("_Player_Position"), Vector4(1, 2, 3, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_Wave")), 0.5f);
    {
        // A second World becomes the current one and starts with unset globals, which read as
        // zero. When it is destroyed at the end of the scope, the fixture's world is current again
        // with its values intact.
        World other;
        EXPECT_EQ(Shader::GetGlobalVector("_Player_Position"), Vector4(0.0f));
    }
    EXPECT_EQ(Shader::GetGlobalVector("_Player_Position"), Vector4(1, 2, 3, 0));
}

}  // namespace
}  // namespace Engine
