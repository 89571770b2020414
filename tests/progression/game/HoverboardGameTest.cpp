// The real game from the two-piers save: a hoverboard offer comes to the hoverboard point nearest
// the player; standing on it opens the reward window; the advert's reward puts the player on a
// board, and the in-game page's countdown slides in and counts the ride down.
#include <gtest/gtest.h>

#include <cstdio>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIController.h"
#include "port/level/LevelController.h"
#include "progression/offers/HoverboardCountdownBehavior.h"
#include "progression/offers/HoverboardRVBehavior.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class HoverboardGameTest : public LevelGameTest {};

TEST_F(HoverboardGameTest, AnOfferComesToTheNearestPointAndItsRideShowsTheCountdown) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    StartAdverts();
    HoverboardSpawner* spawner = HoverboardSpawner::Instance();
    ASSERT_NE(spawner, nullptr) << "Level_1 has the hoverboard offer";
    ASSERT_NE(spawner->Offer(), nullptr);
    auto* countdown = dynamic_cast<HoverboardCountdownBehavior*>(UIGame::Instance()->HoverboardCountdown());
    ASSERT_NE(countdown, nullptr) << "the in-game page has the countdown";
    EXPECT_EQ(spawner->Countdown(), countdown);

    // The player waits on the quay by the first pier; once offers may show (two minutes into
    // the save), an offer comes within a few rolls.
    Teleport({-18, 0, 2});
    HoverboardRVBehavior* offer = spawner->Offer();
    ASSERT_TRUE(StepUntil([offer] { return offer->gameObject().activeInHierarchy(); }, 400, kDt)) << "no offer came";
    EXPECT_TRUE(LevelController::CanShowRVs());
    EXPECT_LT(glm::distance(offer->transform().position(), LevelController::GetClosestHoverboardPoint()), 0.01f);
    EXPECT_LT(glm::distance(offer->transform().position(), PlayerBehavior::Position()), 10.0f) << "at the nearest point";

    Teleport(offer->transform().position());
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(StepUntil([window] { return window->IsPageDisplayed(); }, 3, kDt)) << "standing still opens the window";
    ASSERT_TRUE(window->rewardButton);
    window->rewardButton->onClick.Invoke();
    PlayerBehavior* player = PlayerBehavior::Instance();
    ASSERT_TRUE(StepUntil([player] { return player->IsHoverboardActive(); }, 5, kDt)) << "the advert's reward gives the board";
    EXPECT_TRUE(spawner->IsOnHoverboard());
    StepSeconds(0.5, kDt);
    Engine::RectTransform& panel = Engine::RectTransform::Of(countdown->gameObject());
    EXPECT_NEAR(panel.anchoredPosition().x, 50, 0.5f) << "the countdown slides in";
    const int left = spawner->SecondsLeft();
    StepSeconds(2.1, kDt);
    EXPECT_EQ(spawner->SecondsLeft(), left - 2);
    const int seconds = spawner->SecondsLeft();
    char expected[8];
    std::snprintf(expected, sizeof expected, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    EXPECT_EQ(countdown->text->text(), expected);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
