/*
 * Checks the screen's size, safe area, density and refresh rate as read through static calls,
 * which answer for the current world.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

using ScreenTest = Testing::WorldTest;

TEST_F(ScreenTest, SafeAreaFollowsTheSizeUntilSet) {
    Screen::SetResolution(1000, 2000);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1000, 2000));
    // Devices may report areas past the edges; they are kept as reported.
    Screen::SetSafeArea(Rect(-10, 80, 1000, 1800));
    Screen::SetResolution(1200, 2400);
    EXPECT_EQ(Screen::safeArea(), Rect(-10, 80, 1000, 1800));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1200, 2400));
}

TEST_F(ScreenTest, EachWorldHasItsOwnScreen) {
    Screen::SetResolution(640, 480);
    Screen::SetRefreshRate(120);
    {
        // The new world takes over as current when built and hands back at the end of the block,
        // so 640 is read again below.
        World other;  // current while it lives
        EXPECT_EQ(Screen::width(), ScreenMetrics{}.width);
        EXPECT_EQ(Screen::currentResolution().refreshRate, 60);
    }
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::currentResolution().refreshRate, 120);
}

TEST_F(ScreenTest, BadValuesBecomeUsableOnes) {
    Screen::SetResolution(0, -5);
    // Both 0 and -5 become 1, which keeps a ratio of width to height defined.
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetDpi(0);
    EXPECT_GT(Screen::dpi(), 0);
    Screen::SetRefreshRate(0);
    EXPECT_GE(Screen::currentResolution().refreshRate, 1);
}

}  // namespace
}  // namespace Engine
