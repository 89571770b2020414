/*
 * Raises events through the analytics controller and compares them with what the publisher service
 * recorded. Events raised before the service is ready wait in a queue; OnServicesInitialised(),
 * which the tests call themselves, sends them in the order they were raised and then reports the
 * level start. Once the service is ready, an event goes out during the call that raises it. Other
 * tests pin the event name tables, the saved time stamp behind the durations, and the conversion
 * of parameter names.
 */
#include "framework/save/SaveController.h"
#include "integration/analytics/AnalyticsController.h"
#include "integration/analytics/AnalyticsSaveData.h"
#include "integration/analytics/FirebaseAnalyticsController.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane;
using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

class AnalyticsTest : public IntegrationTest {
protected:
    // The events the service received: name and value of design events, "resource:<item type>",
    // "level <n>" and "gameplay started".
    std::vector<std::string> Sent() {
        // Flattens each call into one string so that a whole sequence can be compared at once. A
        // resource event becomes flow, item type and amount, as in "Sink:Zone Boat 01:150". Calls
        // of other kinds, such as tutorial steps, are skipped.
        std::vector<std::string> out;
        for (const auto& c : Service().calls()) {
            if (c.name == "DesignEvent")
                out.push_back(c.fields["name"].get<std::string>() + "=" + std::to_string(c.fields["value"].get<int>()));
            else if (c.name == "ResourceEvent")
                out.push_back(c.fields["flow"].get<std::string>() + ":" + c.fields["itemType"].get<std::string>() +
                              ":" + std::to_string(c.fields["amount"].get<int>()));
            else if (c.name == "LevelStarted")
                out.push_back("level " + std::to_string(c.fields["level"].get<int>()));
            else if (c.name == "GameplayStarted")
                out.push_back("gameplay started");
        }
        return out;
    }
};

TEST_F(AnalyticsTest, EventsBeforeTheServiceIsReadyAreSentAfterItInOrderThenTheLevelStart) {
    Engine::PublisherSettings s = ReadyService();
    s.readyDelay = 1;
    Service(s);
    // Supplies the number in the "level 4" expected at the end.
    AnalyticsController::SetExperienceLevelSource([] { return 4; });
    AnalyticsController::OnPierOpened(0);
    AnalyticsController::OnMoneySpent(Currency::Type::Money, 150, "Zone Boat 01", "0");
    AnalyticsController::TrackEvent("", 5);  // an empty name is neither sent nor queued
    AnalyticsController::OnFishingCompleted(4);
    // Four calls were made, but the one with the empty name was dropped.
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), 3u);
    EXPECT_TRUE(Sent().empty());

    StepSeconds(0.9);
    // Makes sure the silence checked next belongs to a service that is still not ready.
    ASSERT_FALSE(Service().IsInitialized());
    EXPECT_TRUE(Sent().empty());
    StepSeconds(0.2);
    ASSERT_TRUE(Service().IsInitialized());
    // What the composition root does once the service reports ready.
    AnalyticsController::OnServicesInitialised();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CP:1:MarketOpened=0", "Sink:Zone Boat 01:150", "Fishing:Completed=4",
                                                "level 4"}));
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), 0u);

    AnalyticsController::OnPierOpened(1);  // sent at once from now on
    // The events sent earlier are still in the list, so only the last entry is new.
    EXPECT_EQ(Sent().back(), "CP:1:SushiOpened=0");
}

