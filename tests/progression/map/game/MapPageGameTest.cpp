// The map page of the real main scene: its placeholder levels are laid out when the interface
// starts, and it opens and closes through the page system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/Text.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "port/level/LevelController.h"
#include "progression/map/UIMap.h"
#include "progression/map/UIMapLevelTile.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Loads the main scene from the source tree into a prepared game world and checks the map page as
// the scene's own data sets it up. The scene brings its own page system, so the test finds the
// page through the controller after a few frames. It then opens the map, presses the wired close
// button and finally searches the log for map messages.
const std::filesystem::path kRepository = KELP_SOURCE_DIR;

class MapPageGameTest : public Engine::Testing::SceneTest {
protected:
    MapPageGameTest() {
        // A failure is recorded without leaving the constructor, since the fatal assertions return
        // from their function and cannot be used here.
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    ~MapPageGameTest() override {
        // The world goes first, so its objects are destroyed while the static controllers still
        // hold their state; only then are those reset for the next test.
        world.reset();
        LevelController::Reset();
        SaveController::Reset();
    }
    Engine::Testing::TempFolder temp;
};

TEST_F(MapPageGameTest, TheMapShowsItsLevelsAndClosesWithItsCross) {
    ASSERT_TRUE(Load((kRepository / "assets/scenes/Game.json").string()));
    // A few short frames let the interface start and lay out its tiles.
    StepFrames(3, 0.02);
    UIMap* map = UIController::GetPage<UIMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->IsPageDisplayed());
    ASSERT_TRUE(map->levelsHolder);

    std::vector<UIMapLevelTile*> tiles;
    // The holder may have children that are not tiles, so only those with the tile component are
    // collected, in child order.
    for (Engine::Transform* child : map->levelsHolder->transform().children())
        if (auto* tile = child->gameObject().GetComponent<UIMapLevelTile>()) tiles.push_back(tile);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->levelNameText->text(), "Seaport");
    EXPECT_EQ(tiles[0]->completePercentageText->text(), "35%");
    EXPECT_FALSE(tiles[0]->enterButton->gameObject().activeSelf());  // the current level
    EXPECT_TRUE(tiles[1]->lockedPart->activeSelf());
    EXPECT_EQ(map->levelsHolder->sizeDelta().y, 2400.0f);

    UIController::ShowPage<UIMap>();
    EXPECT_TRUE(map->IsPageDisplayed());
    ASSERT_TRUE(map->closeButton);
    map->closeButton->onClick.Invoke();
    EXPECT_FALSE(map->IsPageDisplayed());
    EXPECT_EQ(UIController::CurrentPage(), UIController::GamePageType());
    // The whole log is scanned, so a message tagged [Map] from any moment since loading fails the
    // test and is printed.
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.message.find("[Map]"), std::string::npos) << entry.message;
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
