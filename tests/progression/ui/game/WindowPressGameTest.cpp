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
#include "engine/ui/Button.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UXButton.h"
#include "port/level/LevelController.h"
#include "port/shipchoice/ShipUpgradeUI.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/offers/MoneyRVBehavior.h"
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
