/*
 * Feeds the save system empty, random, truncated, foreign and contradictory files and checks that
 * it starts fresh with the original bytes set aside, then makes writes fail and checks that the
 * previous save still reads. The bytes come from the game's own writer, from the golden fixture
 * with a few bytes exchanged, or from a root put together by hand. SaveController is static and
 * outlives a test body, so a new run of the game is a Reset followed by Initialise. The log has to
 * be cleared before a load whose errors are counted.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"
#include "framework/save/SimpleIntSave.h"
#include "tests/engine/persistence/NrbfTestClasses.h"
#include "tests/framework/save/SaveTestSupport.h"
#include "KelpPaths.h"

namespace Orvane::Testing {
namespace {

// Replaces the first occurrence of `from` by `to` (same length).
std::vector<std::uint8_t> Patch(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& from,
                                const std::vector<std::uint8_t>& to) {
    // The pattern has to be long enough to hit the intended record and not an earlier chance
    // match. A miss fails the test but still returns the bytes, unpatched. The copy never grows
    // the vector, which is why both patterns must have the same length.
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(it, bytes.end());
    if (it != bytes.end()) std::copy(to.begin(), to.end(), it);
    return bytes;
}

// A root laid out as .NET writes one, by hand: one container whose record member names the
// class `recordType` of library `recordLibrary` (2 the game's, 3 another), holding a purse of 77.
std::vector<std::uint8_t> RootNamingRecordType(const std::string& recordType, std::int32_t recordLibrary) {
    // Taken from the registry and not spelt out, so the stream names the same library that the
    // reader resolves classes against.
    const std::string game = Engine::NrbfRegistry::Instance().gameLibrary();
    Engine::Testing::Stream s;
    s.Header().Library(2, game).Library(3, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    s.U8(5).I32(1).Str("GlobalSave").I32(8);
    for (const char* m : {"buildId", "levelId", "saveObjects", "saveObjectsList", "gameTime", "lastExitTime", "lastFlushTime",
                          "<Time>k__BackingField"})
        s.Str(m);
    // Eight type bytes for the eight names above, in the same order. The extra type details on the
    // next two lines follow that order too, and buildId, a string, has none.
    s.U8(1).U8(0).U8(4).U8(3).U8(0).U8(0).U8(0).U8(0);
    s.U8(8).Str("SavedDataContainer[]").I32(2).Str(Engine::NrbfRegistry::ListClassName("SavedDataContainer", game));
    s.U8(11).U8(13).U8(11).U8(11).I32(2);
    // The values in member order: the string, levelId, the array as a reference to object 5, and a
    // null list, so the purse is reachable through saveObjects alone. The last five zero words are
    // gameTime, the eight bytes of lastExitTime, lastFlushTime and the time.
    s.U8(6).I32(4).Str("build-1").I32(0).Ref(5).Null().I32(0).I32(0).I32(0).I32(0).I32(0);
    s.U8(7).I32(5).U8(0).I32(1).I32(1).U8(4).Str("SavedDataContainer").I32(2).Ref(6);
    // Only the declared type of saveObject varies with the arguments. Object 7 below is a purse of
    // the game's library in each case, so a refusal comes from the declaration and not from the
    // record. The hash has to be that of "currency:0" for the later lookup to find the purse.
    s.U8(5).I32(6).Str("SavedDataContainer").I32(2).Str("hash").Str("saveObject").U8(0).U8(4).U8(8).Str(recordType)
        .I32(recordLibrary).I32(2).I32(LegacyStringHash::Compute("currency:0")).Ref(7);
    s.U8(5).I32(7).Str("Orvane.TestPurse+Save").I32(1).Str("amount").U8(0).U8(8).I32(2).I32(77);
    return s.End().bytes;
}

class SaveDamageTest : public SaveTest {
protected:
    // A save written by the game itself: two records, one of them worth keeping.
    std::vector<std::uint8_t> ValidSave() {
        SaveController::Reset();
        SaveController::Initialise(0, false);
        SaveController::GetSaveObject<SimpleIntSave>("money")->value = 1234;
        SaveController::GetSaveObject<TestPurse::Save>("currency:0")->amount = 77;
        EXPECT_TRUE(SaveController::ForceSave());
        auto bytes = FileBytes(SaveFile());
        // Leaves the caller with neither a loaded save nor a file, only the bytes.
        SaveController::Reset();
        std::filesystem::remove(SaveFile());
        return bytes;
    }

    // Loads `bytes` as the save file: the game must start fresh and keep the file aside.
    void ExpectFreshStartKeepingTheFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
        WriteSaveFile(bytes);
        // Cleared just before the load, so the errors and messages checked below belong to this
        // file and not to the one before it.
        log.Clear();
        Restart();
        EXPECT_TRUE(SaveController::isSaveLoaded()) << name;
        EXPECT_TRUE(SaveController::globalSave()->saveObjectsList.empty()) << name;
        // ValidSave stores 1234 under this key, so a 0 here also shows that nothing of a truncated
        // file slipped through.
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("money")->value, 0) << name;
        EXPECT_GE(log.ErrorCount(), 1) << name;
        EXPECT_TRUE(log.Contains("The unreadable file is kept as")) << name;
        EXPECT_TRUE(log.Contains(SaveController::UNREADABLE_SAVE_MESSAGE)) << name << ": the player is told";
        // The file must have been moved and not copied: gone from the save path, and byte for byte
        // the same under its new name.
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << name;
        EXPECT_EQ(FileBytes(temp.path() / "save.unreadable"), bytes) << name;
        // Frees the name for the next call. With the file still there, the next one would be kept
        // as "save.unreadable.1" and the comparison above would read the wrong file.
        std::filesystem::remove(temp.path() / "save.unreadable");
    }
};

TEST_F(SaveDamageTest, DamagedFilesStartFreshAndSurviveAside) {
    const auto valid = ValidSave();
    // A fixed seed, so the noise is the same in every run.
    std::mt19937 rng(7);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());

    // A chain of records nested far past the depth limit.
    GlobalSave deep;
    // The build identifier the fixture sets, so the depth is what gets this file refused and not a
    // foreign build.
    deep.buildId = "build-1";
    auto chain = std::make_shared<TestChainSave>();
    auto head = chain;
    // Each round hangs one more record on the last, so 201 records end up nested below a single
    // container.
    for (int i = 0; i < 200; ++i) {
        auto next = std::make_shared<TestChainSave>();
        chain->next = next;
        chain = next;
    }
    deep.saveObjectsList.push_back(std::make_shared<SavedDataContainer>(1, head));
    deep.saveObjects = deep.saveObjectsList;

    // Written by the game's own writer and well formed; only the class of the root is wrong.
    SimpleIntSave otherRoot;
    const std::vector<std::uint8_t> golden = ReadHexFixture(std::string(KELP_TEST_DIR) + "/golden/small-root.hex");

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    // The patches keep the golden file's length and change one number each. The first gives the
    // string numbered 3 the id 1, which is already taken; the second raises an array length from 1
    // to 0x7FFFFFFF, or 2147483647, with no such data behind it.
    std::vector<Case> cases = {
        {"empty file", {}},
        {"random bytes", noise},
        {"a root of another class", Engine::NrbfWriter().Write(otherRoot)},
        {"a duplicate object id", Patch(golden, {0x06, 0x03, 0, 0, 0}, {0x06, 0x01, 0, 0, 0})},
        {"a huge array length", Patch(golden, {0x07, 0x04, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0x01, 0, 0, 0},
                                      {0x07, 0x04, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"deep nesting", Engine::NrbfWriter().Write(deep)},
        {"no message end", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1)},
        {"an unrelated class in an interface-typed member", RootNamingRecordType("Orvane.SavableObject", 2)},
        {"a class of another library in an interface-typed member", RootNamingRecordType("Orvane.TestPurse+Save", 3)},
    };
    for (const auto& c : cases) ExpectFreshStartKeepingTheFile(c.bytes, c.name);
}

// .NET names the record's own class as the type of the member, declared as the interface.
TEST_F(SaveDamageTest, ARecordMemberNamingTheRecordsOwnClassLoads) {
    // The counterpart of the two interface cases above: same builder, but with the right class and
    // library, which shows that the handmade stream itself is readable.
    WriteSaveFile(RootNamingRecordType("Orvane.TestPurse+Save", 2));
    Restart();
    EXPECT_EQ(log.ErrorCount(), 0);
    auto purse = SaveController::GetSaveObject<TestPurse::Save>("currency:0");
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->amount, 77);
}

TEST_F(SaveDamageTest, ASaveCutAtAnyByteStartsFreshAndSurvivesAside) {
    const auto valid = ValidSave();
    // A cut at n keeps the first n bytes, from the empty file up to all but the last byte. The
    // whole save is left out because it would load.
    for (std::size_t n = 0; n < valid.size(); ++n)
        ExpectFreshStartKeepingTheFile(std::vector<std::uint8_t>(valid.begin(), valid.begin() + static_cast<long>(n)),
                                       "cut at " + std::to_string(n));
}

TEST_F(SaveDamageTest, AnEarlierUnreadableFileIsNeverOverwritten) {
    WriteSaveFile({1, 2, 3});
    Restart();
    ASSERT_TRUE(SaveController::ForceSave());  // a fresh save replaces the damaged one
    WriteSaveFile({4, 5});
    Restart();
    // The second damaged file gets a numbered name because the first one still holds the plain
    // name.
    EXPECT_EQ(FileBytes(temp.path() / "save.unreadable"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(FileBytes(temp.path() / "save.unreadable.1"), (std::vector<std::uint8_t>{4, 5}));
}

TEST_F(SaveDamageTest, AWriteFailingAfterAnyByteLeavesTheOldSaveLoadable) {
    SaveController::Initialise(0, false);
    auto money = SaveController::GetSaveObject<SimpleIntSave>("money");
    money->value = 1;
    ASSERT_TRUE(SaveController::ForceSave());
    money->value = 2;
    // Measured in memory with the new value already set, so the loop below can place a failure
    // after each byte count short of the full size.
    const std::size_t size = Engine::NrbfWriter().Write(*SaveController::globalSave()).size();

    // Reads the file directly and not through SaveController, whose record in memory already holds
    // 2. Expecting 1 proves that the file on disk is still the old one.
    auto oldSaveLoads = [&](const std::string& what) {
        auto root = Engine::NrbfReader().Read<GlobalSave>(FileBytes(SaveFile()));
        auto record = std::dynamic_pointer_cast<SimpleIntSave>(root->saveObjectsList.at(0)->SaveObject());
        ASSERT_TRUE(record) << what;
        EXPECT_EQ(record->value, 1) << what;
    };
    for (std::size_t k = 0; k < size; ++k) {
        Engine::AtomicFile::FaultPlan plan;
        plan.failAfterBytes = k;
        plan.crash = k % 2 == 1;  // half of them as a killed process, leaving the temporary behind
        Engine::AtomicFile::SetFaultPlan(plan);
        EXPECT_FALSE(SaveController::ForceSave()) << k;
        oldSaveLoads("after failing at byte " + std::to_string(k));
    }
    // One fault per round: true fails the flush, false fails the rename, both after the bytes
    // themselves have been written.
    for (bool sync : {true, false}) {
        Engine::AtomicFile::FaultPlan plan;
        plan.failSync = sync;
        plan.failRename = !sync;
        Engine::AtomicFile::SetFaultPlan(plan);
        EXPECT_FALSE(SaveController::ForceSave());
        oldSaveLoads(sync ? "failed flush" : "failed rename");
    }
    Engine::AtomicFile::SetFaultPlan(std::nullopt);
    // The record still holds 2 after all the failed attempts, so the first write without a fault
    // has to store it, and the restart has to read it from the file.
    ASSERT_TRUE(SaveController::ForceSave());
    Restart();
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("money")->value, 2);
}

}  // namespace
}  // namespace Orvane::Testing
