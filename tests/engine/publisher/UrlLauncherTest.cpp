/*
 * Checks which addresses UrlLauncher accepts and what it hands to the program that opens them. The
 * fixture swaps the runner for one that records argument vectors, so no browser starts. The tests
 * then call IsAllowed or Open and compare the verdict, the recorded vectors and the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/publisher/UrlLauncher.h"

using namespace Engine;

namespace {

class UrlLauncherTest : public ::testing::Test {
protected:
    UrlLauncherTest() {
        UrlLauncher::SetRunner([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    // The runner captures this and UrlLauncher keeps it in static state, so it is taken out here;
    // left in place, a later Open would write into a destroyed vector.
    ~UrlLauncherTest() override { UrlLauncher::SetRunner(nullptr); }

    LogCapture log;
    std::vector<std::vector<std::string>> launched;
};

TEST_F(UrlLauncherTest, OnlyHttpAndHttpsAddressesWithAHostAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/Terms?lang=en#top", true},
        {"https://user@example.com:8443/a", true},
        {"https://example.com/$(touch%20x);echo", true},  // one argument, never a shell's
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"-https://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"example.com", false},
        {"", false},
    };
    // The address is streamed so that a failure names its row.
    for (const Case& c : cases) EXPECT_EQ(UrlLauncher::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(UrlLauncherTest, TheAddressIsPassedAsOneArgumentOfTheOpener) {
    EXPECT_TRUE(UrlLauncher::Open("https://example.com/$(reboot)&x=`id`"));
    ASSERT_EQ(launched.size(), 1u);
    // The $(), & and backticks arrive unescaped and unsplit in the second element.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/$(reboot)&x=`id`"}));
}

TEST_F(UrlLauncherTest, RefusedAddressesStartNothing) {
    EXPECT_FALSE(UrlLauncher::Open("file:///etc/passwd"));
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.Contains("is not an http or https address"));
}

TEST_F(UrlLauncherTest, AnOpenerThatCannotStartIsReported) {
    // Replaces the fixture's recorder, so launched stays empty; the runner's false becomes Open's
    // own result.
    UrlLauncher::SetRunner([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(UrlLauncher::Open("https://example.com"));
    EXPECT_TRUE(log.Contains("The browser could not be started"));
}

}  // namespace
