// The real game from the two-piers save: the first dock's container is replaced by a bigger one
// when its upgrade is bought. A fish delivered in the frame of the purchase pays once: the old
// container, which stays until the end of the frame, takes no more deliveries.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "progression/ui/FloatingTextUpgradesBehaviour.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "progression/ui/UpgradesFloatingTextSettings.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class ContainerUpgradeGameTest : public LevelGameTest {};

TEST_F(ContainerUpgradeGameTest, AFishDeliveredInTheFrameOfTheUpgradeIsPaidOnce) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    auto* pier = dynamic_cast<ContainersPierBehavior*>(LevelController::Seaport()->GetPier(0));
    ASSERT_TRUE(pier && pier->FirstContainer() && pier->FirstContainerUpgrade() && pier->FirstContainerExtractor());
    ASSERT_FALSE(pier->FirstContainerUpgrade()->IsMaxedOut());
    MoneyStackBehaviour* stack = pier->MoneyPile();
    ASSERT_TRUE(stack && pier->BaseResource());
    StepSeconds(1, kDt);
    ContainerBehavior* old = pier->FirstContainer();
    EntityStorageExtractorBehavior* zone = pier->FirstContainerExtractor();

    const int before = stack->Amount();
    pier->FirstContainerUpgrade()->UpgradeStage();
    ContainerBehavior* fresh = pier->FirstContainer();
    ASSERT_NE(fresh, old) << "the purchase places a new container";
    // In the same frame the zone hands a fish over, as a worker's delivery does.
    ResourceBehavior* fish = ResourceManager::GetResource(pier->BaseResourceType());
    ASSERT_NE(fish, nullptr);
    ASSERT_TRUE(fresh->pile->StoreInstant(fish));
    zone->OnResourceExtracted.Invoke(fish);
    EXPECT_EQ(stack->Amount(), before + pier->BaseResource()->price) << "paid once, by the new container alone";
    Step(kDt);
    EXPECT_EQ(stack->Amount(), before + pier->BaseResource()->price);

    // The new container says what it is, riding over its zone.
    const FloatingTextUpgradesBehaviour* message = nullptr;
    for (const FloatingTextUpgradesBehaviour* text : world->FindObjectsOfType<FloatingTextUpgradesBehaviour>())
        if (text->IsFixedToTarget()) message = text;
    ASSERT_NE(message, nullptr) << "the upgrade's message shows";
    ASSERT_TRUE(message->floatingText);
    EXPECT_EQ(message->floatingText->text(), UpgradesFloatingText::Settings()->containerUpgradeMessage);
    EXPECT_FALSE(message->floatingText->text().empty());
    StepSeconds(3, kDt);
    EXPECT_FALSE(message->gameObject().activeSelf()) << "and goes back to its pool";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
