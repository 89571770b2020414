/*
 * Registers small upgrade assets and checks what purchases, resets, developer aids and restarts do
 * to the stage index and the saved record. Assets are added by name, StartRegistry() registers
 * them, and Restart() plays a second session, after which the upgrades are looked up afresh. A
 * plain upgrade begins at level 0, while a ship begins at level 1 because it already owns option 0
 * of its first stage; its list of choices then grows by one with each level. The last test runs
 * the same registration on the game's own database.
 */
#include <gtest/gtest.h>

#include <set>

#include "apps/kelporia/GameModules.h"
#include "framework/save/LegacyStringHash.h"
#include "port/upgrades/MovementSpeedUpgrade.h"
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"
#include "port/upgrades/ShipUpgrade.h"
#include "progression/experience/ExperienceController.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "tests/port/upgrades/UpgradesFixture.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A type, the text of its save key and the hash its record is filed under.
struct KeyCase {
    UpgradeType type;
    const char* key;
    // The hash of the whole key text, not the number inside it: "upgrades:-882675927" is filed
    // under 1699824350.
    int storedHash;
};

class WorkedKeys : public UpgradesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WorkedKeys, TheRecordOfATypeLiesUnderTheHashOfItsKey) {
    const KeyCase c = GetParam();
    EXPECT_EQ(UpgradesController::SaveKey(c.type), c.key);
    EXPECT_EQ(LegacyStringHash::Compute(std::string_view(c.key)), c.storedHash);

    AddAsset("Speed", kSpeedAsset);
    AddAsset("Ship", kShipAsset);
    AddAsset("Capacity", R"({"type": "PlayerCapacityUpgrade", "fields": {"upgradeType": "PlayerCapacity",
                             "upgrades": [{"pileHeight": 5}]}})");
    // All three upgrades are registered for each case, so the right record has to be found among
    // several.
    StartRegistry({"Speed", "Capacity", "Ship"});
    BaseUpgrade* upgrade = UpgradesController::GetUpgradeByType(c.type);
    ASSERT_NE(upgrade, nullptr);
    bool found = false;
    // Looks for the very object the upgrade holds, not one with equal contents. Should two entries
    // share the hash, the later one decides.
    for (const auto& entry : SaveController::globalSave()->saveObjectsList)
        if (entry->Hash() == c.storedHash) found = entry->SaveObject() == upgrade->Save();
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Keys, WorkedKeys,
                         ::testing::Values(KeyCase{UpgradeType::PlayerMoveSpeed, "upgrades:-882675927", 1699824350},
                                           KeyCase{UpgradeType::PlayerCapacity, "upgrades:-904860625", -336264572},
                                           KeyCase{UpgradeType::Boat_L1_D1_N1, "upgrades:1184547164", -738310178}));

// A registered ship in its fresh state. The constructor cannot assert, so the first test is the
// one that checks the look-up gave a ship and a record with choices.
class ShipUpgradeTest : public UpgradesTest {
protected:
    ShipUpgradeTest() {
        AddAsset("Ship", kShipAsset);
        StartRegistry({"Ship"});
        ship = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
    }
    // Returns a copy, so each call gives the choices as they stand at that moment. The record must
    // be of the multi-choice class, as the result of MultiSave() is not checked.
    std::vector<int> Choices() const { return ship->MultiSave()->choices; }
    ShipUpgrade* ship = nullptr;
};

TEST_F(ShipUpgradeTest, AFreshShipOwnsOptionZeroOfItsFirstStage) {
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->MultiSave(), nullptr);
    EXPECT_EQ(ship->UpgradeLevel(), 1);
    EXPECT_EQ(Choices(), std::vector<int>{0});
    EXPECT_EQ(ship->GetChoice(0), 0);
    // -1 means no option was chosen: stage 1 is not bought yet, and a negative stage gets the same
    // answer.
    EXPECT_EQ(ship->GetChoice(1), -1);
    EXPECT_EQ(ship->GetChoice(-1), -1);
    // The options offered for the next purchase are those of the current stage.
    EXPECT_EQ(ship->GetCurrentStage()->rvEventName, "ship-a");
    EXPECT_EQ(ship->NextStage()->price, 300);
    EXPECT_EQ(ship->GetPrevUpgradeStage(), ship->Stage(0));
}

