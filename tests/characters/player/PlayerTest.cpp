/*
 * Checks the player's run, camera offset, boosts, payments, developer keys and agent switch in a
 * scripted scene. StartPlayer starts the upgrades, joystick and player; the tests then tilt the
 * stick or enter buying points, step frames, often of a set length, and compare the results with
 * numbers worked out by hand. Payments go to TestPoint, which keeps its progress in memory and
 * counts how often it was bought. The order in which a test enters points matters, because they
 * are paid in that order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/tween/Ease.h"
#include "tests/characters/player/PlayerFixture.h"
#include "tests/port/zones/PurchaseFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A buying point without a zone around it: its price, its progress in memory, and how often
// it was bought.
class TestPoint : public BuyingPoint {
public:
    const char* TypeName() const override { return "TestPoint"; }
    bool IsSpending() const override { return spending; }
    void SetIsSpending(bool value) override { spending = value; }
    // Progress, showing and hiding have no visible side here, so these overrides do nothing.
    void OnAmountSpentChanged() override {}
    void Show(bool) override {}
    void Hide(bool) override {}
    void SetCost(int value) { cost = value; }
    // Entered long enough ago that the next stop activates it.
    void EnteredLongAgo() { playerEnteredTime = Engine::Time::realtimeSinceStartup() - 1.0f; }

    bool spending = false;
    // A count and not a flag, so that a point bought twice by mistake can be told from one bought
    // once.
    int bought = 0;

protected:
    void OnPointBought() override { ++bought; }
};

// A player with pile data but no model, jetpack or board. Tests that need an animator or a camera
// add their own.
class PlayerTest : public PurchaseTest {
protected:
    PlayerTest() {
        for (auto& u : MakePlayerUpgrades()) upgrades.push_back(u);
    }
    // The upgrades run before Initialise because the speed stage, and not the agent, decides the
    // player's maximum speed.
    PlayerBehavior& StartPlayer(const Vector3& at = {0, 0, 0}) {
        StartUpgrades();
        stick = MakeJoystick(*world);
        PlayerBehavior* p = MakeAgentPlayer(*world, at);
        p->normalPileData = pile;
        p->Initialise();
        Step();
        return *p;
    }
    // Makes a point with its cost and progress set and its entry time a second back, so a standing
    // player activates it on the next step. The point is not yet listed with the player; the test
    // does that with EnterBuyingPoint.
    TestPoint& MakePoint(int cost, int spent = 0) {
        auto* point = Create("Point")->AddComponent<TestPoint>();
        point->SetCost(cost);
        point->SetAmountSpent(spent);
        point->EnteredLongAgo();
        return *point;
    }
    // Dereferences the upgrade it looks up, so it must be called after StartPlayer has started the
    // upgrades.
    static MovementSpeedUpgrade& Speed() {
        return *UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMoveSpeed);
    }

    FloatingJoystick* stick = nullptr;
    std::shared_ptr<ResourcePileData> pile = std::make_shared<ResourcePileData>();
    const Vector2 touch{300, 500};
};

TEST_F(PlayerTest, AHalfTiltedStickReachesHalfTheMaximumSpeedAtTheAgentsAcceleration) {
    PlayerBehavior& player = StartPlayer();
    EXPECT_EQ(player.Acceleration(), 12.0f);
    EXPECT_EQ(player.MaxSpeed(), 6.0f) << "the speed stage replaces the agent's own";
    EXPECT_EQ(player.agent->speed(), 6.0f);

    Engine::ScriptedInput in(*world);
    // An offset of 100 is a full tilt, so 50 gives an input of 0.5.
    Tilt(in, touch, {50, 0});
    StepFrames(3);
    ASSERT_NEAR(stick->Input().x, 0.5f, 1e-4f);
    EXPECT_TRUE(player.IsRunning());
    const float start = player.Speed();
    // Six frames of 0.02 s are 0.12 s, and 12 times 0.12 is a gain of 1.44. The gain is measured
    // soon after the start, while the speed is still well below its cap of 3.
    StepFrames(6, 0.02);
    EXPECT_NEAR(player.Speed() - start, 12.0f * 0.12f, 1e-3f) << "rising at the acceleration";
    StepSeconds(1.0);
    EXPECT_NEAR(player.Speed(), 3.0f, 1e-5f) << "half the maximum, and no more";

    const float x = player.transform().position().x;
    StepFrames(10, 0.02);
    // The tilt counts twice, once in the speed it allows and once in the step: 0.5 times 3 times
    // 0.2 s is 0.3 m. A half tilt thus moves the player at 1.5 m/s, a quarter of the full 6.
    EXPECT_NEAR(player.transform().position().x - x, 0.5f * 3.0f * 0.2f, 1e-3f) << "the step is the input times the speed";
}

TEST_F(PlayerTest, TheRunFollowsTheCamerasYawAndTurnsThePlayerOnlyWhilePushed) {
    auto* cam = Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    // The pitch of 30 is there to show that only the yaw steers the run: the player must go
    // straight along +x at ground level.
    cam->transform().SetRotation(Engine::Math::Euler(30, 90, 0));
    PlayerBehavior& player = StartPlayer();
    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {0, 100});  // straight up the screen
    StepSeconds(1.0);
    const Vector3 p = player.transform().position();
    EXPECT_GT(p.x, 1.0f) << "up the screen is the camera's forward, here +x";
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(player.transform().eulerAngles().y, 90.0f, 1.0f);

    // A stick inside the turning threshold still creeps but neither turns nor counts as running.
    Engine::ScriptedInput slow(*world);
    // 30 of the 100 for a full tilt, which is enough to move but too little to turn.
    slow.DragTo(touch + Vector2{-30, 0}, 2);
    // Lets the drag arrive before the position and yaw are recorded, so that the comparison covers
    // nothing but the weak tilt.
    StepFrames(3);
    EXPECT_FALSE(player.IsRunning());
    const Vector3 before = player.transform().position();
    const float yaw = player.transform().eulerAngles().y;
    StepSeconds(0.5);
    EXPECT_GT(player.transform().position().z, before.z) << "the stick's left is the camera's left, here +z";
    EXPECT_NEAR(player.transform().eulerAngles().y, yaw, 1e-3f);
}

TEST_F(PlayerTest, WithoutInputTheRunIsNotProcessedAtAll) {
    PlayerBehavior& player = StartPlayer();
    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {100, 0});
    StepFrames(5);
    ASSERT_TRUE(player.IsRunning());
    player.SetIsInputActive(false);
    const Vector3 at = player.transform().position();
    // The position is compared exactly: the run is skipped as a whole and does not coast to a
    // stop. IsRunning is therefore not refreshed either, and its readers see the last value from
    // before input was switched off.
    StepSeconds(0.5);
    EXPECT_EQ(player.transform().position(), at);
    EXPECT_TRUE(player.IsRunning()) << "keeps the value it had";
}

TEST_F(PlayerTest, TheCameraBacksOffInTheNegativeXOfTheLevel) {
    auto* rigObject = Create("Main Camera");
    // The rig stays inactive until its brain and camera list are filled, and it is up before the
    // player, which becomes the main camera's target.
    rigObject->SetActive(false);
    rigObject->AddComponent<Engine::Camera>();
    auto* brain = rigObject->AddComponent<Engine::CameraBrain>();
    brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
    auto* rig = rigObject->AddComponent<CameraController>();
    rig->cameraBrain = brain;
    auto* vcam = Create("Main Virtual Camera", &rigObject->transform());
    VirtualCameraCase mainCase;
    mainCase.virtualCamera = vcam->AddComponent<Engine::VirtualCamera>();
    vcam->AddComponent<Engine::CameraOffset>();
    rig->virtualCameras.push_back(mainCase);
    rigObject->SetActive(true);
    PlayerBehavior& player = StartPlayer({5, 0, 0});
    EXPECT_EQ(CameraController::MainTarget(), &player.transform());

    struct Case {
        float x, depth;
    };
    // The depths fit a share of |x| / 20, capped at 1, eased and multiplied by -8. At x = -10 the
    // share is 0.5 and gives -4; at -30 it is capped and gives -8; at -5 the eased quarter is
    // 0.0625 and gives -0.5. The order matters: at x = 3 the depth of the case before is kept.
    for (Case c : {Case{-10, -4}, Case{-30, -8}, Case{-5, -8 * Ease::Interpolate(0.25f, Ease::Type::CubicInOut)},
                   Case{3, -8 * Ease::Interpolate(0.25f, Ease::Type::CubicInOut)}}) {
        Move(player, {c.x, 0, 0});
        Step();
        EXPECT_NEAR(CameraController::GetCamera(CameraType::Main).CameraOffset().z, c.depth, 1e-5f) << c.x;
    }
}

TEST_F(PlayerTest, SkinBoostsScaleTheSpeedAndAddOnlyTheirOwnHeightsToThePile) {
    PlayerBehavior& player = StartPlayer();
    // 6 times 1.5 is 9. The next stage gives 7, and with the boost 10.5, so the boost is applied
    // anew to each stage and not to the old result.
    PlayerBehavior::SetSpeedBoost(1.5f);
    EXPECT_EQ(player.MaxSpeed(), 9.0f);
    EXPECT_EQ(player.agent->speed(), 9.0f);
    Speed().UpgradeStage();
    EXPECT_FLOAT_EQ(player.MaxSpeed(), 10.5f) << "the boost stays on the new stage";

    // Without a boost the pile already has 2 heights of 0.7 added, 1.4 in all; a kept boost adds
    // to the 2.
    EXPECT_NEAR(pile->DimentionsAddition().y, 2 * 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(pile->ShiftMultiplier(), 0.3f);
    struct Case {
        float boost, kept;
    };
    // Of these values 1, 3 and 5 are kept and the others count as 0. A refused value also clears
    // the boost before it: 2 comes after 3 and brings the addition from 3.5 back to 1.4.
    for (Case c : {Case{3, 3}, Case{2, 0}, Case{5, 5}, Case{1, 1}, Case{0.5f, 0}, Case{4, 0}}) {
        PlayerBehavior::SetStackBoost(c.boost);
        EXPECT_EQ(player.CapacityBoostValue(), c.kept) << c.boost;
        EXPECT_NEAR(pile->DimentionsAddition().y, (c.kept + 2) * 0.7f, 1e-5f) << c.boost;
    }
}

TEST_F(PlayerTest, PointsEnteredTogetherArePaidInTheirOrderUntilTheMoneyRunsOut) {
    PlayerBehavior& player = StartPlayer();
    TestPoint& first = MakePoint(500);
    TestPoint& second = MakePoint(100);
    player.EnterBuyingPoint(&first);
    player.EnterBuyingPoint(&second);
    player.EnterBuyingPoint(&first);
    EXPECT_EQ(player.BuyingPoints().size(), 2u) << "a listed point is not listed twice";
    // A frame takes a fiftieth of a point's cost: 10 for the 500 point and 2 for the 100 point.
    // From 22 that leaves 10, which the first point takes whole in the next frame.
    SetMoney(22);
    Step();
    EXPECT_EQ(first.AmountSpent(), 10);
    EXPECT_EQ(second.AmountSpent(), 2);
    EXPECT_EQ(Money(), 10);
    Step();
    EXPECT_EQ(first.AmountSpent(), 20);
    EXPECT_EQ(second.AmountSpent(), 2) << "the money ran out on the first point";
    EXPECT_TRUE(first.IsSpending());
    // IsSpending is still true in the frame that used the last money; it goes false in the next
    // one, when there is nothing left to pay.
    Step();
    EXPECT_FALSE(first.IsSpending());
    EXPECT_FALSE(second.IsSpending());

    player.ExitBuyingPoint(&first);
    EXPECT_EQ(player.BuyingPoints(), (std::vector<BuyingPoint*>{&second}));
}

// Points leave the player's list as they are bought, while the loop over that list is still
// running. The third point must neither be skipped nor paid twice because of it.
TEST_F(PlayerTest, APointBoughtInTheLoopIsPaidOnceAndTheNextOneIsPaidInTheSameFrame) {
    PlayerBehavior& player = StartPlayer();
    // One unit is missing, so the payment is 1 and the point ends at exactly 50. The free point
    // still has to pass through the loop to be bought, although it takes nothing.
    TestPoint& nearlyDone = MakePoint(50, 49);
    TestPoint& free = MakePoint(0);
    TestPoint& other = MakePoint(100);
    for (TestPoint* p : {&nearlyDone, &free, &other}) player.EnterBuyingPoint(p);
    SetMoney(1000);
    Step();
    EXPECT_EQ(nearlyDone.bought, 1);
    EXPECT_EQ(nearlyDone.AmountSpent(), 50);
    EXPECT_EQ(free.bought, 1) << "a free point is bought with a payment of 0";
    EXPECT_EQ(free.AmountSpent(), 0);
    EXPECT_EQ(other.AmountSpent(), 2);
    EXPECT_EQ(Money(), 1000 - 1 - 2);
    EXPECT_EQ(player.BuyingPoints(), (std::vector<BuyingPoint*>{&other}));
    Step();
    EXPECT_EQ(nearlyDone.bought, 1);
    EXPECT_EQ(other.AmountSpent(), 4);
}

TEST_F(PlayerTest, PausedPurchasesAndARunningPlayerPayNothing) {
    PlayerBehavior& player = StartPlayer();
    TestPoint& point = MakePoint(100);
    player.EnterBuyingPoint(&point);
    SetMoney(100);
    PlayerBehavior::IsPurchasePaused = true;
    // The pause stops the payments but not the activation, so the point can drain as soon as the
    // pause ends.
    StepFrames(3);
    EXPECT_EQ(point.AmountSpent(), 0);
    EXPECT_TRUE(point.IsPurchaseActive()) << "standing still activates the point all the same";
    PlayerBehavior::IsPurchasePaused = false;

    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {100, 0});
    StepFrames(4);
    ASSERT_TRUE(player.IsRunning());
    // Its entry time is also set a second back, so a wait not yet over cannot be the reason it
    // stays inactive; running is.
    TestPoint& entered = MakePoint(100);
    player.EnterBuyingPoint(&entered);
    StepFrames(10);
    EXPECT_EQ(entered.AmountSpent(), 0) << "a point entered while running does not activate";
    EXPECT_GT(point.AmountSpent(), 0) << "an active point keeps draining while the player runs";
}

TEST_F(PlayerTest, TheDeveloperKeysWorkOnlyWithTheDeveloperConsoleSetting) {
    PlayerBehavior& player = StartPlayer();
    {
        // The first script lives in its own scope and is gone before the second one begins. Both
        // press the same keys, so the setting is the only thing that differs.
        Engine::ScriptedInput in(*world);
        in.KeyPress(Engine::KeyCode::Alpha4).KeyPress(Engine::KeyCode::Alpha2);
        StepFrames(5);
    }
    EXPECT_FALSE(log.Contains("Pressed 4"));
    EXPECT_FALSE(log.Contains("Pressed 2"));
    player.developerConsoleEnabled = true;
    Engine::ScriptedInput in(*world);
    in.KeyPress(Engine::KeyCode::Alpha4).KeyPress(Engine::KeyCode::Alpha2);
    StepFrames(5);
    EXPECT_TRUE(log.Contains("Pressed 4"));
    EXPECT_TRUE(log.Contains("Pressed 2"));
}

TEST_F(PlayerTest, TheAnimatorsMultiplierIsTheShareOfTheMaximumAndZeroWithoutOne) {
    std::string error;
    auto controller = Engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "Movement Multiplier", "type": "float"},
                                                  {"name": "IsCutting", "type": "bool"}],
                                  "layers": [{"states": [{"name": "Idle", "loop": true}]}]})"),
        "PlayerTestAnimator", error);
    ASSERT_TRUE(controller) << error;
    Engine::AnimatorControllerLibrary::Register("PlayerTestAnimator", controller);
    PlayerBehavior& player = StartPlayer();
    auto* animator = Create("Model", &player.transform())->AddComponent<Engine::Animator>();
    animator->SetController("PlayerTestAnimator");
    // Assigned directly, without SetGraphics, as the test needs an animator with the right
    // parameters and not a whole model.
    player.playerAnimator = animator;

    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {100, 0});
    StepSeconds(1.0);
    EXPECT_NEAR(animator->GetFloat("Movement Multiplier"), 1.0f, 1e-5f);
    // With a maximum of 0 the share would be 0 / 0, a NaN that could spread from the animator to
    // the position, so both are checked.
    player.SetMoveSpeed(0);
    StepFrames(3);
    EXPECT_EQ(animator->GetFloat("Movement Multiplier"), 0.0f) << "no division by a zero maximum";
    EXPECT_TRUE(std::isfinite(player.transform().position().x));
    // The library is global and this fixture has no destructor to clear it, so the test does it
    // itself.
    Engine::AnimatorControllerLibrary::Clear();
}

TEST_F(PlayerTest, TheAgentIsSwitchedByTheLevelUnlessInTutorialMode) {
    PlayerBehavior& player = StartPlayer();
    player.DisableAgent();
    EXPECT_FALSE(player.agent->enabled());
    player.EnableAgent();
    EXPECT_TRUE(player.agent->enabled());
    player.isTutorialMode = true;
    // In tutorial mode the call to disable is ignored, and the agent stays on from the EnableAgent
    // above.
    player.DisableAgent();
    EXPECT_TRUE(player.agent->enabled());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
