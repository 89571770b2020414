// The real game from the two-piers save: the player wears the selected skin's model with the
// pile in its hands and the jetpack on its back; running raises dust at the feet, which settles
// back into its pool; over the flight water off the first jetty the jetpack comes out with its
// two water jets; a hoverboard goes under the player and leaves again.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "characters/player/PlayerGraphics.h"
#include "characters/player/WaterStreamBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/offers/HoverboardBehavior.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class PlayerLooksGameTest : public LevelGameTest {};

TEST_F(PlayerLooksGameTest, ThePlayerWearsTheSkinsModelRaisesDustWhenRunningAndFliesOverTheFlightWater) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    PlayerBehavior* player = PlayerBehavior::Instance();
    ASSERT_NE(player, nullptr);
    PlayerGraphics* model = player->Graphics();
    ASSERT_NE(model, nullptr) << "the player wears a model";
    EXPECT_EQ(model->transform().parent(), &player->transform()) << "the model is the player's own child";
    EXPECT_EQ(model->gameObject().name(), "PlayerModel_Sailor(Clone)");
    ASSERT_TRUE(model->Animator());
    EXPECT_TRUE(model->Animator()->isActiveAndEnabled());
    EXPECT_EQ(PlayerBehavior::Storage()->transform().parent(), model->StorageTransform()) << "the pile is in the model's hands";
    ASSERT_TRUE(player->jetpackTransform);
    EXPECT_EQ(player->jetpackTransform->parent(), model->JetpackHolderTransform());
    EXPECT_FALSE(player->jetpackTransform->gameObject().activeSelf()) << "no jetpack on foot";

    // Running under the floating joystick: dust rises at the feet and settles back into its pool.
    const std::shared_ptr<Pool> steps = PoolManager::GetPoolByName(PlayerBehavior::STEP_POOL_NAME);
    ASSERT_TRUE(steps) << "the main scene has the step dust pool";
    // The level's preview of its next zone holds the joystick while the camera shows it.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 10, kDt));
    Teleport({-18, 0, 0});
    StepSeconds(0.5, kDt);
    int mostDust = 0;
    {
        Engine::ScriptedInput in(*world);
        in.PressAt({540, 900}).DragTo({640, 900}, 2);
        for (double t = 0; t < 2; t += kDt) {
            Step(kDt);
            mostDust = std::max(mostDust, Active(steps));
        }
        in.Release();
        StepFrames(2, kDt);
    }
    EXPECT_TRUE(player->IsRunning() || mostDust > 0);
    EXPECT_GT(mostDust, 0) << "each step raises dust";
    StepSeconds(1.5, kDt);
    EXPECT_EQ(Active(steps), 0) << "the dust goes back to its pool";

    // Off the end of the first jetty, over the flight water.
    Teleport({-18, 0, 40});
    ASSERT_TRUE(StepUntil([player] { return player->IsFlying(); }, 3, kDt)) << "the flight water lifts the player";
    ASSERT_TRUE(player->jetpackTransform->gameObject().activeSelf());
    StepSeconds(0.5, kDt);
    ASSERT_TRUE(player->jetpackGraphics);
    EXPECT_NEAR(player->jetpackGraphics->localScale().x, 1, 1e-3f) << "the jetpack grows out";
    for (WaterStreamBehavior* jet : {player->stream1.get(), player->stream2.get()}) {
        ASSERT_NE(jet, nullptr);
        EXPECT_TRUE(jet->IsActive());
        ASSERT_TRUE(jet->meshRenderer);
        EXPECT_TRUE(jet->meshRenderer->enabled()) << "a jet of water is drawn";
    }
    Teleport({-18, 0, 0});
    ASSERT_TRUE(StepUntil([player] { return !player->IsFlying(); }, 3, kDt));
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(player->jetpackTransform->gameObject().activeSelf()) << "the jetpack is put away";

    // A hoverboard goes under the player and leaves when the ride ends.
    PlayerBehavior::ActivateHoverboard();
    ASSERT_TRUE(player->IsHoverboardActive());
    Engine::Transform* board = &player->Hoverboard()->transform();
    EXPECT_EQ(board->parent(), &player->transform());
    Engine::Handle<Engine::GameObject> boardObject(&board->gameObject());
    PlayerBehavior::DisableHoverboard();
    EXPECT_FALSE(player->IsHoverboardActive());
    ASSERT_TRUE(StepUntil([&boardObject] { return !boardObject; }, 2, kDt)) << "the board leaves at the end of its animation";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
