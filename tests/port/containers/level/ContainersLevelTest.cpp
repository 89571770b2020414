#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Orvane::Kelporia::Testing
