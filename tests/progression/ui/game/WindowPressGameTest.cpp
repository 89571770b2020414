// Windows of the real main scene take their own presses: every button of every window lies over
// the joystick, the tutor money can's GET pays, a rewarded GET plays the stand-in advert and
// pays, the reward window's lose button closes it, and a drag over an open window leaves the
// player where he stands.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/publisher/PublisherService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UXButton.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/offers/PremiumUpgradeWindow.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/store/UIStore.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "tests/progression/ui/game/InterfaceGameFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

int Money() { return CurrenciesController::Get(Currency::Type::Money); }

// The pressable elements under a page: every enabled button on an object that is shown.
std::vector<Engine::GameObject*> PressableUnder(Engine::GameObject& page) {
    std::vector<Engine::GameObject*> out;
    std::vector<Engine::Transform*> open{&page.transform()};
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        Engine::GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        auto* button = go.GetComponent<Engine::Button>();
        auto* animated = go.GetComponent<UXButton>();
        if ((button && button->isActiveAndEnabled()) || (animated && animated->isActiveAndEnabled())) out.push_back(&go);
        for (Engine::Transform* c : t->children()) open.push_back(c);
    }
    return out;
}

class WindowPressGameTest : public InterfaceGameTest {
protected:
    // Rewarded offers come once two minutes of the save's game time have been played.
    void PlayUntilOffersMayShow() {
        ASSERT_TRUE(StepUntil([] { return LevelController::CanShowRVs(); }, LevelController::RV_GAME_TIME, kDt));
    }
};

// Each window opened over the game: every one of its buttons takes a press at its middle,
// before the joystick under every window.
TEST_F(WindowPressGameTest, EveryButtonOfEveryWindowLiesOverTheJoystick) {
    UseFixtureSave("two-piers");
    StartGame();
    UIRewardWindow* reward = UIController::GetPage<UIRewardWindow>();
    ASSERT_TRUE(reward);
    int checked = 0;
    for (UIPage* page : world->FindObjectsOfType<UIPage>(true)) {
        if (page == UIController::GamePage()) continue;
        const std::type_index type(typeid(*page));
        ASSERT_EQ(UIController::GetPage(type), page) << page->TypeName() << " is a page of the interface";
        if (page == reward) {
            reward->InitialiseAndActivate(RVType::MoneyCan, false, 500, {}, {});
        } else if (auto* ship = dynamic_cast<ShipUpgradeUI*>(page)) {
            // The part choice of the first boat's next stage, as its zone opens it.
            auto* boat = UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1);
            ASSERT_TRUE(boat);
            ship->Open(*boat, false);
        } else {
            UIController::ShowPage(type);
        }
        StepSeconds(1.2, kDt);
        ASSERT_TRUE(page->IsPageDisplayed()) << page->TypeName();
        const auto buttons = PressableUnder(page->gameObject());
        EXPECT_FALSE(buttons.empty()) << page->TypeName() << " has buttons";
        for (Engine::GameObject* button : buttons) {
            ++checked;
            EXPECT_TRUE(IsReachable(*button)) << page->TypeName() << ": '" << button->name() << "' lies under '"
                                              << (TopmostAt(CentreOf(*button)) ? TopmostAt(CentreOf(*button))->name() : "")
                                              << "'";
        }
        UIController::HidePage(type);
        StepSeconds(1.2, kDt);
        EXPECT_FALSE(page->IsPageDisplayed()) << page->TypeName();
    }
    EXPECT_GE(checked, 15);
}

// Every window, in a portrait phone's shape and in a landscape desktop window, lies whole on the
// screen: its panel, title and buttons (what a mask clips or a scroll view moves is its own).
TEST_F(WindowPressGameTest, EveryWindowFitsPortraitAndLandscapeScreens) {
    UseFixtureSave("two-piers");
    StartGame();
    auto clipped = [](Engine::GameObject& go, Engine::GameObject& page) {
        for (Engine::Transform* t = go.transform().parent(); t && t != &page.transform(); t = t->parent()) {
            Engine::GameObject& above = t->gameObject();
            if (above.GetComponent<Engine::RectMask2D>() || above.GetComponent<Engine::Mask>() ||
                above.GetComponent<Engine::ScrollRect>())
                return true;
        }
        return false;
    };
    const struct {
        const char* name;
        int width, height;
    } screens[] = {{"20:9 phone", 1080, 2400}, {"desktop window", 1280, 720}};
    for (const auto& screen : screens) {
        Engine::Screen::SetResolution(screen.width, screen.height);
        StepFrames(2, kDt);
        for (UIPage* page : world->FindObjectsOfType<UIPage>(true)) {
            if (page == UIController::GamePage()) continue;
            const std::type_index type(typeid(*page));
            if (auto* reward = dynamic_cast<UIRewardWindow*>(page))
                reward->InitialiseAndActivate(RVType::MoneyCan, false, 500, {}, {});
            else if (auto* ship = dynamic_cast<ShipUpgradeUI*>(page))
                ship->Open(*UpgradesController::GetUpgrade<ShipUpgrade>(UpgradeType::Boat_L1_D1_N1), false);
            else
                UIController::ShowPage(type);
            StepSeconds(1.2, kDt);
            Engine::Canvas::ForceUpdateCanvases();
            for (Engine::Graphic* graphic : page->gameObject().GetComponentsInChildren<Engine::Graphic>()) {
                Engine::GameObject& go = graphic->gameObject();
                if (clipped(go, page->gameObject())) continue;
                for (const Engine::Vector3& corner : Engine::RectTransform::Of(go).GetWorldCorners()) {
                    EXPECT_TRUE(corner.x >= -1 && corner.x <= screen.width + 1 && corner.y >= -1 &&
                                corner.y <= screen.height + 1)
                        << screen.name << ": " << page->TypeName() << "'s '" << go.name() << "' reaches (" << corner.x
                        << ", " << corner.y << ")";
                }
            }
            UIController::HidePage(type);
            StepSeconds(1.2, kDt);
        }
    }
    Engine::Screen::SetResolution(1080, 1920);
}

