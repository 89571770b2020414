/*
 * Pins the save format to a hand-written hex fixture from both sides: the writer must turn
 * SmallRoot into exactly those bytes, and the reader must turn the bytes back into the same
 * values. The reader test spells the values out again, so a change to SmallRoot needs the fixture
 * and those literals changed with it. Both tests are skipped under another game library name,
 * since that name is part of the bytes.
 */
#include <gtest/gtest.h>

#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SimpleIntSave.h"
#include "tests/framework/save/SaveTestSupport.h"
#include "KelpPaths.h"

namespace Orvane::Testing {
namespace {

const std::string kDefaultLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kFixture = std::string(KELP_TEST_DIR) + "/golden/small-root.hex";

GlobalSave SmallRoot() {
    GlobalSave root;
    root.buildId = "b1";
    auto record = std::make_shared<SimpleIntSave>();
    record->value = 5;
    root.saveObjectsList.push_back(std::make_shared<SavedDataContainer>(7, record));
    // Copies the pointers, so the array and the list share one container. Two equal containers
    // would be written as two objects and give other bytes.
    root.saveObjects = root.saveObjectsList;
    root.gameTime = 1.5f;
    root.lastExitTime = Engine::DateTime::FromCivil(2024, 1, 2, 3, 4, 5, Engine::DateTime::Kind::Local);
    root.lastFlushTime = 2.0f;
    root.time = 2.0f;
    return root;
}

TEST(SaveGoldenTest, TheWriterProducesTheHandWrittenBytes) {
    if (Engine::NrbfRegistry::Instance().gameLibrary() != kDefaultLibrary)
        GTEST_SKIP() << "the fixture is written for the default library name";
    const auto expected = ReadHexFixture(kFixture);
    const auto actual = Engine::NrbfWriter().Write(SmallRoot());
    // Stops at a size mismatch, which keeps the loop's index inside both vectors.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "first difference at byte " << i;
}

TEST(SaveGoldenTest, TheReaderReadsTheHandWrittenBytes) {
    if (Engine::NrbfRegistry::Instance().gameLibrary() != kDefaultLibrary)
        GTEST_SKIP() << "the fixture is written for the default library name";
    auto root = Engine::NrbfReader().Read<GlobalSave>(ReadHexFixture(kFixture));
    EXPECT_EQ(root->buildId, "b1");
    EXPECT_EQ(root->levelId, 0);
    EXPECT_EQ(root->gameTime, 1.5f);
    EXPECT_EQ(root->lastFlushTime, 2.0f);
    EXPECT_EQ(root->Time(), 2.0f);
    EXPECT_EQ(root->lastExitTime, Engine::DateTime::FromCivil(2024, 1, 2, 3, 4, 5, Engine::DateTime::Kind::Local));
    ASSERT_EQ(root->saveObjects.size(), 1u);
    ASSERT_EQ(root->saveObjectsList.size(), 1u);
    // Compares pointers: the two references in the stream must resolve to one object, not to equal
    // copies.
    EXPECT_EQ(root->saveObjects[0], root->saveObjectsList[0]);
    EXPECT_EQ(root->saveObjects[0]->Hash(), 7);
    auto record = std::dynamic_pointer_cast<SimpleIntSave>(root->saveObjects[0]->SaveObject());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value, 5);
}

}  // namespace
}  // namespace Orvane::Testing
