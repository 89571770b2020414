// Analytics in the real game reports the player's own level and money.
#include <gtest/gtest.h>

#include "engine/publisher/PublisherService.h"
#include "framework/currencies/CurrenciesController.h"
#include "progression/experience/ExperienceController.h"
#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(GameTest, AnalyticsReportsTheSavedLevelAtTheStartAndTheMoneyHeldAtEachNewLevel) {
    UseSave(TwoPiersSaveFolder());
    ASSERT_TRUE(StartGame()) << Errors();
    auto& service = Engine::PublisherService::Of(*world);
    // The wait must succeed before the next line, since front() needs a recorded call; the report
    // may take some frames after the start, up to five seconds here.
    ASSERT_TRUE(StepUntil([&] { return !service.CallsNamed("LevelStarted").empty(); }, 5));
    EXPECT_EQ(service.CallsNamed("LevelStarted").front().fields["level"].get<int>(), 2);

    CurrenciesController::Add(Currency::Type::Money, 1234);
    // Read back instead of assuming 1234, because the balance may already hold money from the
    // save.
    const int money = CurrenciesController::Get(Currency::Type::Money);
    ExperienceController::GainXPPoints(1000);  // one level a gain, however many it passes
    ASSERT_TRUE(StepUntil([] { return ExperienceController::CurrentLevel() == 3; }, 10));
    // The loop skips calls with other names, so without this flag the test would pass even when no
    // event for level 3 was sent. The level goes from 2 to 3 in one gain.
    bool reported = false;
    for (const auto& call : service.CallsNamed("DesignEvent"))
        if (call.fields["name"].get<std::string>() == "Progression:MoneyPerLevel_3") {
            reported = true;
            EXPECT_EQ(call.fields["value"].get<int>(), money);
        }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
