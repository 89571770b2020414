#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/scene/Assets.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/SeaportBehavior.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Level_1 as the game loads it: its first dock is the containers pier.
TEST_F(LevelTest, LevelOnesFirstDockStandsItsFirstContainerAndLocksTheSecond) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    auto* pier = dynamic_cast<ContainersPierBehavior*>(LevelController::Seaport()->GetPier(0));
    ASSERT_NE(pier, nullptr);
    EXPECT_EQ(pier->gameObject().name(), "Containers Pier");
    ContainerBehavior* container = pier->FirstContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->pile->Capacity(), 20);
    EXPECT_EQ(container->transform().position(), pier->FirstContainerParkPosition());
    EXPECT_EQ(pier->FirstContainerExtractor()->destinationStorages.at(0).get(), container->pile.get());
    EXPECT_EQ(container->moneyStack.get(), pier->MoneyPile());
    // The second container waits for level 4.
    EXPECT_FALSE(pier->IsSecondContainerAvailable());
    EXPECT_EQ(pier->SecondContainer(), nullptr);
    EXPECT_FALSE(pier->SecondContainerExtractor()->gameObject().activeSelf());
    EXPECT_EQ(pier->GetBestTargetExtractor(nullptr), pier->FirstContainerExtractor());
    EXPECT_FALSE(log.Contains("Locked item is not found in dictionary: Container_L1_D1_N2"));
    EXPECT_FALSE(log.Contains("[Containers Pier]"));
}

// Level_1's first container as its template makes it: a fish's bounce squashes it a little and
// gives it back its size, and its crane comes down onto it, lifts it away full and sets it back
// on its stand, where it stood before.
TEST_F(LevelTest, TheFirstContainerBouncesBackAndItsCraneSetsItBackOnItsStand) {
    LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
    ASSERT_TRUE(LoadLevel(controller));
    auto* pier = dynamic_cast<ContainersPierBehavior*>(LevelController::Seaport()->GetPier(0));
    ASSERT_NE(pier, nullptr);
    ContainerBehavior* container = pier->FirstContainer();
    ASSERT_NE(container, nullptr);
    Engine::Transform* model = container->containerTransform.get();
    Engine::Transform* crane = container->craneTransform.get();
    ASSERT_TRUE(model && crane);
    ASSERT_TRUE(StepUntil([&] { return container->IsAvailable(); }, 10)) << "it arrives by crane";
    const Engine::Vector3 stand = container->transform().position();
    EXPECT_NEAR(glm::length(model->position() - stand), 0.0f, 1e-4f) << "set down on its stand";

    // The first bounce after creation is flat (its depth starts at 0); the next one squashes.
    container->juicyBounce.Bounce();
    StepSeconds(0.4);
    EXPECT_NEAR(model->localScale().y, 1.0f, 1e-4f);
    container->juicyBounce.Bounce();
    StepSeconds(0.1);
    EXPECT_LT(model->localScale().y, 0.99f) << "squashed";
    EXPECT_GT(model->localScale().y, 0.8f) << "but still there";
    StepSeconds(0.3);
    EXPECT_NEAR(model->localScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(model->localScale().x, 1.0f, 1e-4f);

    container->FillStorage(ResourceType::Fish_1, container->pile->Capacity());
    float highest = -1e9f;
    ASSERT_TRUE(StepUntil([&] {
        if (crane->gameObject().activeInHierarchy()) highest = std::max(highest, crane->position().y);
        return !container->IsAvailable();
    }, 5));
    ASSERT_TRUE(StepUntil([&] {
        if (crane->gameObject().activeInHierarchy()) highest = std::max(highest, crane->position().y);
        return container->IsAvailable() && !crane->gameObject().activeInHierarchy();
    }, 20)) << "taken away and brought back";
    EXPECT_GT(highest, stand.y + ContainerBehavior::CRANE_HOOK_DEPTH + 5.0f) << "the crane lifts it out of the way";
    EXPECT_EQ(model->parent(), &container->transform());
    EXPECT_NEAR(glm::length(model->position() - stand), 0.0f, 1e-4f) << "back on its stand";
    EXPECT_NEAR(model->localScale().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
