// The map page lays its tiles out from its data once the page system starts; a tile shows its
// level's name, share done and lock.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/map/UIMap.h"
#include "progression/map/UIMapLevelTile.h"
#include "tests/progression/map/PagesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The fixture registers a tile template and fills a map page with three entries and three tile
// settings, but leaves the page system stopped. Tests therefore change the data first and call
// StartPages afterwards, since that is when the tiles are laid out. Results are read back from the
// holder's children, where the paths come first and the tiles follow. The percentage test needs no
// started page because it calls a static function.
class MapPageTest : public PagesTest {
protected:
    MapPageTest() {
        // The string values in the tile's fields are the ids of the child objects below, which is
        // how the template binds its texts, image, button and parts.
        Engine::Testing::AddFixtureTemplate(*world, "MapTile", R"({"name": "MapTile", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
            {"type": "UIMapLevelTile", "fields": {"levelNameText": "name", "completePercentageText": "percent",
              "completeFillImage": "fill", "enterButton": "enter", "lockedPart": "locked", "unlockedPart": "unlocked"}}],
            "children": [
              {"id": "name", "name": "Name", "components": [{"type": "Text"}]},
              {"id": "percent", "name": "Percent", "components": [{"type": "Text"}]},
              {"id": "fill", "name": "Fill", "components": [{"type": "Image", "fields": {"type": "Filled"}}]},
              {"id": "enter", "name": "Enter", "components": [{"type": "Image"}, {"type": "Button"}]},
              {"id": "locked", "name": "Locked"},
              {"id": "unlocked", "name": "Unlocked"}]})");
        map = MakePage<UIMap>("Map Page");
        holder = &Engine::RectTransform::Of(*Create("Levels", &map->transform()));
        holder->SetSizeDelta({900, 100});
        map->levelsHolder = holder;
        map->levelTilePrefab = ObjectTemplate("MapTile");
        // These become the holder's height: the setting of the last placed entry counts, so three
        // entries give 2600 and two give 1800.
        const float sizes[] = {1200, 1800, 2600};
        for (int i = 0; i < 3; ++i) {
            // The paths are created under the holder before any tile exists, so they take child
            // indices 0 to 2; Tile relies on this.
            lines[i] = Create("Path " + std::to_string(i), &holder->transform());
            map->mapTilesSettings.push_back({{100.0f * i, -500.0f * i}, lines[i], sizes[i]});
        }
        // After the name and an empty picture slot come whether the level is open, the share done
        // and whether it is the current level.
        map->mapDataDummy = {{"Harbour", nullptr, true, 1.0f, false},
                             {"Fish Market", nullptr, true, 0.5f, true},
                             {"Sushi Bay", nullptr, false, 0.0f, false}};
    }
    // Tile i is child 3 + i, after the three paths. The size check returns null for a tile that
    // was not placed, so a test can assert its absence.
    UIMapLevelTile* Tile(int i) const {
        return holder->transform().children().size() > static_cast<std::size_t>(3 + i)
                   ? holder->transform().children()[static_cast<std::size_t>(3 + i)]->gameObject().GetComponent<UIMapLevelTile>()
                   : nullptr;
    }
    UIMap* map = nullptr;
    Engine::RectTransform* holder = nullptr;
    Engine::GameObject* lines[3] = {};
};

TEST_F(MapPageTest, ThreeEntriesPlaceThreeTilesAndSizeTheHolderByTheThirdSetting) {
    StartPages();
    ASSERT_NE(map->LevelTilesPool(), nullptr);
    EXPECT_EQ(map->LevelTilesPool()->Name(), "MapTile");
    // Only the height is taken from the setting; the width keeps the 900 given in the fixture.
    EXPECT_EQ(holder->sizeDelta(), Engine::Vector2(900, 2600));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[i]->activeSelf()) << i;
        UIMapLevelTile* tile = Tile(i);
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_TRUE(tile->gameObject().activeSelf());
        EXPECT_EQ(Engine::RectTransform::Of(tile->gameObject()).anchoredPosition(),
                  Engine::Vector2(100.0f * i, -500.0f * i));
    }
    EXPECT_EQ(Tile(0)->levelNameText->text(), "Harbour");
    EXPECT_EQ(Tile(1)->completePercentageText->text(), "50%");
    EXPECT_FLOAT_EQ(Tile(1)->completeFillImage->fillAmount(), 0.5f);
}

TEST_F(MapPageTest, PathsStayHiddenUntilTheirTileIsPlaced) {
    // Dropping the last entry leaves three settings for two entries, so the third path has no tile
    // to lead to and the second setting decides the height.
    map->mapDataDummy.pop_back();
    StartPages();
    EXPECT_TRUE(lines[1]->activeSelf());
    EXPECT_FALSE(lines[2]->activeSelf());
    EXPECT_EQ(holder->sizeDelta().y, 1800.0f);
}

TEST_F(MapPageTest, ATileShowsItsLockAndAnEnterButtonOnlyForAnotherOpenLevel) {
    StartPages();
    struct Case {
        int tile;
        bool locked, enter;
    };
    // Entry 0 is open and not current, so it can be entered; entry 1 is open but current, so it
    // has no enter button; entry 2 is closed and shows only its locked part.
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        UIMapLevelTile* tile = Tile(c.tile);
        EXPECT_EQ(tile->lockedPart->activeSelf(), c.locked) << c.tile;
        EXPECT_EQ(tile->unlockedPart->activeSelf(), !c.locked) << c.tile;
        EXPECT_EQ(tile->enterButton->gameObject().activeSelf(), c.enter) << c.tile;
    }
    Tile(0)->enterButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains("Enter level button"));
}

TEST_F(MapPageTest, SharesDoneAreWrittenAsPlainPercentages) {
    EXPECT_EQ(UIMapLevelTile::PercentageText(0.5f), "50%");
    EXPECT_EQ(UIMapLevelTile::PercentageText(0.0f), "0%");
    EXPECT_EQ(UIMapLevelTile::PercentageText(1.0f), "100%");
    // A fraction of a percent is kept: 0.123 is written as 12.3%, while whole values carry no
    // decimals.
    EXPECT_EQ(UIMapLevelTile::PercentageText(0.123f), "12.3%");
}

TEST_F(MapPageTest, MoreEntriesThanSettingsAreLeftOutWithAMessage) {
    map->mapTilesSettings.pop_back();
    StartPages();
    EXPECT_TRUE(log.Contains("3 map entries but 2 tile settings"));
    // The holder still has its three paths plus two tiles, five children in all, so index 5 does
    // not exist and Tile returns null.
    EXPECT_EQ(Tile(2), nullptr);
    EXPECT_EQ(holder->sizeDelta().y, 1800.0f);
}

TEST_F(MapPageTest, TheCloseButtonHidesThePage) {
    StartPages();
    UIController::ShowPage<UIMap>();
    ASSERT_TRUE(map->IsPageDisplayed());
    map->CloseMap();
    EXPECT_FALSE(map->IsPageDisplayed());
    EXPECT_FALSE(map->gameObject().activeSelf());
    // With the map closed, the page system counts the in-game page as current again.
    EXPECT_EQ(UIController::CurrentPage(), UIController::GamePageType());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
