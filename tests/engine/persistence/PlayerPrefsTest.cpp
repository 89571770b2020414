/*
 * Runs the PlayerPrefs store against a real file in a temporary data folder. A TempFolder comes
 * first in each test, so the store starts without a "prefs" file, and Reload then makes later
 * reads come from disk instead of memory. The last two tests start from a damaged file and from a
 * failing write, and count the logged errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/PlayerPrefs.h"
#include "tests/engine/persistence/TempFolder.h"

namespace Engine {
namespace {

// Switching the data folder away and back makes the store read its file again.
void Reload(const std::filesystem::path& folder) {
    DataFolder::SetOverride(folder / "elsewhere");
    // Any key will do: the lookup makes the store work with the other folder, so that the switch
    // back counts as a change.
    PlayerPrefs::HasKey("x");
    DataFolder::SetOverride(folder);
}

TEST(PlayerPrefsTest, TypedValuesSurviveAReload) {
    Testing::TempFolder temp;
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Volume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("settings_Volume", 0.7f), 0.7f);
    PlayerPrefs::SetFloat("settings_Volume", 0.3f);
    PlayerPrefs::SetString("settings_Vibration", "False");
    PlayerPrefs::SetInt("launched", -12);
    Reload(temp.path());
    EXPECT_TRUE(PlayerPrefs::HasKey("settings_Volume"));
    // Compared exactly, not within a tolerance: 0.3f must come back from the file as the same
    // float.
    EXPECT_EQ(PlayerPrefs::GetFloat("settings_Volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_EQ(PlayerPrefs::GetInt("launched"), -12);
}

TEST(PlayerPrefsTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    Testing::TempFolder temp;
    PlayerPrefs::SetFloat("k", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    PlayerPrefs::SetInt("k", 4);  // a set replaces the type
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
}

TEST(PlayerPrefsTest, DeletesReachTheFile) {
    Testing::TempFolder temp;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    Reload(temp.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    Reload(temp.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST(PlayerPrefsTest, ADamagedFileGivesDefaultsAndIsKeptAside) {
    Testing::TempFolder temp;
    const std::string junk = "{not json";
    ASSERT_TRUE(AtomicFile::Write(temp.path() / "prefs", std::span(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size())).ok);
    LogCapture log;
    Reload(temp.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "prefs.unreadable"));
    PlayerPrefs::SetInt("a", 3);
    // The set above writes fresh preferences, and the copy put aside must still hold the nine
    // bytes of junk afterwards.
    EXPECT_EQ(*AtomicFile::Read(temp.path() / "prefs.unreadable", 100), std::vector<std::uint8_t>(junk.begin(), junk.end()));
}

TEST(PlayerPrefsTest, AFailedWriteIsReportedAndRetriedBySave) {
    Testing::TempFolder temp;
    LogCapture log;
    AtomicFile::FaultPlan full;
    // With zero bytes allowed, the write fails at once.
    full.failAfterBytes = 0;
    AtomicFile::SetFaultPlan(full);
    PlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(log.ErrorCount(), 1);
    // The value is still unsaved, so Save tries the write again and fails while the plan is in
    // place.
    EXPECT_FALSE(PlayerPrefs::Save());
    AtomicFile::SetFaultPlan(std::nullopt);
    // No second SetInt is needed: the store kept the 5 in memory after the failure, and Save
    // writes it now.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reload(temp.path());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

}  // namespace
}  // namespace Engine