// Each progression event carries the play time since the one before, measured when it was
// raised, even when it waits in the queue.
TEST_F(AnalyticsTest, QueuedProgressionEventsKeepTheDurationsOfTheirOwnTime) {
    Engine::PublisherSettings s = ReadyService();
    // The steps below add up to 30 + 45 + 30 = 105 seconds, so both events are raised before the
    // service is ready, and it is ready by the time the queue is sent.
    s.readyDelay = 100;
    s.playSecondsAtStart = 1000;
    Service(s);
    // The save state is static, so the test begins from an empty one whatever ran before.
    SaveController::Reset();
    SaveController::SetBuildId("test");
    // Has to come before the analytics start, which takes its record from the save.
    SaveController::Initialise(0, true);
    AnalyticsController::Initialise();
    ASSERT_TRUE(AnalyticsController::saveData());
    // A new record is stamped with the play time at the start, so the first duration is counted
    // from 1000 and not from zero.
    EXPECT_EQ(AnalyticsController::saveData()->lastProgressionEventPlaytime, 1000);

    StepSeconds(30, 0.25);
    AnalyticsController::TrackProgressionEvent("LevelProgression:Level_2");
    StepSeconds(45, 0.25);
    AnalyticsController::TrackProgressionEvent("LevelProgression:Level_3");
    // The stamp moves when an event is raised, not when it is sent: 1000 + 30 = 1030 for the first
    // event, then 1030 + 45 = 1075 for the second.
    EXPECT_EQ(AnalyticsController::saveData()->lastProgressionEventPlaytime, 1075);
    StepSeconds(30, 0.25);
    AnalyticsController::OnServicesInitialised();
    // Sending happens 30 seconds after the second event, yet the values stay 30 and 45. No
    // experience level source is set in this test, and the level start reports 1.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"LevelProgression:Level_2=30", "LevelProgression:Level_3=45", "level 1"}));

    // A record that was stamped already is kept at the next start.
    AnalyticsController::Reset();
    AnalyticsController::Initialise();
    // The play time is 1105 by now, so a fresh stamp would show. Reset() dropped the controller's
    // state but not the record held by the save.
    EXPECT_EQ(AnalyticsController::saveData()->lastProgressionEventPlaytime, 1075);
    // The fixture's own reset does not cover the save controller, so the test leaves it clean for
    // the next one.
    SaveController::Reset();
}

TEST_F(AnalyticsTest, ANewExperienceLevelSendsItsEventsInOrder) {
    Service(ReadyService());
    // One step makes the service ready, and that is enough for events to go out at once, even
    // though OnServicesInitialised() is never called here.
    Step();
    AnalyticsController::SetMoneySource([] { return 2500.0f; });
    AnalyticsController::OnNewLevelReached(3);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // Compares only the beginning of the string, because the number after it is a measured
    // duration.
    EXPECT_EQ(sent[0].rfind("LevelProgression:Level_3=", 0), 0u);
    // The money source returns a float; the event carries it as a whole number.
    EXPECT_EQ(sent[1], "Progression:MoneyPerLevel_3=2500");
    EXPECT_EQ(sent[2], "CP:1:FishingOpened=0");
}

