/*
 * Runs the upgrade progression over three purchase zones and checks which of them are on offer as
 * upgrades are bought. Start makes the upgrades, turns short entry lists into a progression
 * database, creates the zones, and only then prepares and activates them; the tests mostly read
 * the outcome through Shown. The progression, the upgrade registry and the saves are reached
 * through static calls, so a test that starts over has to clear them itself. Two tests do without
 * Start and set up a database by hand, to get an ignored type or an upgrade that has no zone.
 */
#include <gtest/gtest.h>

#include "port/level/LevelController.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;
constexpr UpgradeType A = UpgradeType::PierWorkers_L1_D1_N1;
constexpr UpgradeType B = UpgradeType::PierContainer_L1_D1_N1;
constexpr UpgradeType C = UpgradeType::MarketWorkers_L1_D2_N1;
constexpr UpgradeType None = UpgradeType::None;

// Short form of a progression stage: {A} alone means stage 1 of A, not skippable, with a window
// that reaches one entry further. An entry of type None has no zone and serves as a starting
// point.
struct Entry {
    UpgradeType type;
    int level = 1;
    int steps = 1;
    bool skippable = false;
};

// Three upgrades of three stages (prices per type below), one zone each 20 m apart, and a
// progression over them given per test.
class ProgressionTest : public PurchaseTest {
protected:
    // The index in a price list is the stage being reached: with {0, 100, 200}, A costs 100 to go
    // from level 0 to 1 and 200 to go on to 2.
    void Start(const std::vector<Entry>& entries, std::vector<int> pricesA = {0, 100, 200},
               std::vector<int> pricesB = {0, 300, 400}, std::vector<int> pricesC = {0, 500, 600}) {
        MakeUpgrade(A, pricesA);
        MakeUpgrade(B, pricesB);
        MakeUpgrade(C, pricesC);
        StartUpgrades();
        auto database = std::make_shared<UpgradesProgressionDatabase>();
        for (const Entry& e : entries) {
            UpgradeProgressionStage stage;
            stage.upgradeType = e.type;
            stage.upgradeLevel = e.level;
            stage.nextStepsAmount = e.steps;
            stage.isSkippable = e.skippable;
            database->progressionStages.push_back(stage);
        }
        // Start can run several times within one test, so the static list is emptied before the
        // new database goes in.
        UpgradesProgression::ClearList();
        UpgradesProgression::Initialise(database);
        // A lands at x = 0, B at 20 and C at 40; tests that buy move the player to these spots.
        float x = 0;
        for (UpgradeType t : {A, B, C}) {
            UpgradePurchaseZoneBehavior& zone = MakeZone(UpgradeTypeName(t), {x, 0, 0});
            zone.Initialise(t);
            zones.push_back(&zone);
            x += 20;
        }
        // Preparing comes after all the zones are initialised with their types and before
        // activation, which decides what is shown.
        UpgradesProgression::PreparePurchaseZones();
        UpgradesProgression::ActivateZones();
    }
    // Which of A, B and C are on offer, as "ABC" with "-" for a hidden zone.
    std::string Shown() const {
        std::string s;
        const char* names = "ABC";
        // A zone counts as on offer only when its buying point is activated and its object is on
        // as well; B alone reads "-B-".
        for (std::size_t i = 0; i < zones.size(); ++i)
            s += zones[i]->IsBuyingPointActivated() && zones[i]->gameObject().activeSelf() ? names[i] : '-';
        return s;
    }
    // Dereferences the lookup directly, so the type must already have been made and started.
    static BaseUpgrade& Upgrade(UpgradeType t) { return *UpgradesController::GetUpgradeByType(t); }

    // In the order A, B, C, the order Shown relies on. The world owns the zones; these pointers
    // must be dropped when the zones are destroyed.
    std::vector<UpgradePurchaseZoneBehavior*> zones;
};

