/*
 * Checks the save controller through whole rounds: start, request records, change them, write, and
 * start again from the file. Records are found by the hash of their key and are shared, so a
 * change through one pointer is what the next write stores. Requests and changes don't mark the
 * save as changed; the periodic write waits for that flag, while ForceSave doesn't. The controller
 * is reached through static calls, so Initialise must come before the first request, and a new
 * start within a test needs Restart or Reset.
 */
#include <gtest/gtest.h>

#include "engine/persistence/NrbfReader.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"
#include "tests/framework/save/SaveTestSupport.h"

namespace Orvane::Testing {
namespace {

TEST_F(SaveTest, AFirstStartLoadsAnEmptySave) {
    SaveController::Initialise(0, false);
    EXPECT_TRUE(log.Contains("[Save Controller]: Save is loaded!"));
    EXPECT_FALSE(log.Contains("Created clear save!"));
    // A missing file on a first start is a normal case and isn't reported as a problem.
    EXPECT_FALSE(log.Contains("does not exist"));
    EXPECT_TRUE(SaveController::isSaveLoaded());
    EXPECT_FALSE(SaveController::isSaveRequired());
    EXPECT_EQ(SaveController::GameTime(), 0.0f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("anything")->value, 0);
    // Neither loading nor requesting a record writes anything, so there is no file until the first
    // write.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveTest, AKeyGivesOneRecordForEverUnderItsHash) {
    SaveController::Initialise(0, false);
    auto a = SaveController::GetSaveObject<TestPurse::Save>("currency:0");
    // This is the hash of "currency:0", so the text key and the number lead to the same record and
    // the list holds one entry, not two.
    auto b = SaveController::GetSaveObject<TestPurse::Save>(-1172237503);
    EXPECT_EQ(a, b);
    ASSERT_EQ(SaveController::globalSave()->saveObjectsList.size(), 1u);
    EXPECT_EQ(SaveController::globalSave()->saveObjectsList[0]->Hash(), -1172237503);
    EXPECT_FALSE(SaveController::isSaveRequired());  // requests flag nothing
}

TEST_F(SaveTest, RequestsBeforeInitialisationGetNothing) {
    // Null instead of a fresh record: one made now would belong to no save, and its values would
    // be lost.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(1), nullptr);
    EXPECT_TRUE(log.Contains("Save controller has not been initialized"));
    EXPECT_FALSE(SaveController::ForceSave());
}

TEST_F(SaveTest, EveryRecordKindSurvivesAWriteAndALoad) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>("int")->value = -42;
    SaveController::GetSaveObject<SimpleFloatSave>("float")->value = 2.75f;
    SaveController::GetSaveObject<TestPurse::Save>("currency:0")->amount = 1500;
    auto list = SaveController::GetSaveObject<TestListSave>("store");
    list->title = "skins";
    // Only workingIds is filled here; the record copies it to ids when it is flushed, and ids is
    // what the loaded record is checked for.
    list->workingIds = {3, 1, 4};
    auto chain = SaveController::GetSaveObject<TestChainSave>("chain");
    // A record that holds another record, so the write has to store the inner one with its own
    // class for the cast below to succeed.
    chain->next = std::make_shared<SimpleIntSave>();
    ASSERT_TRUE(SaveController::ForceSave());
    EXPECT_TRUE(log.Contains("[Save Controller]: Game is saved!"));

    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("int")->value, -42);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("float")->value, 2.75f);
    EXPECT_EQ(SaveController::GetSaveObject<TestPurse::Save>("currency:0")->amount, 1500);
    auto loaded = SaveController::GetSaveObject<TestListSave>("store");
    EXPECT_EQ(loaded->title, "skins");
    EXPECT_EQ(loaded->ids, (std::vector<int>{3, 1, 4}));  // flushed before the write
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleIntSave>(SaveController::GetSaveObject<TestChainSave>("chain")->next));
    // The order of first request is kept.
    const auto& entries = SaveController::globalSave()->saveObjectsList;
    // One entry for each of the five keys. The requests made after the restart found the loaded
    // records and added none.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0]->Hash(), LegacyStringHash::Compute(std::string_view("int")));
    EXPECT_EQ(entries[4]->Hash(), LegacyStringHash::Compute(std::string_view("chain")));
    // The array and the list hold the same containers.
    EXPECT_EQ(SaveController::globalSave()->saveObjects[2], entries[2]);
}