// The first can a new player sees is the tutor's: it pays what the zone still costs, without
// an advert, through the window's GET pressed on the screen.
TEST_F(WindowPressGameTest, TheTutorMoneyCansGetPaysItsMoney) {
    UseFixtureSave("first-pier");
    StartGame();
    PlayUntilOffersMayShow();
    // The player goes and stands beside a zone he cannot afford.
    UpgradePurchaseZoneBehavior* zone = nullptr;
    for (UpgradePurchaseZoneBehavior* z : world->FindObjectsOfType<UpgradePurchaseZoneBehavior>())
        if (z->IsBuyingPointActivated() && z->AmountLeft() > Money()) zone = z;
    ASSERT_TRUE(zone) << "some zone is too dear";
    PlayerBehavior::SetPosition(zone->transform().position() + Engine::Vector3{3.5f, 0, 0});
    ASSERT_TRUE(StepUntil([] { return MoneyRVBehavior::ActiveMoneyRVBehaviour() != nullptr; }, 30, kDt)) << LogText();
    MoneyRVBehavior* can = MoneyRVBehavior::ActiveMoneyRVBehaviour();
    ASSERT_TRUE(can->IsTutor()) << "the first can is the tutor's";
    const int amount = can->Amount();
    EXPECT_GT(amount, 0);

    PlayerBehavior::SetPosition(can->transform().position());
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_TRUE(StepUntil([window] { return window->IsPageDisplayed(); }, 5, kDt)) << "standing still opens the window";
    EXPECT_TRUE(window->IsTutor());
    StepSeconds(0.8, kDt);
    // The can lies by the zone, so the pay goes on into it as it comes: count what is paid in.
    int paid = 0;
    auto counted = CurrenciesController::OnCurrencyAmountChanged().Connect([&paid](Currency::Type, int, int difference) {
        if (difference > 0) paid += difference;
    });
    TapObject(window->rewardButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return paid >= amount; }, 5, kDt)) << "the can pays " << amount;
    StepSeconds(1, kDt);
    EXPECT_EQ(paid, amount);
    StepSeconds(1, kDt);
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_EQ(Errors(), "");
}

// A seagull flies over with money for a video: the player taps it, presses GET, the stand-in
// publisher plays and grants the advert, and the money arrives.
TEST_F(WindowPressGameTest, ARewardedGetPlaysTheAdvertAndPays) {
    UseFixtureSave("two-piers");
    StartFromFirstScene();
    PlayUntilOffersMayShow();
    UIGame* game = UIGame::Instance();
    ASSERT_TRUE(game && game->seagullButtonRectTrasnform);
    Engine::GameObject& seagull = game->seagullButtonRectTrasnform->gameObject();
    ASSERT_TRUE(StepUntil([game] { return game->IsSeagullFlying(); }, UIGame::SEAGULL_COOLDOWN_TIME + 2, kDt));
    StepSeconds(2, kDt);  // well onto the screen
    TapObject(seagull);
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_TRUE(window->IsPageDisplayed()) << "the seagull opens the reward window";
    EXPECT_FALSE(window->IsTutor());
    StepSeconds(0.8, kDt);
    const int before = Money();
    Engine::PublisherService& publisher = Engine::PublisherService::Of(*world);
    const std::size_t shown = publisher.CallsNamed("ShowRewardedVideo").size();
    TapObject(window->rewardButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Money() > before; }, 10, kDt)) << LogText();
    EXPECT_EQ(publisher.CallsNamed("ShowRewardedVideo").size(), shown + 1) << "one advert played";
    EXPECT_EQ((Money() - before) % 50, 0) << "a seagull's offer is whole fifties";
    EXPECT_FALSE(window->IsPageDisplayed());
}

