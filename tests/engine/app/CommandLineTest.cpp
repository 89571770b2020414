/*
 * Feeds argument lists to CommandLine::Parse and checks the options it returns. On success the
 * result holds a value; on refusal it tests false and the error string passed alongside carries a
 * message. Options that were not given stay empty, so the tests first check presence and then
 * dereference.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace Engine;

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // Both spellings of a value are mixed on purpose, "--seconds 5" and "--fixed-dt=0.02". The
    // bare word at the end is the scene name.
    auto o = CommandLine::Parse({"--headless", "--seconds", "5", "--fixed-dt=0.02", "--data-dir", "/tmp/k", "--seed", "42",
                                 "--screenshot", "shot.png", "--measure-from", "12.5", "--developer", "Fishing"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 5.0);
    EXPECT_DOUBLE_EQ(*o->fixedDt, 0.02);
    EXPECT_EQ(o->dataDir, "/tmp/k");
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(*o->measureFrom, 12.5);
    EXPECT_EQ(o->scene, "Fishing");
    EXPECT_TRUE(o->developer);
    EXPECT_FALSE(o->help);
}

TEST(CommandLine, DefaultsToTheFirstSceneInRealTime) {
    std::string error;
    auto o = CommandLine::Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "First");
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->seconds);
    EXPECT_FALSE(o->fixedDt);
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->measureFrom);
    EXPECT_FALSE(o->developer) << "a player's game has no developer tools";
}

TEST(CommandLine, RefusesBadInput) {
    // Covers a missing or empty value, a wrong sign, a non-number, a zero step, a seed above the
    // 32-bit limit of 4294967295, an unknown option and two scene names.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},        {"--seconds", "-1"},  {"--seconds", "five"}, {"--fixed-dt", "0"},
        {"--fixed-dt", "nan"}, {"--seed", "-3"},     {"--seed", "99999999999"}, {"--wat"},
        {"First", "Second"},  {"--data-dir="},      {"--measure-from", "-2"}, {"--measure-from"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row keeps an earlier message from satisfying the check below.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