TEST_F(SaveTest, PlayTimeFoldsTheClockIntoEveryWrite) {
    SaveController::Initialise(0, false);
    SaveController::UpdateTime(100);
    ASSERT_TRUE(SaveController::ForceSave());

    // The clock starts at 5 this time. The total stays 100, because the time before the start
    // isn't counted as play.
    Restart(5);
    EXPECT_EQ(SaveController::GameTime(), 100.0f);
    SaveController::UpdateTime(50);
    // 100 from the file plus the 45 between clock 5 and clock 50.
    EXPECT_EQ(SaveController::GameTime(), 145.0f);
    ASSERT_TRUE(SaveController::ForceSave());
    EXPECT_EQ(SaveController::globalSave()->gameTime, 145.0f);
    // The write moves the total to 145 and the flush time to 50 together. If only the total moved,
    // the same 45 would be counted again at the next reading.
    EXPECT_EQ(SaveController::globalSave()->lastFlushTime, 50.0f);
    EXPECT_EQ(SaveController::GameTime(), 145.0f);

    Restart(0);
    EXPECT_EQ(SaveController::GameTime(), 145.0f);
}

TEST_F(SaveTest, ASaveOfAnotherBuildIsDropped) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>("x")->value = 9;
    ASSERT_TRUE(SaveController::ForceSave());
    const auto written = FileBytes(SaveFile());

    // The identifier changes between the write and the restart, so the file on disk carries the
    // old one.
    SaveController::SetBuildId("build-2");
    Restart();
    EXPECT_EQ(SaveController::globalSave()->buildId, "build-2");
    EXPECT_TRUE(SaveController::globalSave()->saveObjectsList.empty());
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("x")->value, 0);
    // Dropping the save happens in memory; the file keeps its bytes until something is written
    // over it.
    EXPECT_EQ(FileBytes(SaveFile()), written);  // replaced only by the next write
    // The file could be read and was merely of another build, so it isn't set aside as unreadable.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "save.unreadable"));
}

TEST_F(SaveTest, ASaveWithoutABuildIdentifierIsDropped) {
    // The current identifier is empty as well, so this shows that two empty identifiers don't
    // count as a match.
    SaveController::SetBuildId("");
    GlobalSave old;
    // One record is put in, so a save that was wrongly accepted would show up as a list that isn't
    // empty.
    old.saveObjectsList.push_back(std::make_shared<SavedDataContainer>(1, std::make_shared<SimpleIntSave>()));
    old.saveObjects = old.saveObjectsList;
    // Written through the serializer directly, because the controller would put its own state in
    // the file.
    ASSERT_TRUE(Serializer::SerializeToPDP(old, "save").ok);
    Restart();
    EXPECT_TRUE(SaveController::globalSave()->saveObjectsList.empty());
    EXPECT_EQ(SaveController::globalSave()->buildId, "");
}

TEST_F(SaveTest, ARecordOfAnotherClassIsRefusedWithTheHashAndBothNames) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>(5)->value = 3;
    // The caller gets null, and the record under this hash isn't replaced by one of the requested
    // class.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>(5), nullptr);
    EXPECT_TRUE(log.Contains("hash 5 is a SimpleIntSave, not a SimpleFloatSave"));
    ASSERT_TRUE(SaveController::ForceSave());
    // After a load the class comes from the file and no longer from an earlier request, and the
    // refusal must work there too.
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<TestPurse::Save>(5), nullptr);
    EXPECT_TRUE(log.Contains("hash 5 is a SimpleIntSave, not a Orvane.TestPurse+Save"));
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(5)->value, 3);  // still there, unharmed
}

TEST_F(SaveTest, TheAutosaveWritesEveryThirtySecondsOnlyWhenFlagged) {
    SaveController::Initialise(0, false);
    SaveController::MarkAsSaveIsRequired();
    // Just short of the 30 second check. The next step brings the total to 30.1 and passes it.
    StepSeconds(29.9);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    StepSeconds(0.2);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    // A successful write clears the flag, which is why the check during the next 31 seconds has
    // nothing to do.
    EXPECT_FALSE(SaveController::isSaveRequired());
    StepSeconds(31);  // a check without a flag writes nothing
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    SaveController::MarkAsSaveIsRequired();
    StepSeconds(30);
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 2);
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndTheNextCheckTriesAgain) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>("x")->value = 1;
    SaveController::MarkAsSaveIsRequired();
    Engine::AtomicFile::FaultPlan full;
    // The write breaks off after 10 bytes, as on a full disk.
    full.failAfterBytes = 10;
    Engine::AtomicFile::SetFaultPlan(full);
    StepSeconds(30.1);
    EXPECT_TRUE(log.Contains("[Save Controller]: Game is not saved: Cannot write"));
    // The flag outlives the failed write. Without it the next check would find nothing to do, and
    // the change would stay unsaved.
    EXPECT_TRUE(SaveController::isSaveRequired());
    // The failed attempt leaves no partly written file under the save's name.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    Engine::AtomicFile::SetFaultPlan(std::nullopt);
    StepSeconds(30);
    EXPECT_TRUE(log.Contains("[Save Controller]: Game is saved!"));
    EXPECT_FALSE(SaveController::isSaveRequired());

    // A forced write that fails asks the autosave to write later.
    Engine::AtomicFile::SetFaultPlan(full);
    // The flag was clear before this call, so finding it set afterwards shows that the failure
    // itself raised it.
    EXPECT_FALSE(SaveController::ForceSave());
    EXPECT_TRUE(SaveController::isSaveRequired());
}

