/*
 * Checks when a daily reward is due, which case comes next and when a streak ends. The only
 * lasting state is two stored preferences, the time of the last claim as text and the number of
 * the last case, with -1 for no claim yet. Most tests write those two values first and then run
 * the start-up, which reads them and may reset the streak. The clock is the real one, so elapsed
 * time is imitated by storing a claim in the past, and times are compared with a tolerance of a
 * second or more. Since the reward also keeps static state, it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/TimeUtils.h"
#include "framework/modules/DailyReward.h"
#include "framework/modules/FrameworkModulesComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using Engine::PlayerPrefs;

namespace {

constexpr double kHour = 3600.0;

double Now() { return TimeUtils::GetCurrentUnixTimestamp(); }

class DailyRewardTest : public Orvane::Testing::InitTest {
protected:
    DailyRewardTest() {
        RegisterFrameworkModulesComponents(Engine::ComponentRegistry::Instance());
        // Static state outlives the world, so it is cleared both before and after: a test neither
        // finds the reward of an earlier one nor leaves its own behind.
        DailyReward::ResetStatics();
    }
    ~DailyRewardTest() override { DailyReward::ResetStatics(); }

    // A start-up through the shipped module (or the named one).
    void StartUp(const std::string& module = "DailyRewardInitModule") {
        Engine::Testing::AddFixtureDataAsset(
            *world, "Reward Modules", R"({"type": "ProjectInitSettings", "fields": {"initModules": [")" + module + "\"]}}");
        LoadFirstScene("Reward Modules", false);
    }
    // Settings with `cases` coin cases and the default timings, as the module "Fixture Reward".
    void AddFixtureSettings(int cases) {
        // Joins the quoted asset names with commas for the JSON array below. Case i pays 100 * (i
        // + 1) coins, so seven cases pay 100 to 700.
        std::string list;
        for (int i = 0; i < cases; ++i) {
            const std::string name = "Fixture Coins " + std::to_string(i);
            Engine::Testing::AddFixtureDataAsset(
                *world, name, R"({"type": "CoinsDailyRewardCase", "fields": {"coinsAmount": )" + std::to_string(100 * (i + 1)) + "}}");
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        }
        Engine::Testing::AddFixtureDataAsset(*world, "Fixture Reward Settings",
                                             R"({"type": "DailyRewardSettings", "fields": {"rewardCases": [)" + list + "]}}");
        Engine::Testing::AddFixtureDataAsset(
            *world, "Fixture Reward", R"({"type": "DailyRewardInitModule", "fields": {"settings": "Fixture Reward Settings"}})");
    }
    // Call it before StartUp(), which judges the age of the claim. The time is stored as decimal
    // text with the fraction of a second kept.
    static void StoreClaim(double hoursAgo, int state) {
        PlayerPrefs::SetString(DailyReward::PREFS_LAST_DATE, std::to_string(Now() - hoursAgo * kHour));
        PlayerPrefs::SetInt(DailyReward::PREFS_LAST_STATE, state);
    }
    // Throws if the stored text is not a number, so it is only for use after a claim has written a
    // proper date.
    static double StoredDate() { return std::stod(PlayerPrefs::GetString(DailyReward::PREFS_LAST_DATE)); }

    Engine::Testing::TempFolder data;
};

TEST_F(DailyRewardTest, TheShippedModulePutsTheRewardOnTheInitialiserAndAFirstStartResetsTheStreak) {
    StartUp();
    DailyReward* reward = DailyReward::Instance();
    ASSERT_TRUE(reward);
    EXPECT_EQ(&reward->gameObject(), Find("Initialiser"));
    ASSERT_TRUE(reward->dailyRewardSettings);
    EXPECT_EQ(reward->dailyRewardSettings->rewardCooldown, 86400);
    EXPECT_EQ(reward->dailyRewardSettings->rewardOffset, 600);
    EXPECT_TRUE(log.Contains("[Daily Reward]: Has reward - True"));
    EXPECT_EQ(PlayerPrefs::GetString(DailyReward::PREFS_LAST_DATE), "0");
    // The fallback of 99 shows that -1 was really stored, not merely returned for a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE, 99), -1);
    EXPECT_TRUE(DailyReward::HasReward());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(DailyRewardTest, AtStartUpTheStreakSurvivesUpToTwoDaysAndTheOffset) {
    struct Case {
        double hoursAgo;
        bool due;
        bool reset;
    };
    // Cooldown 24 h, offset 10 min: reset once the claim is older than 48 h 10 min.
    const Case cases[] = {{1, false, false}, {30, true, false}, {48.1, true, false}, {48.2, true, true}, {49, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursAgo);
        // Every case needs a new world and cleared statics, or the reward of the case before would
        // answer. The claim is stored after that and before the start-up that reads it.
        Restart();
        log.Clear();
        DailyReward::ResetStatics();
        StoreClaim(c.hoursAgo, 3);
        // Kept as text, so that an unreset date is shown to be left untouched and not rewritten
        // with the same value.
        const std::string stored = PlayerPrefs::GetString(DailyReward::PREFS_LAST_DATE);
        StartUp();
        EXPECT_TRUE(log.Contains(std::string("[Daily Reward]: Has reward - ") + (c.due ? "True" : "False")));
        EXPECT_EQ(DailyReward::HasReward(), c.reset || c.due);
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE), c.reset ? -1 : 3);
        EXPECT_EQ(PlayerPrefs::GetString(DailyReward::PREFS_LAST_DATE), c.reset ? "0" : stored);
    }
}

TEST_F(DailyRewardTest, AClaimStoresTheNextCaseAndTheTimeAndWrapsAfterTheLastCase) {
    AddFixtureSettings(7);
    // Thirty hours make the reward due without ending the streak. State 6 is the last of seven
    // cases, so the next is (6 + 1) % 7 = 0.
    StoreClaim(30, 6);
    StartUp("Fixture Reward");
    ASSERT_TRUE(DailyReward::HasReward());
    EXPECT_EQ(DailyReward::GetCurrentState(), 6);
    EXPECT_EQ(DailyReward::GetNextState(7), 0);
    const double before = Now();
    // Called without a count, it takes the number of cases from the running settings, which is why
    // the state wraps to 0 here.
    DailyReward::GetReward();
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE), 0);
    EXPECT_GE(StoredDate(), before - 1);
    EXPECT_LE(StoredDate(), Now() + 1);
    EXPECT_FALSE(DailyReward::HasReward());
    const int left = DailyReward::GetTimeToReward(86400);
    EXPECT_GT(left, 86390);
    EXPECT_LE(left, 86400);

    // From no claim the first case comes next; with no count the state just counts up.
    DailyReward::ResetProgression();
    EXPECT_EQ(DailyReward::GetNextState(7), 0);
    EXPECT_EQ(DailyReward::GetCurrentState(7), -1);
    // A state beyond the count wraps when read: 9 % 7 = 2. With a count of 0 there is nothing to
    // wrap by, so 9 stays 9 and the next is 10.
    PlayerPrefs::SetInt(DailyReward::PREFS_LAST_STATE, 9);
    EXPECT_EQ(DailyReward::GetNextState(0), 10);
    EXPECT_EQ(DailyReward::GetCurrentState(0), 9);
    EXPECT_EQ(DailyReward::GetCurrentState(7), 2);
    // An explicit count goes before the seven cases of the settings: (9 + 1) % 4 = 2.
    DailyReward::GetReward(4);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE), 2);
}

TEST_F(DailyRewardTest, TheDebugStateMakesARewardDueAtOnce) {
    AddFixtureSettings(7);
    StartUp("Fixture Reward");
    DailyReward::GetReward();
    ASSERT_FALSE(DailyReward::HasReward());
    // Moves the last claim back by the cooldown passed in, so no time is left, and makes 4 the
    // current case. The claim just before ensures that the reward was not due already.
    DailyReward::SetDebugState(4, 86400);
    EXPECT_TRUE(DailyReward::HasReward());
    EXPECT_EQ(DailyReward::GetTimeToReward(86400), 0);
    EXPECT_EQ(DailyReward::GetCurrentState(), 4);
    EXPECT_NEAR(StoredDate(), Now() - 86400, 2);
}

TEST_F(DailyRewardTest, AnUnreadableStoredDateMakesTheRewardDueAndKeepsTheStreak) {
    // "12abc" and "nan" matter because std::stod takes both: the first as 12, a date so old that
    // it would end the streak, the second as a value that no comparison can order. "1e999" is too
    // large for a double.
    for (const char* text : {"yesterday", "", "1e999", "12abc", "nan"}) {
        SCOPED_TRACE(text);
        Restart();
        log.Clear();
        DailyReward::ResetStatics();
        PlayerPrefs::SetString(DailyReward::PREFS_LAST_DATE, text);
        PlayerPrefs::SetInt(DailyReward::PREFS_LAST_STATE, 4);
        StartUp();
        ASSERT_TRUE(DailyReward::Instance());
        EXPECT_TRUE(log.Contains("[Daily Reward]: Has reward - True"));
        EXPECT_TRUE(log.Contains("is not a number"));
        // Unlike a claim that is too old, an unreadable date does not cost the streak. The next
        // claim moves on from 4 to 5 and stores a readable date again.
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE), 4);
        EXPECT_TRUE(DailyReward::HasReward());
        EXPECT_EQ(DailyReward::GetTimeToReward(86400), 0);
        DailyReward::GetReward(7);
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::PREFS_LAST_STATE), 5);
        EXPECT_NEAR(StoredDate(), Now(), 2);
    }
}

TEST_F(DailyRewardTest, ADateWrittenWithADecimalCommaIsRead) {
    const double last = Now() - 2 * kHour;
    std::string text = std::to_string(last);  // "seconds.micro"
    // Only the separator changes. Losing the fraction would shift the time by less than a second
    // and pass the last check, so it is the missing complaint in the log that shows the text was
    // accepted.
    text[text.find('.')] = ',';
    PlayerPrefs::SetString(DailyReward::PREFS_LAST_DATE, text);
    PlayerPrefs::SetInt(DailyReward::PREFS_LAST_STATE, 2);
    StartUp();
    EXPECT_TRUE(log.Contains("[Daily Reward]: Has reward - False"));
    EXPECT_FALSE(log.Contains("is not a number"));
    // Claimed two hours ago with a cooldown of 24, so 22 hours are left.
    EXPECT_NEAR(DailyReward::GetTimeToReward(86400), 22 * kHour, 2);
}

TEST_F(DailyRewardTest, ANegativeStoredStateStartsTheStreakOver) {
    // No start-up is needed: these static calls read the stored state directly. Anything below -1
    // is reported and then treated as -1, no claim yet.
    PlayerPrefs::SetInt(DailyReward::PREFS_LAST_STATE, -5);
    EXPECT_EQ(DailyReward::GetNextState(7), 0);
    EXPECT_EQ(DailyReward::GetCurrentState(7), -1);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(DailyRewardTest, AModuleWithoutSettingsReportsItAndAddsNothing) {
    Engine::Testing::AddFixtureDataAsset(*world, "Bare Reward", R"({"type": "DailyRewardInitModule", "fields": {}})");
    StartUp("Bare Reward");
    EXPECT_TRUE(log.Contains("[Daily Reward]: Reward settings asset is not assigned!"));
    EXPECT_FALSE(DailyReward::Instance());
    EXPECT_FALSE(Find("Initialiser")->GetComponent<DailyReward>());
    // The module gives up before it touches the preferences, so a missing asset cannot reset a
    // player's streak.
    EXPECT_FALSE(PlayerPrefs::HasKey(DailyReward::PREFS_LAST_STATE));
}

}  // namespace
