/*
 * Plays one whole purchase through real input: a finger drives the joystick, the player runs over
 * a money stack, stops in an upgrade zone, and the zone takes the price. The upgrade system keeps
 * static state, so the fixture clears it before and after each test and sets up publisher,
 * progression and upgrades in that order. The test waits for conditions with time limits instead
 * of fixed frame counts, and finally compares the balance with the reported spending.
 */
#include <gtest/gtest.h>

#include "engine/publisher/PublisherService.h"
#include "engine/publisher/PublisherSettings.h"
#include "port/progression/UpgradesProgression.h"
#include "port/upgrades/SimpleUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "tests/characters/player/PlayerFixture.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The quay from the player's side: a money stack 6 m ahead, a crew zone 14 m ahead selling its
// first stage for 100, and the player steered by a finger on the joystick.
class PlayerEndToEndTest : public MoneyTest {
protected:
    PlayerEndToEndTest() {
        UpgradesController::Reset();
        UpgradesProgression::Reset();
        Engine::PublisherSettings ready;
        // No start-up delay, so the publisher need not be waited for before events are recorded.
        ready.readyDelay = 0;
        Engine::PublisherService::Of(*world).Configure(ready);
        AnalyticsController::Initialise();
        auto debug = std::make_shared<UpgradesProgressionDatabase>();
        debug->debugMode = true;
        UpgradesProgression::Initialise(debug);

        auto database = std::make_shared<UpgradesDatabase>();
        for (auto& u : MakePlayerUpgrades()) database->upgrades.push_back(u);
        auto crew = std::make_shared<SimpleUpgrade>();
        crew->upgradeType = UpgradeType::PierWorkers_L1_D1_N1;
        // Entry 0 is the starting level and entry 1 the stage for sale, so level 1 is already the
        // last.
        crew->upgrades.resize(2);
        crew->upgrades[1].price = 100;
        database->upgrades.push_back(crew);
        auto* upgrades = Create("Upgrades")->AddComponent<UpgradesController>();
        upgrades->upgradesDatabase = database;
        upgrades->Initialise();
    }
    ~PlayerEndToEndTest() override {
        // The world goes first, so its components are destroyed while the static upgrade state
        // they may use still exists.
        world.reset();
        UpgradesProgression::Reset();
        UpgradesController::Reset();
    }
    // Reduces the recorded resource events to those that spend, as item and amount, for example
    // "Zone Worker 01:100". Income is left out, so collecting the bills does not show up.
    std::vector<std::string> Sinks() {
        std::vector<std::string> out;
        for (const auto& c : Engine::PublisherService::Of(*world).CallsNamed("ResourceEvent"))
            if (c.fields["flow"].get<std::string>() == "Sink")
                out.push_back(c.fields["itemType"].get<std::string>() + ":" + std::to_string(c.fields["amount"].get<int>()));
        return out;
    }
};

TEST_F(PlayerEndToEndTest, ThePlayerWalksOverTheMoneyIntoTheZoneAndBuysTheCrewsFirstStage) {
    MoneyStackBehaviour& stack = MakeStack(MoneyStackBehaviour::GetMoneyStackHash("Pier", 1, 1, 1));
    stack.transform().SetPosition({0, 0, 6});
    stack.AddMoney(150, {4, 1, 6});

    auto* zoneObject = Create("PierWorkers_L1_D1_N1");
    zoneObject->transform().SetPosition({0, 0, 14});
    auto* box = zoneObject->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Centred on z = 14 with a depth of 2, the zone reaches from z = 13 to 15; the positions
    // checked further down rely on this.
    box->SetSize({2, 1, 2});
    auto* zone = zoneObject->AddComponent<UpgradePurchaseZoneBehavior>();
    zone->trigger = box;
    zone->Initialise(UpgradeType::PierWorkers_L1_D1_N1);

    MakeJoystick(*world);
    PlayerBehavior* player = MakeAgentPlayer(*world, {0, 0, 0}, 8);
    player->Initialise();
    StepSeconds(1.5);  // the bills have landed
    ASSERT_EQ(stack.Amount(), 150);
    ASSERT_EQ(Money(), 0);

    Engine::ScriptedInput finger(*world);
    // The drag is 500 - 400 = 100 pixels, exactly the stick's radius, hence full tilt.
    finger.PressAt({540, 400}).DragTo({540, 500}, 2);  // the stick pushed fully up the screen
    ASSERT_TRUE(StepUntil([&] { return Money() == 150; }, 5.0)) << player->transform().position().z;
    EXPECT_EQ(stack.Amount(), 0);
    EXPECT_TRUE(player->IsRunning());
    EXPECT_EQ(zone->AmountSpent(), 0) << "the zone takes nothing from a running player";

    // Half a metre past the zone's near edge, which leaves 1.5 m to come to a stop before the far
    // one.
    ASSERT_TRUE(StepUntil([&] { return player->transform().position().z >= 13.5f; }, 5.0));
    Engine::ScriptedInput lift(*world);
    lift.Release();
    ASSERT_TRUE(StepUntil([&] { return !player->IsRunning(); }, 0.5));
    const float stoppedAt = player->transform().position().z;
    EXPECT_LT(stoppedAt, 15.0f) << "inside the zone";

    BaseUpgrade& crew = *UpgradesController::GetUpgradeByType(UpgradeType::PierWorkers_L1_D1_N1);
    ASSERT_TRUE(StepUntil([&] { return crew.UpgradeLevel() == 1; }, 3.0));
    // The 150 collected less the price of 100.
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Sinks(), (std::vector<std::string>{"Zone Worker 01:100"}));
    EXPECT_FALSE(zone->gameObject().activeSelf()) << "the crew's last stage is sold";
    // The player has stood still throughout the purchase, so the money was taken from a standing
    // player.
    EXPECT_NEAR(player->transform().position().z, stoppedAt, 1e-4f);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
