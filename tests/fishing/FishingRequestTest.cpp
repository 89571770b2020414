/*
 * Checks how a request picks its fish and what it pays. The draws go through the shared random
 * generator, so the draw tests seed it first and then judge many requests together. The fixture
 * supplies the fish database, which a test may edit before building its next request, and the log
 * in which messages are looked up. The rounding rules are static functions and need neither.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingRV.h"
#include "fishing/FishingRequest.h"
#include "tests/fishing/FishingFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

// Requests drawn many times from the fixture's database: every kind a customer may ask for,
// and the boot, which none asks for.
TEST_F(FishingTest, ARequestSharesItsFishAmongOneOrTwoDifferentRequestableKinds) {
    // A fixed seed repeats the same draws on each run; the checks after the loop count on these
    // 400 draws meeting every case.
    Engine::Random::InitState(7);
    std::set<std::size_t> kindCounts;
    std::set<FishType> seen;
    for (int i = 0; i < 400; ++i) {
        const int amount = 1 + i % 3;
        const FishingRequest request(amount, 1250, database.get());
        ASSERT_FALSE(request.Fish().empty());
        int total = 0;
        std::set<FishType> kinds;
        for (const auto& [kind, count] : request.Fish()) {
            EXPECT_NE(kind, FishType::Boot);
            EXPECT_NE(kind, FishType::None);
            EXPECT_GE(count, 1);
            kinds.insert(kind);
            seen.insert(kind);
            total += count;
        }
        // The set drops repeats, so a request listing one kind twice would show two entries but
        // one kind.
        EXPECT_EQ(kinds.size(), request.Fish().size()) << "kinds are different";
        EXPECT_EQ(total, amount);
        if (amount == 1) {
            EXPECT_EQ(request.Fish().size(), 1u);
        }
        // The amounts cycle 1, 2, 3, so 133 of the requests feed this set.
        if (amount == 3) kindCounts.insert(request.Fish().size());
    }
    EXPECT_EQ(kindCounts, (std::set<std::size_t>{1, 2})) << "three fish come as one kind or as two";
    EXPECT_EQ(seen.size(), 5u);
}

// A database with too few kinds a customer may ask for used to make the draw go on for ever.
TEST_F(FishingTest, ADatabaseWithTooFewRequestableKindsGivesWhatItHasAndSaysSo) {
    for (FishCase& entry : database->fishes) entry.canBeRequested = entry.type == FishType::Fish4;
    Engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        const FishingRequest request(3, 600, database.get());
        // This has to stop the test on failure, since the next check reads entry 0.
        ASSERT_EQ(request.Fish().size(), 1u);
        EXPECT_EQ(request.Fish()[0], std::make_pair(FishType::Fish4, 3));
    }
    EXPECT_TRUE(log.Contains("[Fishing]: The fishes database has 1 kind(s) a customer may ask for"));

    for (FishCase& entry : database->fishes) entry.canBeRequested = false;
    const FishingRequest none(3, 600, database.get());
    EXPECT_TRUE(none.Fish().empty());
    EXPECT_TRUE(log.Contains("[Fishing]: The fishes database has no kind a customer may ask for; the request is empty"));
    EXPECT_TRUE(FishingRequest(3, 600, nullptr).Fish().empty());
}

TEST(FishingRewards, TheRequestsRewardsFollowTheirRoundingRules) {
    struct Case {
        int rvMoney;
        float r;
        int reward;
    };
    // x = r * m / 50, rounded halves to even, times 50; nothing at all becomes 500.
    const Case cases[] = {{1000, 0.12f, 100},  // x = 2.4
                          {1250, 0.1f, 100},   // x = 2.5
                          {1750, 0.1f, 200},   // x = 3.5
                          {100, 0.2f, 500},    // x = 0.4 rounds to 0
                          {0, 0.15f, 500},
                          {5000, 0.2f, 1000}};
    for (const Case& c : cases) EXPECT_EQ(FishingController::RewardAmountFor(c.rvMoney, c.r), c.reward) << c.rvMoney << " " << c.r;

    EXPECT_EQ(FishingRV::FreeReward(700), 350);
    EXPECT_EQ(FishingRV::FreeReward(650), 325);
    // 2.5 goes down to 2 and 3.5 up to 4; rounding halves up would give 3 here, and cutting off
    // would give 3 for the next.
    EXPECT_EQ(FishingRV::FreeReward(5), 2) << "halves to even";
    EXPECT_EQ(FishingRV::FreeReward(7), 4);
}

TEST_F(FishingTest, APartlyCaughtRequestPaysPerFishAndAFullOneItsWholeReward) {
    const FishingRequest request(3, 1250, database.get());
    EXPECT_EQ(request.RewardPerFish(), 416);
    // Indexed by the fish caught. 1250 / 3 drops to 416, and three times that is 1248, so a full
    // catch must be paid the reward itself, not the sum of shares.
    const int expected[] = {0, 416, 832, 1250};
    for (int caught = 0; caught <= 3; ++caught)
        EXPECT_EQ(FishingCustomerBehavior::Payment(request, caught), expected[caught]) << caught;
    EXPECT_EQ(FishingRequest(0, 300, database.get()).RewardPerFish(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