TEST_F(ProgressionTest, TheZonesAppearInTheirOrderAsEachIsBought) {
    // The None entry is current at first and its one step reaches A. Buying A makes entry 1
    // current and reaches B, and so on; C has no steps, so nothing follows it.
    Start({{None}, {A}, {B}, {C, 1, 0}});
    EXPECT_EQ(Shown(), "A--");
    EXPECT_TRUE(zones[0]->IsControlledByProgression());
    EXPECT_EQ(UpgradesProgression::PurchaseZonesCount(), 3);
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    SetMoney(10000);

    ASSERT_TRUE(StepUntil([] { return Upgrade(A).UpgradeLevel() == 1; }, 3.0));
    EXPECT_EQ(Shown(), "-B-") << "the bought zone goes away; the next one comes";
    EXPECT_EQ(UpgradesProgression::CurrentUpgradeIndex(), 1);
    Move(player, {20, 0, 0});
    ASSERT_TRUE(StepUntil([] { return Upgrade(B).UpgradeLevel() == 1; }, 3.0));
    EXPECT_EQ(Shown(), "--C");
    Move(player, {40, 0, 0});
    ASSERT_TRUE(StepUntil([] { return Upgrade(C).UpgradeLevel() == 1; }, 3.0));
    EXPECT_EQ(Shown(), "---");
    EXPECT_EQ(UpgradesProgression::CurrentUpgradeIndex(), 3);
    // Only the stage 1 prices were paid, 900 in total.
    EXPECT_EQ(Money(), 10000 - 100 - 300 - 500);
}

TEST_F(ProgressionTest, AFirstEntryWithoutZoneOpensItsWindowAndLightsTheFirstZoneOnce) {
    // Two steps from entry 0 cover entries 1 and 2, so A and B are shown and C stays outside.
    Start({{None, 1, 2}, {A}, {B}, {C}});
    EXPECT_EQ(UpgradesProgression::CurrentUpgradeIndex(), 0);
    EXPECT_EQ(Shown(), "AB-");
    EXPECT_TRUE(zones[0]->IsHighlightActive());
    EXPECT_FALSE(zones[1]->IsHighlightActive());
    EXPECT_EQ(UpgradesProgression::HighlightedPurchaseZone(), zones[1]) << "the last zone shown";

    // Another activation lights the window's first zone again, never a second one.
    UpgradesProgression::ActivateZones();
    EXPECT_EQ(Shown(), "AB-");
    EXPECT_TRUE(zones[0]->IsHighlightActive());
    EXPECT_FALSE(zones[1]->IsHighlightActive());
}

TEST_F(ProgressionTest, AStillLitZoneKeepsTheLightFromTheNextWindow) {
    Start({{None}, {A}, {B}});
    EXPECT_TRUE(zones[0]->IsHighlightActive());
    Upgrade(A).UpgradeStage();  // bought elsewhere (a tutorial's zone): A's light is still on
    UpgradesProgression::ActivateZones();
    EXPECT_EQ(Shown(), "AB-") << "A stays shown; B joins";
    EXPECT_FALSE(zones[1]->IsHighlightActive());
}

TEST_F(ProgressionTest, ASkippableEntryIsShownAndTheWindowReachesOneEntryFurther) {
    // One step from entry 0 would end at A. Since A is skippable the window stretches to B, but no
    // further, so C is refused.
    Start({{None}, {A, 1, 1, true}, {B}, {C}});
    EXPECT_EQ(Shown(), "AB-");
    EXPECT_TRUE(UpgradesProgression::IsPurchaseZoneActive(A, 1));
    EXPECT_FALSE(UpgradesProgression::IsPurchaseZoneActive(C, 1));
}

TEST_F(ProgressionTest, AnEntryForAnotherStageThanTheZoneSellsShowsNothing) {
    // The entry asks for stage 2 of A while its zone still sells stage 1, so A stays hidden. B is
    // hidden too, because the single step ends at A's entry.
    Start({{None}, {A, 2}, {B}});
    EXPECT_EQ(Shown(), "---");
    EXPECT_EQ(zones[0]->NextLevel(), 1);
}

TEST_F(ProgressionTest, IgnoredTypesAndDebugModeLeaveZonesToThemselves) {
    auto database = std::make_shared<UpgradesProgressionDatabase>();
    database->ignoreUpgrades = {B};
    UpgradesProgression::Initialise(database);
    EXPECT_TRUE(UpgradesProgression::IsUpgradeIgnored(B));
    // The level does not matter for an ignored type: 7 is accepted although the entry list is
    // empty.
    EXPECT_TRUE(UpgradesProgression::IsPurchaseZoneActive(B, 7));
    EXPECT_FALSE(UpgradesProgression::IsPurchaseZoneActive(A, 1));

    // After this call A counts as active too, although it is neither ignored nor listed and was
    // refused just before.
    LeaveZonesToThemselves();
    UpgradesProgression::ActivateZones();
    EXPECT_TRUE(UpgradesProgression::IsPurchaseZoneActive(A, 1));
    EXPECT_EQ(UpgradesProgression::HighestAvailableUpgradePrice(), 0) << "never computed in debug mode";
    EXPECT_EQ(LevelController::GetRVMoneyAmount(), 0);
}

