/*
 * Loads resource assets by name and checks what comes out of them. One test feeds the item
 * database to a ResourceManager and takes an item of each listed kind, which exercises the
 * templates behind the rows. The other reads a pile layout from JSON text, then shows that a
 * malformed field makes the load fail.
 */
#include <gtest/gtest.h>

#include "characters/market/CharactersMarketComponents.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "resources/items/FishResourceBehavior.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The game's own item database and templates.
TEST_F(ResourcesTest, TheGamesItemDatabaseMakesEveryKindFromItsTemplate) {
    // The fixture registers engine, render and resource components only. The remaining types must
    // be known before the manager builds items from the templates.
    Engine::RegisterAnimationComponents(Engine::ComponentRegistry::Instance());
    RegisterCharactersMarketComponents(Engine::ComponentRegistry::Instance());  // the packed box
    auto db = Engine::Assets::Load<ResourceDatabase>("ResourceDatabase");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->Resources().size(), 11u) << "every kind but None";

    Engine::GameObject* go = Create("Game Resources");
    // The manager is added while its object is inactive so that the database is set before it
    // starts. From then on the static calls below must reach this manager and not the fixture's.
    go->SetActive(false);
    go->AddComponent<ResourceManager>()->database = db;
    go->SetActive(true);
    // Checked after the pools are filled, when template errors would have been recorded. The
    // streamed message is evaluated on failure alone, so an empty error is not dereferenced.
    EXPECT_FALSE(Engine::AssetDatabase::Of(*world).error().has_value())
        << Engine::AssetDatabase::Of(*world).error()->message;

    for (const ResourceData& row : db->Resources()) {
        SCOPED_TRACE(ResourceTypeName(row.Type()));
        ResourceBehavior* item = ResourceManager::GetResource(row.Type());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type(), row.Type());
        EXPECT_NE(item->renderer.get(), nullptr) << "its visibility needs the renderer";
        // The copy just handed out still belongs to the pool's list, so the size must match the
        // row even with one item in use.
        EXPECT_EQ(ResourceManager::resources().at(row.Type())->PooledObjects().size(),
                  static_cast<std::size_t>(row.PoolSize()));
        if (auto* fish = dynamic_cast<FishResourceBehavior*>(item)) {
            EXPECT_NE(fish->animation.get(), nullptr);
            ASSERT_TRUE(fish->top && fish->bottom);
            EXPECT_FALSE(fish->animation->isPlaying()) << "clips play only when asked";
            for (const char* clip : {"Slap", "flex", "flex reversed", "Fish_Jump", "Fish_Jump_Reversed"})
                EXPECT_NE(fish->animation->GetClip(clip), nullptr) << clip;
        }
    }
}

TEST_F(ResourcesTest, APileLayoutAssetReadsItsRangesCurvesAndEasing) {
    Engine::Testing::AddFixtureDataAsset(*world, "Dock Pile", R"({"type": "ResourcePileData", "fields": {
        "dimensions": [3, 1, 2], "resourceDimensions": [1, 0.5, 1],
        "randomSlotRotationY": {"firstValue": -10, "secondValue": 10},
        "key1": {"firstValue": [0, 1, 0], "secondValue": [0, 2, 0]},
        "springCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        "scaleEasing": "SineOut", "speed": 7}})");
    auto data = Engine::Assets::Load<ResourcePileData>("Dock Pile");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->RandomSlotRotationY(), DuoFloat(-10, 10));
    EXPECT_EQ(data->Key1(), DuoVector3(Engine::Vector3(0, 1, 0), Engine::Vector3(0, 2, 0)));
    // The curve falls from 1 at time 0 to 0 at time 1 with no tangents given, so halfway it reads
    // 0.5.
    EXPECT_FLOAT_EQ(data->SpringCurve().Evaluate(0.5f), 0.5f);
    EXPECT_EQ(data->ScaleEasing(), Ease::Type::SineOut);
    EXPECT_FLOAT_EQ(data->Speed(), 7);
    EXPECT_FLOAT_EQ(data->ShiftMultiplier(), 0.1f) << "left out: the default";

    // Here the range says "first" where "firstValue" is expected. The whole asset then loads as
    // null and the log names the field, whereas a field left out, like the shift multiplier above,
    // takes its default.
    Engine::Testing::AddFixtureDataAsset(*world, "Bad Pile", R"({"type": "ResourcePileData", "fields": {
        "randomSlotRotationY": {"first": 1}}})");
    EXPECT_EQ(Engine::Assets::Load<ResourcePileData>("Bad Pile"), nullptr);
    EXPECT_TRUE(log.Contains("randomSlotRotationY"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
