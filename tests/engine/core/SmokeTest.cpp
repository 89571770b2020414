/*
 * Creates one object, checks that it is active and steps one frame.
 */
#include "tests/support/WorldFixture.h"
using namespace Engine;
using Engine::Testing::WorldTest;
TEST_F(WorldTest, Smoke) { auto* go = Create("a"); EXPECT_TRUE(go->activeInHierarchy()); Step(); }