TEST_F(ShipUpgradeTest, BuyingWithAnOptionRecordsItAndGrantsNoExperience) {
    // A working experience controller is set up so that zero points at the end mean nothing was
    // granted, not that there was nowhere to grant it.
    auto* xp = Create("Experience")->AddComponent<ExperienceController>();
    xp->database = std::make_shared<ExperienceDatabase>();
    xp->database->experienceData.resize(3);
    xp->Init();
    int raised = 0;
    // The connection has to be kept for as long as events are counted. It is declared after the
    // counter and so is destroyed first, which keeps the lambda from outliving what it refers to.
    auto c = ship->OnUpgraded.Connect([&] { ++raised; });

    ship->UpgradeStage(2);
    EXPECT_EQ(ship->UpgradeLevel(), 2);
    // The 0 is the option owned from the start; the option just bought is appended, so the
    // position in the list is the stage and the value is the option.
    EXPECT_EQ(Choices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(ship->GetChoice(1), 2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    EXPECT_EQ(ship->GetCurrentStage()->basicResource, ResourceType::Fish_2);

    ship->UpgradeStage();  // the plain purchase takes option 0
    EXPECT_EQ(Choices(), (std::vector<int>{0, 2, 0}));
    ship->UpgradeStage(1);  // past the last stage
    EXPECT_EQ(ship->UpgradeLevel(), 3);
    EXPECT_EQ(Choices().size(), 3u);
    // Two purchases went through; the one past the last stage added no choice and raised no event.
    EXPECT_EQ(raised, 2);
}

TEST_F(ShipUpgradeTest, OptionDataIsLookedUpByStageAndOption) {
    auto* part = dynamic_cast<ShipPartData*>(ship->GetMultiUpgradeData(1, 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->fishesCount, 6);
    // Stage 1 has options 0 to 2, so 3 is the first one past the end. An option or a stage out of
    // range gives null instead of the nearest entry.
    EXPECT_EQ(ship->GetMultiUpgradeData(1, 3), nullptr);
    EXPECT_EQ(ship->GetMultiUpgradeData(1, -1), nullptr);
    EXPECT_EQ(ship->GetMultiUpgradeData(4, 0), nullptr);
    EXPECT_TRUE(static_cast<ShipPartData*>(ship->GetMultiUpgradeData(0, 0))->isShip);
}

TEST_F(ShipUpgradeTest, AResetEmptiesTheChoicesUntilTheNextRegistration) {
    int raised = 0;
    auto c = ship->OnUpgraded.Connect([&] { ++raised; });
    // A reset goes below the fresh state, to level 0 without the option a new ship owns, and still
    // raises OnUpgraded. That option comes back when the upgrade is registered again.
    ship->ResetUpgrade();
    EXPECT_EQ(ship->UpgradeLevel(), 0);
    EXPECT_TRUE(Choices().empty());
    EXPECT_EQ(raised, 1);
    Restart({"Ship"});
    // The pointer from the first session is replaced by a new look-up before it is used.
    ship = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
    EXPECT_EQ(ship->UpgradeLevel(), 1);
    EXPECT_EQ(Choices(), std::vector<int>{0});
}

TEST_F(UpgradesTest, StagesAndChoicesSurviveAWriteAndARestart) {
    AddAsset("Ship", kShipAsset);
    AddAsset("Speed", kSpeedAsset);
    StartRegistry({"Ship", "Speed"});
    UpgradesController::GetUpgradeByType(UpgradeType::Boat_L1_D1_N1)->UpgradeStage();
    // The choices go from {0} to {0, 0} with the plain purchase above and to {0, 0, 2} here, which
    // makes level 3. The cast is there to reach the purchase that takes an option.
    static_cast<ShipUpgrade*>(UpgradesController::GetUpgradeByType(UpgradeType::Boat_L1_D1_N1))->UpgradeStage(2);
    UpgradesController::GetUpgradeByType(UpgradeType::PlayerMoveSpeed)->UpgradeStage();

    Restart({"Ship", "Speed"});
    auto* ship = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
    auto* speed = UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMoveSpeed);
    ASSERT_TRUE(ship && speed);
    EXPECT_EQ(ship->UpgradeLevel(), 3);
    EXPECT_EQ(ship->MultiSave()->choices, (std::vector<int>{0, 0, 2}));  // the hull is not added again
    EXPECT_EQ(speed->UpgradeLevel(), 1);
    EXPECT_EQ(speed->GetCurrentStage()->playerMovementSpeed, 6.0f);
}

// An upgrade without options, with an experience controller to receive its grants and a counter on
// its event.
class PlainUpgradeTest : public UpgradesTest {
protected:
    PlainUpgradeTest() {
        AddAsset("Speed", kSpeedAsset);
        auto* xp = Create("Experience")->AddComponent<ExperienceController>();
        xp->database = std::make_shared<ExperienceDatabase>();
        xp->database->experienceData.resize(3);
        // Both thresholds lie far above the 3 points the purchases grant, so no change of player
        // level gets in the way.
        xp->database->experienceData[1].experienceRequired = 100;
        xp->database->experienceData[2].experienceRequired = 200;
        xp->Init();
        StartRegistry({"Speed"});
        speed = UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMoveSpeed);
        connection = speed->OnUpgraded.Connect([this] { ++raised; });
    }
    MovementSpeedUpgrade* speed = nullptr;
    int raised = 0;
    // Declared after raised, so it disconnects before the counter goes away.
    Engine::Event<>::Scoped connection;
};

TEST_F(PlainUpgradeTest, EachPurchaseRaisesTheIndexAndGrantsTheNewStagesExperience) {
    EXPECT_EQ(speed->UpgradeLevel(), 0);
    EXPECT_EQ(speed->NextStage()->price, 150);
    EXPECT_FALSE(speed->IsMaxedOut());

    speed->UpgradeStage();  // stage 1 grants nothing
    EXPECT_EQ(speed->UpgradeLevel(), 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    EXPECT_EQ(raised, 1);

    speed->UpgradeStage();
    // The grant belongs to the stage just entered: stage 1 gave 0 and stage 2 gives 3, hence a
    // total of 3.
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 3);
    EXPECT_TRUE(speed->IsMaxedOut());
    EXPECT_EQ(speed->NextStage(), nullptr);

    speed->UpgradeStage();  // past the last stage: ignored, no event
    EXPECT_EQ(speed->UpgradeLevel(), 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(PlainUpgradeTest, CostsAndPicturesOutsideTheStagesAreNone) {
    EXPECT_EQ(speed->GetUpgradeCost(1), 150);
    // The three stages have indices 0 to 2, so 3 is already outside. The answer is -1 and not 0,
    // because 0 is a real price, the one first stages have in the game's database.
    EXPECT_EQ(speed->GetUpgradeCost(3), -1);
    EXPECT_EQ(speed->GetUpgradeCost(-1), -1);
    EXPECT_EQ(speed->GetPreviewImage(3), nullptr);
    EXPECT_EQ(speed->UpgradesCount(), 3);
    EXPECT_EQ(speed->Upgrades().size(), 3u);
}

TEST_F(PlainUpgradeTest, ASavedIndexOutsideTheStagesIsRepairedToTheLast) {
    // One value far above the range, one just past its end and one below it. The negative index
    // goes to the last stage too, not to the first.
    for (int stored : {9, 3, -4}) {
        speed->SetUpgradeLevel(stored);
        // Cleared after the level is set, so the message found below must come from reading the
        // stage.
        log.Clear();
        // This read is what repairs the index, so it has to come before the check of the stored
        // level.
        EXPECT_EQ(speed->GetCurrentStage()->playerMovementSpeed, 7.0f) << stored;
        EXPECT_EQ(speed->UpgradeLevel(), 2) << stored;
        EXPECT_TRUE(log.Contains("[Perks]: Perk level is out of range!")) << stored;
    }
    speed->SetUpgradeLevel(-1);
    EXPECT_EQ(speed->CurrentStage(), speed->StageAt(2));  // the untyped view repairs as well
    // The repair was stored by the read above, so a second read finds a valid index and logs
    // nothing.
    log.Clear();
    EXPECT_EQ(speed->CurrentStage(), speed->StageAt(2));
    EXPECT_FALSE(log.Contains("out of range"));
}

TEST_F(UpgradesTest, AnUpgradeOfOneStageIsMaxedOutFromTheStart) {
    AddAsset("One", R"({"type": "SimpleUpgrade", "fields": {"upgradeType": "Dev_Market1_3", "upgrades": [{"price": 5}]}})");
    StartRegistry({"One"});
    BaseUpgrade* one = UpgradesController::GetUpgradeByType(UpgradeType::Dev_Market1_3);
    // With a single stage, index 0 is both the first and the last.
    EXPECT_TRUE(one->IsMaxedOut());
    EXPECT_EQ(one->NextStage(), nullptr);
}

TEST_F(UpgradesTest, ARecordOfTheOtherClassIsReplacedAndKeepsItsStage) {
    // No registry is running yet, so the hashes are worked out from the keys. That lets each
    // record be created with the wrong class before registration sees it.
    const int shipHash = LegacyStringHash::Compute(std::string_view(UpgradesController::SaveKey(UpgradeType::Boat_L1_D1_N1)));
    const int speedHash = LegacyStringHash::Compute(std::string_view(UpgradesController::SaveKey(UpgradeType::PlayerMoveSpeed)));
    // The ship gets the plain record and the speed upgrade the one with choices, each the reverse
    // of what it needs.
    SaveController::GetSaveObject<UpgradeSavableObject>(shipHash)->upgradeLevel = 2;
    SaveController::GetSaveObject<MultiChoiceUpgradeSavableObject>(speedHash)->SetLevelAndChoices(1);
    ASSERT_TRUE(SaveController::ForceSave());
    SaveController::Reset();
    SaveController::Initialise(0, false);

    AddAsset("Ship", kShipAsset);
    AddAsset("Speed", kSpeedAsset);
    StartRegistry({"Ship", "Speed"});
    EXPECT_TRUE(log.Contains("[Perks]: Saved record of upgrade Boat_L1_D1_N1 was of another class; replaced, keeping stage 2"));
    EXPECT_TRUE(log.Contains("[Perks]: Saved record of upgrade PlayerMoveSpeed was of another class; replaced, keeping stage 1"));
    auto* ship = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
    ASSERT_NE(ship->MultiSave(), nullptr);
    EXPECT_EQ(ship->UpgradeLevel(), 2);
    // The plain record knew only level 2, so the choices are made up to one per level, each with
    // option 0.
    EXPECT_EQ(ship->MultiSave()->choices, (std::vector<int>{0, 0}));
    ship->UpgradeStage(1);
    EXPECT_EQ(ship->GetChoice(2), 1);

    Restart({"Ship", "Speed"});
    ship = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
    EXPECT_EQ(ship->MultiSave()->choices, (std::vector<int>{0, 0, 1}));
    const auto& speedRecord = UpgradesController::GetUpgradeByType(UpgradeType::PlayerMoveSpeed)->Save();
    // typeid compares the exact class; a dynamic_cast would also accept a class derived from the
    // plain record.
    EXPECT_EQ(typeid(*speedRecord), typeid(UpgradeSavableObject));
    EXPECT_EQ(speedRecord->upgradeLevel, 1);
    // The purchase took the ship from level 2 to 3, so a second replacement on restart would have
    // logged stage 3. Its absence shows the corrected record was saved and accepted.
    EXPECT_FALSE(log.Contains("keeping stage 3"));
}

TEST_F(ShipUpgradeTest, DeveloperMaximumKeepsOneChoicePerStageAndRaisesNothing) {
    int raised = 0;
    auto c = ship->OnUpgraded.Connect([&] { ++raised; });
    // Fills the levels from 1 to 3 with option 0 for each. Unlike a purchase, this raises no
    // event, and neither does UpgradeOnce(), which also stops at the last stage.
    UpgradesController::UpgradeToMax(*ship);
    EXPECT_EQ(ship->UpgradeLevel(), 3);
    EXPECT_EQ(Choices(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ship->GetChoice(2), 0);
    UpgradesController::UpgradeOnce(*ship);
    EXPECT_EQ(ship->UpgradeLevel(), 3);
    EXPECT_EQ(raised, 0);

    // Sets the ship back to one level with one choice, so that there is room to step up again.
    ship->MultiSave()->SetLevelAndChoices(1);
    UpgradesController::UpgradeOnce(*ship);
    EXPECT_EQ(Choices().size(), 2u);
    ship->TestMaxUpgrade();
    EXPECT_EQ(Choices().size(), 3u);
    // TestMaxUpgrade() does raise the event, in contrast to the two calls above; here it had one
    // level left to add, from 2 to 3.
    EXPECT_EQ(raised, 1);
}

TEST_F(UpgradesTest, DeveloperDockMaximaSkipWhatIsNotRegistered) {
    AddAsset("Ship2", R"({"type": "ShipUpgrade", "fields": {"upgradeType": "Boat_L1_D2_N1", "upgrades": [{}, {}, {}]}})");
    StartRegistry({"Ship2"});
    UpgradesController::MaxOutSecondDockDev();
    // Three stages have indices 0 to 2, so the highest level is 2. The upgrades that are not
    // registered are logged and do not stop the ship from being raised.
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::Boat_L1_D2_N1)->UpgradeLevel(), 2);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type MarketStall_L1_D2_N2 isn't registered!"));
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type PierWorkers_L1_D2_N1 isn't registered!"));
}

TEST_F(UpgradesTest, LookUpsByTypeAndClass) {
    AddAsset("Ship", kShipAsset);
    AddAsset("Speed", kSpeedAsset);
    AddAsset("Capacity", R"({"type": "PlayerCapacityUpgrade", "fields": {"upgradeType": "PlayerCapacity", "upgrades": [{}]}})");
    StartRegistry({"Capacity", "Ship", "Speed"});

    log.Clear();
    // A registered upgrade of a different class gives null quietly, while a type that is not
    // registered gives null with a logged error.
    EXPECT_EQ(UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::PlayerMoveSpeed), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);  // another class is no error
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::FishingRod_L1), nullptr);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type FishingRod_L1 isn't registered!"));
    // A value outside the enumeration has no name, so the message shows its number instead.
    EXPECT_EQ(UpgradesController::GetUpgradeByType(static_cast<UpgradeType>(999)), nullptr);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrade with type 999 isn't registered!"));

    // The ship is left out, and the two that remain come in the order they were registered.
    auto players = UpgradesController::GetPlayerUpgrades();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]->upgradeType, UpgradeType::PlayerCapacity);
    EXPECT_EQ(players[1]->upgradeType, UpgradeType::PlayerMoveSpeed);
}