TEST_F(ProgressionTest, TheHighestPriceOnOfferComesFromTheWindowOfTheCurrentEntry) {
    struct Case {
        std::vector<Entry> entries;
        std::vector<int> pricesA;
        int bought;  // stages of A bought before the activation
        int highest;
    };
    // B and C keep their default stage 1 prices, 300 and 500. In the third row the skippable B
    // uses up the second step, so C's 500 is not reached and B's 300 is not compared, which leaves
    // A's 100. In the last row stage 3 lies beyond a list whose last index is 2, so the fallback
    // of 500 applies.
    const std::vector<Case> cases = {
        {{{None, 1, 2}, {A}, {B}, {C}}, {0, 100, 200}, 0, 300},       // entries 0 to 2
        {{{None, 1, 1}, {A}, {B}, {C}}, {0, 100, 200}, 0, 100},       // entries 0 and 1
        {{{None, 1, 2}, {A}, {B, 1, 1, true}, {C}}, {0, 100, 200}, 0, 100},  // skippable: counted in length, not price
        {{{A, 1, 1}, {C}}, {0, 900, 200}, 1, 900},                    // the reached entry counts too
        {{{A, 1, 0}}, {0, 0, 0}, 0, 500},                             // no price: the fallback
        {{{A, 3, 0}}, {0, 100, 200}, 0, 500},                         // no such stage: the fallback
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // Each row needs a fresh start: the registry, the fixture's lists and the old zones go
        // first, then a step runs before new ones are built.
        UpgradesController::Reset();
        upgrades.clear();
        specs.clear();
        for (auto* z : zones) world->Destroy(&z->gameObject());
        zones.clear();
        Step();
        // The level lives in the save object, so it has to be zeroed separately; otherwise the
        // stage of A bought in the fourth row would carry over into the fifth.
        for (UpgradeType t : {A, B, C}) SaveController::GetSaveObject<UpgradeSavableObject>(UpgradesController::SaveKey(t))->upgradeLevel = 0;
        Start(c.entries, c.pricesA);
        // Bought after Start has activated once, so the price is worked out again by the second
        // activation.
        for (int k = 0; k < c.bought; ++k) Upgrade(A).UpgradeStage();
        UpgradesProgression::ActivateZones();
        EXPECT_EQ(UpgradesProgression::HighestAvailableUpgradePrice(), c.highest);
    }
}

TEST_F(ProgressionTest, AMissingZoneIsReportedAndItsUpgradeComesFromTheRegistry) {
    MakeUpgrade(A, {0, 100});
    MakeUpgrade(B, {0, 300});
    StartUpgrades();
    Upgrade(A).UpgradeStage();  // reached without a zone in this level
    auto database = std::make_shared<UpgradesProgressionDatabase>();
    for (UpgradeType t : {A, B}) {
        UpgradeProgressionStage stage;
        stage.upgradeType = t;
        stage.upgradeLevel = 1;
        database->progressionStages.push_back(stage);
    }
    UpgradesProgression::Initialise(database);
    UpgradePurchaseZoneBehavior& zone = MakeZone("B", {0, 0, 0});
    zone.Initialise(B);
    UpgradesProgression::PreparePurchaseZones();
    EXPECT_TRUE(log.Contains("[Progression]: Purchase zone with type PierWorkers_L1_D1_N1 is missing!"));
    UpgradesProgression::ActivateZones();
    // There is no None entry here: A, already at level 1, is itself the reached entry at index 0.
    EXPECT_EQ(UpgradesProgression::CurrentUpgradeIndex(), 0);
    EXPECT_TRUE(zone.IsBuyingPointActivated()) << "the walk went past the reached entry to B";

    UpgradesProgression::RemoveObject(&zone);
    // Removing the same zone twice must be harmless; the count ends at 0.
    UpgradesProgression::RemoveObject(&zone);
    EXPECT_EQ(UpgradesProgression::PurchaseZonesCount(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
