/*
 * Checks that replacing a file through AtomicFile is all or nothing, and that DataFolder finds its
 * path from an override or the environment. The file tests write into the fixture's temporary
 * folder, inject faults through a fault plan and read the outcome back with AtomicFile::Read. The
 * plan is set by a static call rather than on an object, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/DataFolder.h"
#include "tests/engine/persistence/TempFolder.h"

namespace Engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class AtomicFileTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test body early, so a plan set by a failing test does
    // not reach the next one.
    void TearDown() override { AtomicFile::SetFaultPlan(std::nullopt); }
    std::filesystem::path File(const char* name) const { return temp.path() / name; }
    // Reads at most 1 MiB. A failed read becomes the text "<missing>", so a comparison fails with
    // a readable message.
    std::string Contents(const std::filesystem::path& p) const {
        auto b = AtomicFile::Read(p, 1 << 20);
        return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
    }
    Testing::TempFolder temp;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
    ASSERT_TRUE(AtomicFile::Write(File("f"), Bytes("first version")).ok);
    ASSERT_TRUE(AtomicFile::Write(File("f"), Bytes("v2")).ok);
    EXPECT_EQ(Contents(File("f")), "v2");
    EXPECT_FALSE(std::filesystem::exists(File("f.tmp")));
}

TEST_F(AtomicFileTest, AFailureAtAnyByteLeavesTheOldFileAndNoTemporary) {
    const std::string next = "the new contents, a little longer than the old";
    ASSERT_TRUE(AtomicFile::Write(File("f"), Bytes("old")).ok);
    // The new text has 46 bytes, so k runs from 0, before the first byte, to 45, with one byte
    // still to go. Even then the old file has to stay whole.
    for (std::size_t k = 0; k < next.size(); ++k) {
        AtomicFile::SetFaultPlan(AtomicFile::FaultPlan{k});
        auto r = AtomicFile::Write(File("f"), Bytes(next));
        EXPECT_FALSE(r.ok) << k;
        EXPECT_NE(r.error.find("No space"), std::string::npos) << r.error;
        EXPECT_EQ(Contents(File("f")), "old") << k;
        EXPECT_FALSE(std::filesystem::exists(File("f.tmp"))) << k;
    }
}

TEST_F(AtomicFileTest, FailedFlushOrRenameOrCrashKeepsTheOldFile) {
    ASSERT_TRUE(AtomicFile::Write(File("f"), Bytes("old")).ok);
    AtomicFile::FaultPlan sync;
    sync.failSync = true;
    AtomicFile::FaultPlan rename;
    rename.failRename = true;
    AtomicFile::FaultPlan crash;
    // With three bytes to write, the crash falls inside the data and not at the flush or the
    // rename.
    crash.failAfterBytes = 2;
    crash.crash = true;
    // The crash plan comes last because the check after the loop expects its temporary to be still
    // there.
    for (const auto& plan : {sync, rename, crash}) {
        AtomicFile::SetFaultPlan(plan);
        EXPECT_FALSE(AtomicFile::Write(File("f"), Bytes("new")).ok);
        EXPECT_EQ(Contents(File("f")), "old");
    }
    // A crash leaves its temporary behind; the next write is not disturbed by it.
    EXPECT_TRUE(std::filesystem::exists(File("f.tmp")));
    AtomicFile::SetFaultPlan(std::nullopt);
    ASSERT_TRUE(AtomicFile::Write(File("f"), Bytes("new")).ok);
    EXPECT_EQ(Contents(File("f")), "new");
}

TEST_F(AtomicFileTest, AWriteIntoAMissingFolderFailsAndSaysWhy) {
    // Neither "no" nor "such" exists; a Write that created parent folders would break this test.
    auto r = AtomicFile::Write(temp.path() / "no" / "such" / "f", Bytes("x"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Cannot create"), std::string::npos);
}

TEST_F(AtomicFileTest, ReadRefusesMissingAndOversizedFiles) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Read(File("none"), 100, &error));
    EXPECT_FALSE(error.empty());
    // One byte over the limit of 100 is refused, and a limit of 101 takes the same file: the limit
    // is inclusive.
    ASSERT_TRUE(AtomicFile::Write(File("big"), Bytes(std::string(101, 'x'))).ok);
    EXPECT_FALSE(AtomicFile::Read(File("big"), 100, &error));
    EXPECT_NE(error.find("larger"), std::string::npos);
    EXPECT_TRUE(AtomicFile::Read(File("big"), 101));
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierOne) {
    // Each round writes the file anew and moves it aside again. The first keeps the bare suffix,
    // and later ones get .1 and .2 in order.
    for (const char* text : {"one", "two", "three"}) {
        ASSERT_TRUE(AtomicFile::Write(File("save"), Bytes(text)).ok);
        ASSERT_TRUE(AtomicFile::MoveAside(File("save"), ".unreadable"));
        EXPECT_FALSE(std::filesystem::exists(File("save")));
    }
    EXPECT_EQ(Contents(File("save.unreadable")), "one");
    EXPECT_EQ(Contents(File("save.unreadable.1")), "two");
    EXPECT_EQ(Contents(File("save.unreadable.2")), "three");
}

TEST(DataFolderTest, FollowsXdgThenHomeAndTheOverride) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may not survive the setenv calls below.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    // An empty override means none, so Path turns to the environment.
    DataFolder::SetOverride({});
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/xdg/data/kelporia"));
    // A relative value does not count, and the path falls back to HOME, which has to be set when
    // this test runs.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path(std::getenv("HOME")) / ".local/share/kelporia");
    // The override is taken as it is, with no further folder appended.
    DataFolder::SetOverride("/chosen/folder");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/chosen/folder"));
    DataFolder::SetOverride({});
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(DataFolderTest, EnsureCreatesNestedFolders) {
    Testing::TempFolder temp;
    DataFolder::SetOverride(temp.path() / "a" / "b");
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "a" / "b"));
}

}  // namespace
}  // namespace Engine