// The catalogue: what each operation sends, with its arguments.
TEST_F(AnalyticsTest, TheCatalogueNamesEveryEvent) {
    Service(ReadyService());
    Step();
    // One operation of the catalogue: a label for failure messages, the call itself, and the
    // complete list of events it must send. An empty list means the call must send nothing.
    struct Row {
        const char* call;
        std::function<void()> raise;
        std::vector<std::string> sent;
    };
    using U = UpgradeType;
    // For boats and pier workers the D number picks First, Second or Third; for pier containers
    // and market stalls it is the N number. The second argument ends the name: Boat_L1_D2_N1 with
    // 1 gives "SecondBoatUpgraded_1", while PierContainer_L1_D1_N2 with 4 gives
    // "SecondContainerUpgraded_4". An upgrade of a type the operation does not handle, a third
    // pier or another tutorial step sends nothing.
    const Row rows[] = {
        {"pier 0", [] { AnalyticsController::OnPierOpened(0); }, {"CP:1:MarketOpened=0"}},
        {"pier 1", [] { AnalyticsController::OnPierOpened(1); }, {"CP:1:SushiOpened=0"}},
        {"pier 2", [] { AnalyticsController::OnPierOpened(2); }, {}},
        {"boat 1", [] { AnalyticsController::OnShipUpgraded(U::Boat_L1_D1_N1, 2); }, {"CP:1:FirstBoatUpgraded_2=0"}},
        {"boat 2", [] { AnalyticsController::OnShipUpgraded(U::Boat_L1_D2_N1, 1); }, {"CP:1:SecondBoatUpgraded_1=0"}},
        {"boat 3", [] { AnalyticsController::OnShipUpgraded(U::Boat_L1_D3_N1, 3); }, {"CP:1:ThirdBoatUpgraded_3=0"}},
        {"not a boat", [] { AnalyticsController::OnShipUpgraded(U::PierContainer_L1_D1_N1, 3); }, {}},
        {"workers 1",
         [] { AnalyticsController::OnWorkerUpgraded(U::PierWorkers_L1_D1_N1, 1); },
         {"CP:1:FirstWorkerUpgraded_1=0"}},
        {"workers 2",
         [] { AnalyticsController::OnWorkerUpgraded(U::PierWorkers_L1_D2_N1, 2); },
         {"CP:1:SecondWorkerUpgraded_2=0"}},
        {"workers 3",
         [] { AnalyticsController::OnWorkerUpgraded(U::PierWorkers_L1_D3_N1, 1); },
         {"CP:1:ThirdWorkerUpgraded_1=0"}},
        {"market workers",
         [] { AnalyticsController::OnWorkerUpgraded(U::MarketWorkers_L1_D2_N1, 1); },
         {"CP:1:MarketWorkerUpgraded_1=0"}},
        {"sushi workers",
         [] { AnalyticsController::OnWorkerUpgraded(U::FoodPlaceWorkers_L1_D3_N1, 2); },
         {"CP:1:SushiWorkerUpgraded_2=0"}},
        {"container 1",
         [] { AnalyticsController::OnContainerUpgraded(U::PierContainer_L1_D1_N1, 1); },
         {"CP:1:FirstContainerUpgraded_1=0"}},
        {"container 2",
         [] { AnalyticsController::OnContainerUpgraded(U::PierContainer_L1_D1_N2, 4); },
         {"CP:1:SecondContainerUpgraded_4=0"}},
        {"raw stall",
         [] { AnalyticsController::OnMarketUpgraded(U::MarketStallRaw_L1_D2_N1, 1); },
         {"CP:1:RawStallUpgraded_1=0"}},
        {"market 1",
         [] { AnalyticsController::OnMarketUpgraded(U::MarketStall_L1_D2_N1, 2); },
         {"CP:1:FirstMarketUpgraded_2=0"}},
        {"market 2",
         [] { AnalyticsController::OnMarketUpgraded(U::MarketStall_L1_D2_N2, 1); },
         {"CP:1:SecondMarketUpgraded_1=0"}},
        {"converter",
         [] { AnalyticsController::OnConverterUpgraded(U::MarketConverter_L1_D2_N1, 2); },
         {"CP:1:MarketConverterUpgraded_2=0"}},
        {"sushi",
         [] { AnalyticsController::OnFoodPlaceUpgraded(U::FoodPlace_L1_D3_N1, 1); },
         {"CP:1:SushiUpgraded_1=0"}},
        {"sushi converter",
         [] { AnalyticsController::OnFoodPlaceUpgraded(U::FoodPlaceConverter_L1_D3_N1, 3); },
         {"CP:1:SushiConverterUpgraded_3=0"}},
        {"first money", [] { AnalyticsController::OnTutorialStepCompleted(1); }, {"CP:1:FirstMoneyPicked=0"}},
        {"other step", [] { AnalyticsController::OnTutorialStepCompleted(2); }, {}},
        {"fishing", [] { AnalyticsController::OnFishingStarted(); }, {"Fishing:Started=0"}},
        {"caught 4", [] { AnalyticsController::OnFishingCompleted(4); }, {"Fishing:Completed=4"}},
        {"caught none", [] { AnalyticsController::OnFishingCompleted(0); }, {"Fishing:Failed=0"}},
        {"fishing customer", [] { AnalyticsController::OnFishingCustomerSpawned(); }, {"Fishing:CustomerSpawned=0"}},
        {"fishing tutorial", [] { AnalyticsController::OnFishingTutorial("Cast"); }, {"Fishing:Tutorial:Cast=0"}},
        {"rod", [] { AnalyticsController::OnFishingRodUpgraded(2); }, {"Fishing:Upgrade:Rod_2=0"}},
        {"money picked",
         [] { AnalyticsController::OnMoneyPicked(Currency::Type::Money, 35, "Money Can", "0"); },
         {"Source:Money Can:35"}},
        {"money spent",
         [] { AnalyticsController::OnMoneySpent(Currency::Type::Money, 200, "Pier Purchase 02", "0"); },
         {"Sink:Pier Purchase 02:200"}},
        {"design", [] { AnalyticsController::TrackEvent("rewarded_money_can", 0); }, {"rewarded_money_can=0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        // Each row starts from an empty record, so an event left by the row before cannot satisfy
        // or spoil the comparison.
        Service().ClearCalls();
        row.raise();
        EXPECT_EQ(Sent(), row.sent);
    }
    Service().ClearCalls();
    AnalyticsController::OnMoneyPicked(Currency::Type::Money, 35, "Seagull", "0");
    // Sent() leaves the currency out, so it is read from the raw call, the first one since the
    // record was cleared.
    EXPECT_EQ(Service().calls()[0].fields["currency"], "Money");
}

TEST_F(AnalyticsTest, TheTablesNameUpgradesAndTutorialsAndReportWhatIsMissing) {
    EXPECT_EQ(AnalyticsController::GetPurchaseUpgradeEventName(UpgradeType::PlayerCapacity), "Upgrade Move Speed");
    EXPECT_EQ(AnalyticsController::GetPurchaseUpgradeEventName(UpgradeType::Boat_L1_D2_N1), "Zone Boat 02");
    EXPECT_EQ(AnalyticsController::GetPurchaseUpgradeEventName(UpgradeType::FishingRod_L1), "Zone Fishing Rod");
    // A type without an entry gives an empty name and a log line that spells out the type, rather
    // than a failure.
    EXPECT_EQ(AnalyticsController::GetPurchaseUpgradeEventName(UpgradeType::None), "");
    EXPECT_TRUE(log.Contains("Event name for upgrade with type: None is missing!"));
    EXPECT_EQ(AnalyticsController::GetUpgradeEventName(UpgradeType::FoodPlace_L1_D3_N1), "rewarded_premium_shef_01");
    // Purchases and upgrades have separate tables, so a boat can have a name in the one and none
    // in the other.
    EXPECT_EQ(AnalyticsController::GetUpgradeEventName(UpgradeType::Boat_L1_D1_N1), "");
    EXPECT_TRUE(log.Contains("Event name for upgrade with type: Boat_L1_D1_N1 is missing!"));
    EXPECT_EQ(AnalyticsController::GetTutorialEventName(TutorialID::FirstDock), "Containers");
    EXPECT_EQ(AnalyticsController::GetTutorialEventName(TutorialID::None), "");
    EXPECT_TRUE(log.Contains("Event name for tutorial with id: None is missing!"));
    EXPECT_TRUE(AnalyticsController::IsPurchaseUpgradeIsIgnored(UpgradeType::None));
    EXPECT_FALSE(AnalyticsController::IsPurchaseUpgradeIsIgnored(UpgradeType::PlayerMoveSpeed));
}

TEST_F(AnalyticsTest, TutorialStepsOfTheServiceWaitLikeEvents) {
    Engine::PublisherSettings s = ReadyService();
    s.readyDelay = 1;
    Service(s);
    // This call, the next one and the callback below are all made before the service is ready, so
    // all three have to wait.
    AnalyticsController::SetVantorTutorial(2);
    AnalyticsController::SetVantorTutorialCompleted();
    int waited = 0;
    AnalyticsController::InvokeOrWaitForInit([&] { ++waited; });
    EXPECT_TRUE(Service().CallsNamed("TutorialStepStarted").empty());
    StepSeconds(1.1);
    AnalyticsController::OnServicesInitialised();
    EXPECT_EQ(Service().CallsNamed("TutorialStepStarted")[0].fields["step"], 2);
    EXPECT_EQ(Service().CallsNamed("TutorialStepCompleted").size(), 1u);
    // The queue runs a waiting callback exactly once.
    EXPECT_EQ(waited, 1);
    // The service is ready now, so the callback runs inside this call and the count rises without
    // a step.
    AnalyticsController::InvokeOrWaitForInit([&] { ++waited; });
    EXPECT_EQ(waited, 2);
}

// The rows fit one rule: an underscore goes in only where a capital follows a lower-case letter,
// and then capitals become small. So "levelID" turns into "level_id", with no break inside a run
// of capitals, and "Level2Reached" gets none because a digit stands before the capital. Letters
// outside ASCII pass through unchanged.
TEST(FirebaseAnalyticsControllerTest, ParametersBecomeSnakeCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"moneyPerLevel", "money_per_level"},
        {"XPLevel", "xplevel"},
        {"levelID", "level_id"},
        {"aBC", "a_bc"},
        {"already_snake", "already_snake"},
        {"", ""},
        {"Level2Reached", "level2reached"},
        {"über Straße", "über straße"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(FirebaseAnalyticsController::FormatParameter(in), out) << in;
}

}  // namespace
