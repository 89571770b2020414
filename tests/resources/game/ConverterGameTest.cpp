// The real game from the two-piers save at the level that opens the market's cutting table: while
// it cuts, the table shows how far the next can is and bounces; when no more fish fit on it, it
// says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/market/MarketPlaceBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class ConverterGameTest : public LevelGameTest {};

TEST_F(ConverterGameTest, TheCuttingTableShowsItsProgressBouncesWhileItCutsAndSaysWhenItIsFull) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    auto* pier = dynamic_cast<MarketPierBehavior*>(LevelController::Seaport()->GetPier(1));
    ASSERT_TRUE(pier && pier->Marketplace());
    MarketPlaceBehavior* market = pier->Marketplace();
    ExperienceController::SetLevelDev(5);
    ASSERT_TRUE(StepUntil([market] { return market->IsConverterUnlocked && market->Converter.get(); }, 10, kDt)) << Errors();
    ConverterBehavior* table = market->Converter.get();
    ASSERT_TRUE(table->canvas && table->fillbar && table->fullIndicator.indicatorCanvas && table->bounce.transform)
        << "the table's bar, bounce and full sign";
    StepSeconds(1, kDt);

    // The cans' end is full, so the fish wait: the fish end fills up and says so.
    table->FillOutStorage(table->outStorage->Capacity() - table->outStorage->Count());
    ResourcePileChaoticQueueBehavior* in = table->inStorage.get();
    in->StoreInstant(ResourceManager::GetResources(in->requiredResource, in->Capacity() - in->Count()));
    ASSERT_TRUE(in->IsFull());
    Step(kDt);
    EXPECT_TRUE(table->fullIndicator.IsActive());
    EXPECT_TRUE(table->fullIndicator.indicatorCanvas->enabled());
    EXPECT_FALSE(table->IsConverting());

    // A can taken away: the table cuts, its bar shows and runs down, its body bounces.
    table->outStorage->WithdrawFromTop()->gameObject().SetActive(false);
    float lowest = 1, highest = 0, swing = 0;
    for (double t = 0; t < 1.2; t += kDt) {
        Step(kDt);
        if (table->canvas->enabled()) {
            lowest = std::min(lowest, table->fillbar->fillAmount());
            highest = std::max(highest, table->fillbar->fillAmount());
        }
        swing = std::max(swing, std::abs(table->bounce.transform->localScale().y - 1.0f));
    }
    EXPECT_TRUE(table->IsConverting() || table->outStorage->IsFull());
    EXPECT_GT(highest - lowest, 0.3f) << "the bar runs down as the fish is cut";
    // Bounces that keep interrupting each other stay shallow (each restarts at the height reached).
    EXPECT_GT(swing, 0.001f) << "the table bounces while it works";
    EXPECT_FALSE(table->fullIndicator.IsActive()) << "no longer full once a fish went in";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
