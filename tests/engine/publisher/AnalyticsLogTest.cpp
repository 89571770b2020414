/*
 * Writes events through an AnalyticsLog into a temporary folder, then reads the file back with a
 * plain stream, so what is judged is the text on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/publisher/AnalyticsLog.h"
#include "tests/engine/persistence/TempFolder.h"

using namespace Engine;

namespace {

TEST(AnalyticsLogTest, AppendsToWhatIsThere) {
    Testing::TempFolder temp;
    const auto file = temp.path() / "analytics.jsonl";
    { std::ofstream(file) << "{\"kind\":\"design\",\"name\":\"earlier run\",\"fields\":{},\"time\":3.0}\n"; }
    // The stream that wrote the earlier line was a temporary, so it is flushed and closed before
    // the log gets the path.
    AnalyticsLog log(file);
    ASSERT_TRUE(log.Append("design", "CP:1:FirstMoneyPicked", {{"value", 0}}, 4.5));
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find("earlier run"), std::string::npos);
    // Compared as raw text, which pins the key order and the lack of spaces as well as the values.
    EXPECT_EQ(second, R"({"kind":"design","name":"CP:1:FirstMoneyPicked","fields":{"value":0},"time":4.5})");
}

TEST(AnalyticsLogTest, AFileThatCannotBeWrittenWarnsOnceAndFails) {
    LogCapture capture;
    Testing::TempFolder temp;
    AnalyticsLog log(temp.path() / "missing folder" / "analytics.jsonl");
    EXPECT_FALSE(log.Append("design", "a", {}, 0));
    EXPECT_FALSE(log.Append("design", "b", {}, 0));
    // Two appends failed above, yet one warning is expected.
    EXPECT_EQ(capture.Count("Analytics events cannot be written"), 1);
}

// A name that is not valid UTF-8 is still written, with the bad bytes replaced.
TEST(AnalyticsLogTest, BadTextIsReplacedNotRefused) {
    Testing::TempFolder temp;
    AnalyticsLog log(temp.path() / "analytics.jsonl");
    EXPECT_TRUE(log.Append("design", std::string("bad \xff name"), {}, 0));
    std::ifstream in(temp.path() / "analytics.jsonl");
    std::string line;
    std::getline(in, line);
    // An empty line would be refused here too, so this also shows that something was written.
    EXPECT_TRUE(nlohmann::json::accept(line));
}

}  // namespace
