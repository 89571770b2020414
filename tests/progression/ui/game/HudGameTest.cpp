// The in-game page of the real main scene, pressed as a player presses it: each menu button
// opens its page and the page's close button closes it, the settings column folds out, the map
// scrolls under a finger, the drop button empties the hands, and the first dock's tutorial keeps
// the menu buttons away until the first ship part.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/ui/UIController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/shipchoice/ShipChoiceUI.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/ships/ShipBehavior.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/settings/SettingsPanelUI.h"
#include "progression/map/SettingsPanel.h"
#include "progression/map/UIMap.h"
#include "progression/offers/UIUpgradesWindow.h"
#include "progression/store/UIStore.h"
#include "progression/ui/UIGame.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceManager.h"
#include "tests/progression/ui/game/InterfaceGameFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class HudGameTest : public InterfaceGameTest {
protected:
    UIGame& Game() {
        UIGame* game = UIGame::Instance();
        EXPECT_TRUE(game);
        return *game;
    }
    // The named element of the in-game page.
    Engine::GameObject& HudElement(std::string_view path) {
        Engine::GameObject* element = Child(Game().gameObject(), path);
        EXPECT_TRUE(element) << path;
        return element ? *element : Game().gameObject();
    }
};

// A save past the first dock's tutorial: every menu button on the page opens its window, and the
// window's own close button takes the player back to the game.
TEST_F(HudGameTest, EachMenuButtonOpensItsPageAndItsCloseButtonClosesIt) {
    UseFixtureSave("two-piers");
    StartGame();
    struct Case {
        const char* name;
        std::function<void()> open;  // the presses that open the page
        UIPage* page;
        const char* close;  // the close button's path under the page
    };
    const Case cases[] = {
        {"store", [&] { TapObject(HudElement("Store Button")); }, UIController::GetPage<UIStore>(), "Panel/Close Button"},
        {"upgrades", [&] { TapObject(HudElement("Upgrades Button")); }, UIController::GetPage<UIUpgradesWindow>(),
         "Panel/Close"},
        {"map", [&] { TapObject(HudElement("Map Button")); }, UIController::GetPage<UIMap>(), "Close"},
        {"graphics",
         [&] {
             TapObject(HudElement("Settings Button"));
             StepSeconds(0.6, kDt);  // the column folds out
             TapObject(HudElement("Settings Panel/Graphics Button"));
         },
         UIController::GetPage<SettingsPanelUI>(), "Panel/Close Button"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.page) << c.name;
        c.open();
        StepSeconds(1, kDt);
        EXPECT_TRUE(c.page->IsPageDisplayed()) << c.name << " opens";
        Engine::GameObject* close = Child(c.page->gameObject(), c.close);
        ASSERT_TRUE(close) << c.name;
        TapObject(*close);
        StepSeconds(1.2, kDt);
        EXPECT_FALSE(c.page->IsPageDisplayed()) << c.name << " closes";
        EXPECT_EQ(UIController::CurrentPage(), UIController::GamePageType()) << c.name;
    }
    EXPECT_EQ(Errors(), "");
}

// The settings button folds the column out and in; a second press while it moves is ignored.
TEST_F(HudGameTest, TheSettingsButtonFoldsTheColumnOutAndIn) {
    StartGame();
    SettingsPanel* panel = SettingsPanel::instance();
    ASSERT_TRUE(panel);
    Engine::GameObject& sound = HudElement("Settings Panel/Sound Button");
    EXPECT_FALSE(sound.activeInHierarchy());
    TapObject(HudElement("Settings Button"));
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    TapObject(HudElement("Settings Button"));  // still moving
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    StepSeconds(0.6, kDt);
    EXPECT_TRUE(sound.activeInHierarchy());
    EXPECT_TRUE(IsReachable(sound));
    EXPECT_FALSE(HudElement("Settings Panel/Consent Button").activeInHierarchy()) << "no consent is asked here";
    TapObject(HudElement("Settings Button"));
    StepSeconds(0.6, kDt);
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    EXPECT_FALSE(sound.activeInHierarchy());
}

