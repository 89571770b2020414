// The money can as the main scene's pool "Money RV" makes it: its animator plays the spawn, and
// the can hides only when its hide clip ends, through the relay on its model; a paid can plays
// its issuance and then the same hide.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "progression/offers/MoneyRVAnimationCallbackHandler.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class MoneyCanGameTest : public LevelGameTest {
protected:
    ~MoneyCanGameTest() override { MoneyRVBehavior::Reset(); }

    // A can out of the real pool beside the player, as a zone places it.
    MoneyRVBehavior* PlaceCan(int amount) {
        auto pool = PoolManager::GetPoolByName("Money RV");
        if (!pool) return nullptr;
        Engine::GameObject* object = pool->GetPooledObject(true);
        auto* can = object ? object->GetComponent<MoneyRVBehavior>() : nullptr;
        if (can) can->Init(PlayerBehavior::Position() + Engine::Vector3{3, 0, 0}, amount);
        return can;
    }
    static bool Plays(MoneyRVBehavior& can, const char* state) {
        Engine::Animator* animator = can.animator.get();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(MoneyCanGameTest, ACanHidesAtTheEndOfItsHideClipAndAPaidOneAfterItsIssuance) {
    ASSERT_TRUE(StartGame()) << Errors();
    MoneyRVBehavior* can = PlaceCan(100);
    ASSERT_NE(can, nullptr) << "the main scene pools money cans";
    Engine::Animator* animator = can->animator.get();
    ASSERT_NE(animator, nullptr) << "the can's model is animated";
    auto* relay = animator->gameObject().GetComponent<MoneyRVAnimationCallbackHandler>();
    ASSERT_NE(relay, nullptr) << "the hide's end reaches the can through its model";
    EXPECT_EQ(relay->moneyRVBehavior.get(), can);
    EXPECT_NE(animator->controller(), nullptr);
    EXPECT_TRUE(Plays(*can, "Spawn"));

    int hidden = 0;
    can->OnHidden.Add(can, [&hidden] { ++hidden; });
    StepSeconds(1, kDt);
    can->Hide();
    EXPECT_TRUE(can->IsHiding());
    StepFrames(2, kDt);
    EXPECT_TRUE(Plays(*can, "Hide"));
    EXPECT_EQ(hidden, 0) << "the can waits for its hide clip";
    EXPECT_TRUE(can->gameObject().activeSelf());
    EXPECT_EQ(MoneyRVBehavior::ActiveMoneyRVBehaviour(), can);
    ASSERT_TRUE(StepUntil([&] { return hidden > 0; }, 1, kDt));
    EXPECT_EQ(MoneyRVBehavior::ActiveMoneyRVBehaviour(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !can->gameObject().activeSelf(); }, MoneyRVBehavior::SHRINK_TIME + 0.1, kDt))
        << "it shrinks into its pool";
    EXPECT_EQ(hidden, 1);

    // The next can, paid: the issuance plays while it pays, then it hides the same way.
    MoneyRVBehavior* paid = PlaceCan(100);
    ASSERT_EQ(paid, can) << "the pool hands the same can out again";
    EXPECT_TRUE(Plays(*paid, "Spawn"));
    EXPECT_FALSE(paid->IsHiding());
    paid->SetIsBusy(true);  // as with its window open
    paid->OnRewardGranted();
    StepSeconds(MoneyRVBehavior::ISSUANCE_START_DELAY + 0.1, kDt);
    EXPECT_TRUE(Plays(*paid, "Issuance"));
    EXPECT_FALSE(paid->IsHiding());
    ASSERT_TRUE(StepUntil([&] { return paid->IsHiding(); }, MoneyRVBehavior::ISSUANCE_DURATION + 0.5, kDt));
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(StepUntil([&] { return hidden == 2; }, 1, kDt)) << "the paid can's hide clip ends";
    ASSERT_TRUE(StepUntil([&] { return !paid->gameObject().activeSelf(); }, MoneyRVBehavior::SHRINK_TIME + 0.1, kDt));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