TEST_F(UpgradesTest, ATypeListedTwiceKeepsItsFirstEntry) {
    AddAsset("Ship", kShipAsset);
    AddAsset("ShipAgain", kShipAsset);
    StartRegistry({"Ship", "ShipAgain"});
    auto first = Load<BaseUpgrade>("Ship");
    auto second = Load<BaseUpgrade>("ShipAgain");
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::Boat_L1_D1_N1), first.get());
    // Both assets carry the same type and therefore the same save key, so they share one record.
    // The second must not add the ship's first option to it again.
    EXPECT_EQ(second->Save(), first->Save());
    EXPECT_EQ(static_cast<ShipUpgrade*>(first.get())->MultiSave()->choices, std::vector<int>{0});  // one hull only
}

TEST_F(UpgradesTest, WithoutADatabaseTheRegistryIsEmptyAndTheTextSettingsStillPassOn) {
    auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
    controller->floatingTextSettings = std::make_shared<UpgradesFloatingTextSettings>();
    // The controller is set up by hand because this case needs one without a database. The missing
    // database is logged, yet the text settings are handed on all the same.
    controller->Initialise();
    EXPECT_EQ(UpgradesFloatingText::Settings(), controller->floatingTextSettings);
    EXPECT_TRUE(log.Contains("[Perks]: Upgrades database is not assigned!"));
    EXPECT_TRUE(UpgradesController::ActiveUpgrades().empty());
}