// The first container's last stage is premium: once the stage before it is bought, a premium
// zone stands in the container zone's place, and standing in it opens the premium window, whose
// money button buys the stage.
TEST_F(WindowPressGameTest, APremiumStageIsSoldInThePremiumWindow) {
    UseFixtureSave("two-piers");
    StartGame();
    auto* pier = dynamic_cast<ContainersPierBehavior*>(LevelController::Seaport()->GetPier(0));
    ASSERT_TRUE(pier && pier->FirstContainerUpgradePoint() && pier->FirstContainerUpgrade());
    UpgradePurchaseZoneBehavior* zone = pier->FirstContainerUpgradePoint();
    ContainerUpgrade* upgrade = pier->FirstContainerUpgrade();
    // Bought in the zone up to the stage before the premium one.
    for (;;) {
        const BaseUpgradeStage* next = upgrade->NextStage();
        ASSERT_TRUE(next) << "the container has a premium stage";
        if (next->IsPremium()) break;
        ASSERT_TRUE(StepUntil([zone] { return zone->IsBuyingPointActivated() && zone->gameObject().activeInHierarchy(); },
                              10, kDt));
        const int level = upgrade->UpgradeLevel();
        zone->Spend(zone->AmountLeft());
        ASSERT_TRUE(StepUntil([&] { return upgrade->UpgradeLevel() == level + 1; }, 5, kDt));
        StepSeconds(1.5, kDt);
    }
    RewardedVideoPurchaseZoneBehaviour* premium = nullptr;
    for (auto* candidate : world->FindObjectsOfType<RewardedVideoPurchaseZoneBehaviour>())
        if (candidate->gameObject().activeInHierarchy()) premium = candidate;
    ASSERT_TRUE(premium) << "the premium zone stands in for the container zone";
    EXPECT_FALSE(zone->gameObject().activeInHierarchy());

    const int price = upgrade->NextStage()->Price();
    CurrenciesController::Add(Currency::Type::Money, price, true);
    PlayerBehavior::SetPosition(premium->transform().position());
    PremiumUpgradeWindow* window = UIController::GetPage<PremiumUpgradeWindow>();
    ASSERT_TRUE(window && window->purchaseButton);
    ASSERT_TRUE(StepUntil([window] { return window->IsPageDisplayed(); }, 5, kDt)) << "standing still opens it";
    StepSeconds(0.8, kDt);
    const int money = Money();
    const int level = upgrade->UpgradeLevel();
    TapObject(window->purchaseButton->gameObject());
    EXPECT_EQ(upgrade->UpgradeLevel(), level + 1);
    EXPECT_EQ(Money(), money - price);
    StepSeconds(1, kDt);
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_FALSE(premium->gameObject().activeInHierarchy()) << "the bought zone goes";
}

// Outside tutor mode the lose button under the GET closes the window, as the cross does.
TEST_F(WindowPressGameTest, TheLoseButtonClosesTheRewardWindow) {
    StartGame();
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_TRUE(window && window->closeBackButton);
    int closed = 0;
    window->InitialiseAndActivate(RVType::MoneyCan, false, 500, [&closed] { ++closed; }, {});
    StepSeconds(0.8, kDt);
    TapObject(window->closeBackButton->gameObject());
    EXPECT_EQ(closed, 1);
    StepSeconds(0.8, kDt);
    EXPECT_FALSE(window->IsPageDisplayed());
    EXPECT_EQ(UIController::CurrentPage(), UIController::GamePageType());
}

// A finger dragged over an open window steers nothing; once it is closed the same drag runs.
TEST_F(WindowPressGameTest, WhileAWindowIsOpenADragDoesNotMoveThePlayer) {
    UseFixtureSave("two-piers");
    StartGame();
    const Engine::Vector2 from{540, 500}, to{540, 700};
    auto walked = [&] {
        const Engine::Vector3 start = PlayerBehavior::Position();
        Engine::ScriptedInput in(*world);
        in.PressAt(from).DragTo(to, 3).Wait(30).Release();
        StepUntil([&] { return in.done(); }, 3, kDt);
        StepFrames(5, kDt);
        Engine::Vector3 d = PlayerBehavior::Position() - start;
        d.y = 0;
        return glm::length(d);
    };
    UIController::ShowPage<UIStore>();
    StepSeconds(1, kDt);
    ASSERT_TRUE(UIController::GetPage<UIStore>()->IsPageDisplayed());
    EXPECT_LT(walked(), 0.01f) << "the store's backdrop takes the drag";
    EXPECT_FALSE(FloatingJoystick::Instance()->IsJoysticActive());
    UIController::HidePage<UIStore>();
    StepSeconds(1.5, kDt);
    EXPECT_GT(walked(), 1.0f) << "with the store closed the stick steers";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
