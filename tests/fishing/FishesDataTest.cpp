/*
 * Checks data rather than behaviour: the database asset is loaded by name and its entries are held
 * against FISH_TYPES and against each other. Then a spawner built on it makes one fish of each
 * listed kind, so a broken template fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderComponents.h"
#include "engine/scene/Assets.h"
#include "fishing/FishSpawner.h"
#include "tests/fishing/FishingFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

// The game's own fishes database and swimming templates.
TEST_F(FishingTest, TheGamesDatabaseListsEverySpawnableKindOnceAndItsTemplatesSwim) {
    // The fixture's constructor adds the fishing and interface types; the render types have to be
    // in the registry before templates that use them are built.
    Engine::RegisterRenderComponents(Engine::ComponentRegistry::Instance());
    auto real = Engine::Assets::Load<FishesDatabase>("FishesDatabase");
    ASSERT_TRUE(real);
    // Counting finds both a kind left out and a kind listed twice, and None must not be listed at
    // all.
    for (FishType type : FISH_TYPES) {
        const auto count = std::count_if(real->Fishes().begin(), real->Fishes().end(),
                                         [type](const FishCase& c) { return c.type == type; });
        EXPECT_EQ(count, type == FishType::None ? 0 : 1) << FishTypeName(type);
    }
    EXPECT_FALSE(real->Find(FishType::Boot)->canBeRequested);
    EXPECT_GE(std::count_if(real->Fishes().begin(), real->Fishes().end(),
                            [](const FishCase& c) { return c.canBeRequested; }),
              2)
        << "a two-kind request needs two requestable kinds";
    // The page and the customer's bubble show the asked-for kinds by their icons' colours.
    for (const FishCase& a : real->Fishes()) {
        ASSERT_NE(a.icon, nullptr) << FishTypeName(a.type);
        for (const FishCase& b : real->Fishes()) {
            if (&a == &b) continue;
            const Engine::Color& ca = a.icon->color();
            const Engine::Color& cb = b.icon->color();
            // The channel differences are added up: 0.1 in red and 0.1 in green make 0.2 and pass,
            // while 0.1 in one channel alone fails.
            EXPECT_GT(std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b), 0.15f)
                << FishTypeName(a.type) << " and " << FishTypeName(b.type) << " look alike";
        }
    }

    FishSpawner spawner(real);
    for (const FishCase& entry : real->Fishes()) {
        FishBehavior* fish = spawner.SpawnFish(entry.type, {0, -6, 0}, Engine::Quaternion{1, 0, 0, 0});
        ASSERT_NE(fish, nullptr) << FishTypeName(entry.type);
        EXPECT_EQ(fish->Type(), entry.type);
        EXPECT_TRUE(fish->visuals) << FishTypeName(entry.type);
        EXPECT_TRUE(fish->trigger) << FishTypeName(entry.type);
        EXPECT_GT(fish->speed, 0.0f);
        // The seconds a full bar takes to drain, which has to be positive.
        EXPECT_GT(fish->uncatchingSpeed, 0.0f);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