TEST_F(UpgradesTest, TheGamesDatabaseHasEveryUpgradeOnceAndRegisters) {
    RegisterGameModules(registry);  // stages name the templates of every kind of upgraded object
    assets().SetRoots({KELP_ASSETS_DIR});
    auto database = Load<UpgradesDatabase>("UpgradesDatabase");
    ASSERT_TRUE(database);
    EXPECT_FALSE(assets().error().has_value());
    std::set<UpgradeType> types;
    for (const auto& u : database->upgrades) {
        ASSERT_TRUE(u);
        // insert() reports false in second when the type is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(types.insert(u->upgradeType).second) << UpgradeTypeName(u->upgradeType);
        // Must hold before the price check below, since an upgrade without stages would answer -1
        // for stage 0.
        ASSERT_GT(u->UpgradesCount(), 0) << u->name();
        EXPECT_EQ(u->GetUpgradeCost(0), 0) << u->name();
    }
    for (UpgradeType t : {UpgradeType::PlayerMoveSpeed, UpgradeType::PlayerCapacity, UpgradeType::Boat_L1_D1_N1,
                          UpgradeType::Boat_L1_D2_N1, UpgradeType::Boat_L1_D3_N1, UpgradeType::FishingRod_L1})
        EXPECT_TRUE(types.count(t)) << UpgradeTypeName(t);

    auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
    controller->upgradesDatabase = database;
    controller->Initialise();
    // With no save of their own yet, the real ships must start like the small test asset, at level
    // 1, with the ship itself as option 0 of stage 0.
    for (UpgradeType t : {UpgradeType::Boat_L1_D1_N1, UpgradeType::Boat_L1_D2_N1, UpgradeType::Boat_L1_D3_N1}) {
        auto* ship = UpgradesController::GetUpgrade<ShipUpgrade>(t);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->UpgradeLevel(), 1);
        EXPECT_TRUE(static_cast<ShipPartData*>(ship->GetMultiUpgradeData(0, 0))->isShip);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
