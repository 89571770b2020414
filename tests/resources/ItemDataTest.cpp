#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "resources/items/FishResourceBehavior.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The game's own item database and templates.
TEST_F(ResourcesTest, TheGamesItemDatabaseMakesEveryKindFromItsTemplate) {
    Engine::RegisterAnimationComponents(Engine::ComponentRegistry::Instance());
    auto db = Engine::Assets::Load<ResourceDatabase>("ResourceDatabase");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->Resources().size(), 11u) << "every kind but None";

    Engine::GameObject* go = Create("Game Resources");
    go->SetActive(false);
    go->AddComponent<ResourceManager>()->database = db;
    go->SetActive(true);
    EXPECT_FALSE(Engine::AssetDatabase::Of(*world).error().has_value())
        << Engine::AssetDatabase::Of(*world).error()->message;

    for (const ResourceData& row : db->Resources()) {
        SCOPED_TRACE(ResourceTypeName(row.Type()));
        ResourceBehavior* item = ResourceManager::GetResource(row.Type());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type(), row.Type());
        EXPECT_NE(item->renderer.get(), nullptr) << "its visibility needs the renderer";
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

}  // namespace
}  // namespace Orvane::Kelporia::Testing