// The levels' holder is taller than the screen: a finger drags it up and down, and it stops at
// its ends.
TEST_F(HudGameTest, TheMapScrollsWithADragAndStopsAtItsEnds) {
    UseFixtureSave("two-piers");
    StartGame();
    TapObject(HudElement("Map Button"));
    StepSeconds(1, kDt);
    UIMap* map = UIController::GetPage<UIMap>();
    ASSERT_TRUE(map && map->IsPageDisplayed());
    Engine::RectTransform& levels = *map->levelsHolder;
    const float rest = levels.anchoredPosition().y;  // the first level near the bottom
    Drag({540, 1400}, {540, 800}, 6);  // the finger pulls the map down: the higher levels come up
    const float down = levels.anchoredPosition().y;
    EXPECT_LT(down, rest - 300.0f);
    Drag({540, 800}, {540, 1100}, 6);
    EXPECT_NEAR(levels.anchoredPosition().y, down + 300.0f, 40.0f) << "it follows the finger";
    Drag({540, 200}, {540, 1900}, 6);  // far past the bottom end
    EXPECT_NEAR(levels.GetWorldCorners()[0].y, 0.0f, 2.0f) << "the holder's bottom stays at the bottom edge";
    Drag({540, 1900}, {540, 0}, 10);
    Drag({540, 1900}, {540, 0}, 10);  // far past the top end
    const auto corners = levels.GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 1920.0f, 2.0f) << "the last level's top stays at the top edge";
    EXPECT_TRUE(map->IsPageDisplayed()) << "dragging never closes the map";
}

// The drop button shows from the first carried item and empties the hands.
TEST_F(HudGameTest, TheDropButtonShowsWhileCarryingAndEmptiesTheHands) {
    UseFixtureSave("two-piers");
    StartGame();
    Engine::GameObject& drop = HudElement("Drop Button");
    EXPECT_FALSE(drop.activeInHierarchy());
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    ASSERT_TRUE(carried);
    carried->StoreInstant(ResourceManager::GetResource(ResourceType::Fish_1));
    StepFrames(2, kDt);
    ASSERT_TRUE(drop.activeInHierarchy());
    TapObject(drop);
    StepFrames(10, kDt);
    EXPECT_EQ(carried->Count(), 0);
    EXPECT_FALSE(drop.activeInHierarchy());
}

// A new player meets no store, upgrades or map button until the first ship part is installed;
// then they slide in from the edge.
TEST_F(HudGameTest, TheFirstDockTutorialKeepsTheMenuButtonsAwayUntilTheFirstShipPart) {
    StartGame();
    for (const char* button : {"Store Button", "Upgrades Button", "Map Button"})
        EXPECT_FALSE(HudElement(button).activeSelf()) << button << " on a fresh save";
    EXPECT_TRUE(HudElement("Settings Button").activeInHierarchy());
    // The joystick's hint shows a new player how to steer, until the first touch.
    FloatingJoystick* stick = FloatingJoystick::Instance();
    ASSERT_TRUE(stick && stick->pointerObject);
    EXPECT_TRUE(stick->pointerObject->activeInHierarchy());
    Tap({540, 700});
    EXPECT_FALSE(stick->pointerObject->activeInHierarchy());
}

TEST_F(HudGameTest, TheMenuButtonsSlideInOnceTheFirstShipPartIsInstalled) {
    UseFixtureSave("first-pier");  // the crew is hired; the tutorial asks for a ship part
    StartGame();
    const char* buttons[] = {"Store Button", "Upgrades Button", "Map Button"};
    for (const char* button : buttons) EXPECT_FALSE(HudElement(button).activeSelf()) << button;
    auto* pier = LevelController::Seaport() ? LevelController::Seaport()->GetPier(0) : nullptr;
    ASSERT_TRUE(pier && pier->ShipUpgradePoint());
    ASSERT_TRUE(StepUntil([pier] { return pier->Ship() && pier->Ship()->IsAvailable(); }, 30, kDt));
    MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint();
    zone->Spend(zone->AmountLeft());
    ShipUpgradeUI* window = UIController::GetPage<ShipUpgradeUI>();
    ASSERT_TRUE(StepUntil([window] { return window->IsPageDisplayed(); }, 5, kDt)) << "the part choice opens";
    StepSeconds(0.8, kDt);
    ShipChoiceUI* card = window->Card(0);
    ASSERT_TRUE(card && card->getButton);
    TapObject(card->getButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return HudElement("Store Button").activeSelf(); }, 5, kDt)) << "the part is installed";
    const Engine::Vector2 sliding = Engine::RectTransform::Of(HudElement("Store Button")).anchoredPosition();
    EXPECT_LT(sliding.x, 110.0f) << "it slides in from the edge";
    StepSeconds(1, kDt);
    for (const char* button : buttons) {
        EXPECT_TRUE(HudElement(button).activeSelf()) << button;
        EXPECT_NEAR(Engine::RectTransform::Of(HudElement(button)).anchoredPosition().x, 110.0f, 0.5f) << button;
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