// The player hears of a failing disk once, not at every autosave; once a write succeeds again a
// new failure is told again. (Without the floating-message module the message goes to the log.)
TEST_F(SaveTest, AFailedWriteIsToldToThePlayerOnceUntilAWriteSucceeds) {
    SaveController::Initialise(0, false);
    auto told = [this] { return log.Count(SaveController::SAVE_FAILED_MESSAGE); };
    Engine::AtomicFile::FaultPlan full;
    full.failAfterBytes = 10;
    Engine::AtomicFile::SetFaultPlan(full);
    EXPECT_FALSE(SaveController::ForceSave());
    EXPECT_FALSE(SaveController::ForceSave());
    EXPECT_FALSE(SaveController::ForceSave());
    // Three failures in a row give one message to the player.
    EXPECT_EQ(told(), 1);
    Engine::AtomicFile::SetFaultPlan(std::nullopt);
    // The success ends the series of failures, so the next failure counts as new and brings the
    // count to 2.
    EXPECT_TRUE(SaveController::ForceSave());
    Engine::AtomicFile::SetFaultPlan(full);
    EXPECT_FALSE(SaveController::ForceSave());
    EXPECT_EQ(told(), 2);
    Engine::AtomicFile::SetFaultPlan(std::nullopt);
}

TEST_F(SaveTest, AForcedWriteRunsWithoutAFlagAndWithAnEmptyList) {
    SaveController::Initialise(0, false);
    SaveController::UpdateTime(12);
    // Taken before the write, so the exit time in the file can't be earlier than this; the upper
    // bound of 60 seconds leaves room for a slow run.
    const auto before = Engine::DateTime::Now();
    EXPECT_FALSE(SaveController::Save());  // nothing flagged
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    ASSERT_TRUE(SaveController::ForceSave());
    // The file is read without the controller, so the values checked are those on disk and not the
    // ones in memory.
    auto root = Engine::NrbfReader().Read<GlobalSave>(FileBytes(SaveFile()));
    EXPECT_TRUE(root->saveObjects.empty());
    EXPECT_EQ(root->gameTime, 12.0f);
    EXPECT_EQ(root->lastExitTime.kind(), Engine::DateTime::Kind::Local);
    EXPECT_GE(root->lastExitTime.ticks(), before.ticks());
    EXPECT_LT(root->lastExitTime.SecondsSince(before), 60.0);
    EXPECT_EQ(SaveController::LastExitTime(), root->lastExitTime);
}

TEST_F(SaveTest, UnflaggedChangesReachTheFileWithTheNextWrite) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>("stack")->value = 70;
    // A check passes in this time but finds no flag, so the changed 70 stays in memory.
    StepSeconds(30.1);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // The flag is for the save as a whole: raising it for any reason also writes the records
    // changed earlier.
    SaveController::MarkAsSaveIsRequired();
    StepSeconds(30);
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("stack")->value, 70);
}

TEST_F(SaveTest, AClearStartIgnoresTheFileUntilTheNextWrite) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>("x")->value = 5;
    ASSERT_TRUE(SaveController::ForceSave());
    // Reset and a separate Initialise are used here because the new start must ask for a clear
    // save.
    SaveController::Reset();
    SaveController::Initialise(0, true);
    EXPECT_TRUE(log.Contains("[Save Controller]: Created clear save!"));
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("x")->value, 0);
    EXPECT_EQ(SaveController::globalSave()->buildId, "build-1");
    // The clear start wrote nothing, so a normal start finds the old file again, with its 5.
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("x")->value, 5);
}

TEST_F(SaveTest, ASecondLoadDoesNothing) {
    SaveController::Initialise(0, false);
    auto record = SaveController::GetSaveObject<SimpleIntSave>("x");
    // The second call neither reads the file again nor replaces the save, so records already
    // handed out stay the ones that are written.
    SaveController::Initialise(3, false);
    EXPECT_EQ(log.Count("[Save Controller]: Save is loaded!"), 1);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("x"), record);
}

TEST_F(SaveTest, InfoListsEveryEntry) {
    SaveController::Initialise(0, false);
    SaveController::GetSaveObject<SimpleIntSave>(7);
    // The two entries have different classes, so the log must name the class of each and not one
    // common type.
    SaveController::GetSaveObject<TestPurse::Save>(8);
    SaveController::Info();
    EXPECT_TRUE(log.Contains("Hash: 7"));
    EXPECT_TRUE(log.Contains("Save Object: SimpleIntSave"));
    EXPECT_TRUE(log.Contains("Hash: 8"));
    EXPECT_TRUE(log.Contains("Save Object: Orvane.TestPurse+Save"));
}

}  // namespace
}  // namespace Orvane::Testing
