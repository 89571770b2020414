/*
 * Puts a player into a scripted scene and checks what happens to it when its model changes, when
 * it rides a board, fishes or flies, then tests the water jets apart from it. The base fixture
 * registers component types, one animator controller and the templates; StartPlayer hangs a pile
 * and a jetpack on the player and then initialises it. From there the tests call the player or
 * tilt the stick, step the world, and read back parents, layer weights, speeds and scales. The jet
 * tests build their stream by hand and compare drops and mesh with calculated numbers, and the
 * last test runs IndicesJob without a scene.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/player/CharactersPlayerComponents.h"
#include "characters/player/IndicesJob.h"
#include "characters/player/PlayerAnimationHandler.h"
#include "characters/player/PlayerGraphics.h"
#include "characters/player/WaterStreamBehavior.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "fishing/FishingComponents.h"
#include "fishing/FishingRodBehavior.h"
#include "framework/pool/PoolManager.h"
#include "progression/offers/HoverboardBehavior.h"
#include "progression/offers/HoverboardSettings.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/OffersComponents.h"
#include "resources/items/ResourceDatabase.h"
#include "resources/items/ResourceManager.h"
#include "tests/characters/player/PlayerFixture.h"
#include "tests/port/zones/PurchaseFixture.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The player models' animator: layer 1 runs, layer 2 rides (its dismount raises the event near
// its end), layer 3 fishes.
constexpr const char* kModelAnimator = R"({
  "parameters": [{"name": "Is Flying", "type": "bool"}, {"name": "IsCutting", "type": "bool"},
                 {"name": "Movement Multiplier", "type": "float"}, {"name": "Hoverboard", "type": "trigger"},
                 {"name": "Run", "type": "trigger"}],
  "layers": [
    {"states": [{"name": "Idle", "loop": true}]},
    {"name": "Movement", "states": [{"name": "Run", "loop": true}, {"name": "Carrying", "loop": true}]},
    {"name": "Hoverboard", "states": [
      {"name": "Hoverboard Idle", "loop": true,
       "transitions": [{"to": "Hoverboard Movement", "conditions": [{"parameter": "Hoverboard"}]}]},
      {"name": "Hoverboard Movement", "loop": true,
       "transitions": [{"to": "Dismount", "conditions": [{"parameter": "Run"}]}]},
      {"name": "CarryRide", "loop": true,
       "transitions": [{"to": "Dismount", "conditions": [{"parameter": "Run"}]}]},
      {"name": "Dismount", "length": 0.5, "events": [{"name": "OnHoverboardAlmostHidden", "time": 0.4}]}]},
    {"name": "Fishing", "states": [{"name": "Fishing Idle", "loop": true}]}]})";

// A skin model: the pile and jetpack holders, the animator on the root and two feet whose
// first children are the step points.
std::string SkinModel(const std::string& name) {
    // The name is spliced into otherwise identical JSON, so two skins differ in nothing but their
    // name. The ids tie the PlayerGraphics fields to the components and children below. The dust
    // test depends on the toe lying 0.1 in front of its foot.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "Animator", "id": "animator", "fields": {"controller": "PlayerLooksAnimator"}},
        {"type": "PlayerAnimationHandler", "id": "handler"},
        {"type": "PlayerGraphics", "fields": {"storageHolderTransform": "pile", "jetpackHolderTransform": "jetpack",
            "playerAnimationHandler": "handler", "animator": "animator", "leftFootBone": "left", "rightFootBone": "right"}}],
      "children": [
        {"id": "pile", "name": "Pile Holder", "position": [0, 1, -0.4]},
        {"id": "jetpack", "name": "Jetpack Holder", "position": [0, 1.2, -0.3]},
        {"id": "left", "name": "Left Foot", "position": [-0.2, 0.1, 0], "children": [{"name": "Left Toe", "position": [0, 0, 0.1]}]},
        {"id": "right", "name": "Right Foot", "position": [0.2, 0.1, 0], "children": [{"name": "Right Toe", "position": [0, 0, 0.1]}]}]})";
}

// Scene shared by the look tests and, by inheritance, the jetpack tests. It touches state that
// outlives a test, namely the controller library and the spawner's pause flag, and its destructor
// puts both back.
class PlayerLooksTest : public PurchaseTest {
protected:
    PlayerLooksTest() {
        Engine::RegisterAnimationComponents(registry);
        RegisterCharactersPlayerComponents(registry);
        RegisterOffersComponents(registry);
        RegisterFishingComponents(registry);
        std::string error;
        // Registered below under the same name that SkinModel gives its Animator; if the two names
        // drift apart, the skins lose their layers and the weight checks fail.
        auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(kModelAnimator), "PlayerLooksAnimator", error);
        EXPECT_TRUE(controller) << error;
        Engine::AnimatorControllerLibrary::Register("PlayerLooksAnimator", controller);
        Engine::Testing::AddFixtureTemplate(*world, "SkinA", SkinModel("SkinA"));
        Engine::Testing::AddFixtureTemplate(*world, "SkinB", SkinModel("SkinB"));
        Engine::Testing::AddFixtureTemplate(*world, "Board", R"({"name": "Board", "components": [{"type": "HoverboardBehavior"}]})");
        Engine::Testing::AddFixtureTemplate(*world, "StepDust", R"({"name": "StepDust"})");
        Engine::Testing::AddFixtureTemplate(*world, "Item Fish_1", R"({"name": "Fish_1", "components": [
            {"type": "ResourceBehavior", "fields": {"type": "Fish_1"}}]})");
        auto items = std::make_shared<ResourceDatabase>();
        ResourceData fish;
        fish.type = ResourceType::Fish_1;
        fish.templ = Engine::TemplateRef("Item Fish_1");
        fish.poolSize = 2;
        items->resources.push_back(fish);
        auto* manager = Create("Resources");
        // The object stays inactive until the component has its database, so activation already
        // finds the fish resource listed.
        manager->SetActive(false);
        manager->AddComponent<ResourceManager>()->database = items;
        manager->SetActive(true);
        pile->isOrderly = true;
        pile->dimensions = Vector3(0.5f);
        pile->resourceDimensions = Vector3(0.5f);
        pile->speed = 10;
        auto* pools = Create("Pools")->AddComponent<PoolManager>();
        pools->Initialise();
        // The dust test fetches this pool by the name "Step", so the name here and the one there
        // must match.
        PoolManager::AddPool(PoolSettings("Step", Engine::TemplateRef("StepDust"), 1, true));
        for (auto& u : MakePlayerUpgrades()) upgrades.push_back(u);
        board->hoverboardPrefab = Engine::TemplateRef("Board");
        // Doubles the normal maximum of 6, which gives the 12 expected in the ride test.
        board->speedMultiplier = 2.0f;
    }
    // The pause flag is static and the fishing test sets it, so it is cleared here even when that
    // test stops early. The log is printed while a failure can still be explained by it. The world
    // goes before the library is cleared, so the animators are gone before their controllers are
    // unregistered.
    ~PlayerLooksTest() override {
        HoverboardSpawner::IsPaused = false;
        if (HasFailure())
            for (const auto& e : log.entries()) std::cerr << e.message << "\n";
        world.reset();
        Engine::AnimatorControllerLibrary::Clear();
    }

    // Builds a player that has no model yet; tests that need one call SetGraphics afterwards.
    // Upgrades are started first, and the storage, jetpack and board settings are assigned before
    // Initialise. One frame is stepped before the player is handed out.
    PlayerBehavior& StartPlayer(const Vector3& at = {0, 0, 0}) {
        StartUpgrades();
        stick = MakeJoystick(*world);
        PlayerBehavior* p = MakeAgentPlayer(*world, at);
        p->normalPileData = pile;
        auto* pileObject = Create("Pile", &p->transform());
        // As with the resource manager, the storage gets its data while its object is inactive, so
        // it is never active without a pile description.
        pileObject->SetActive(false);
        auto* carried = pileObject->AddComponent<SimpleEntityStorageBehavior>();
        carried->data = pile;
        pileObject->SetActive(true);
        p->storage = carried;
        jetpack = Create("Jetpack", &p->transform());
        jetpackModel = Create("Jetpack Model", &jetpack->transform());
        // The grounded state: the model is shrunk to nothing and its holder is switched off. The
        // flight test measures the growth from this 0 up to 1.
        jetpackModel->transform().SetLocalScale(Vector3(0.0f));
        jetpack->SetActive(false);
        p->jetpackTransform = &jetpack->transform();
        p->jetpackGraphics = &jetpackModel->transform();
        p->hoverboardSettings = board;
        p->Initialise();
        Step();
        return *p;
    }

    // These three stay null until StartPlayer fills them.
    FloatingJoystick* stick = nullptr;
    Engine::GameObject* jetpack = nullptr;
    Engine::GameObject* jetpackModel = nullptr;
    std::shared_ptr<ResourcePileData> pile = std::make_shared<ResourcePileData>();
    // Shared with the player rather than copied into it, so a test can change the settings after
    // StartPlayer and the next mount sees the change.
    std::shared_ptr<HoverboardSettings> board = std::make_shared<HoverboardSettings>();
    // Screen point where the tests put the finger down; the offset passed to Tilt is measured from
    // here.
    const Vector2 touch{300, 500};
};

// The pile and the jetpack hang on the model while it is worn, so a change of skin has to move
// them to the new holders before the old model is destroyed, or they would go with it.
TEST_F(PlayerLooksTest, ANewModelTakesThePileAndTheJetpackAndTheSameOneChangesNothing) {
    PlayerBehavior& player = StartPlayer();
    player.SetGraphics(Engine::TemplateRef("SkinA"));
    PlayerGraphics* first = player.Graphics();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &player.transform());
    // The model sits 0.1 above the player's origin, while the pile lies exactly on its holder.
    EXPECT_EQ(first->transform().localPosition(), Vector3(0, 0.1f, 0));
    EXPECT_EQ(player.storage->transform().parent(), first->StorageTransform());
    EXPECT_EQ(player.storage->transform().localPosition(), Vector3(0.0f));
    EXPECT_EQ(jetpack->transform().parent(), first->JetpackHolderTransform());
    EXPECT_EQ(player.playerAnimator.get(), first->Animator());

    player.SetGraphics(Engine::TemplateRef("SkinA"));
    EXPECT_EQ(player.Graphics(), first) << "the worn model is kept";

    // A handle reads as null once its object is destroyed, where the raw pointer would dangle. The
    // old model is looked at after a frame has been stepped.
    Engine::Handle<PlayerGraphics> old(first);
    player.SetGraphics(Engine::TemplateRef("SkinB"));
    Step();
    EXPECT_EQ(old.get(), nullptr) << "the old model is destroyed";
    ASSERT_NE(player.Graphics(), nullptr);
    EXPECT_EQ(player.storage->transform().parent(), player.Graphics()->StorageTransform()) << "the pile survives";
    EXPECT_EQ(jetpack->transform().parent(), player.Graphics()->JetpackHolderTransform()) << "the jetpack survives";

    log.Clear();
    player.SetGraphics(Engine::TemplateRef());
    EXPECT_EQ(player.Graphics()->gameObject().name(), "SkinB(Clone)") << "a skin without a model keeps the worn one";
}

// A fresh model's animator starts in its first states with its own weights, so SetGraphics has to
// restore the pose that fits what the player is doing.
TEST_F(PlayerLooksTest, ChangingSkinWhileRidingAndCarryingKeepsTheCarryRidePose) {
    PlayerBehavior& player = StartPlayer();
    player.SetGraphics(Engine::TemplateRef("SkinA"));
    player.AddItem(ResourceType::Fish_1, 1);
    // The added fish does not have to count as carried at once; a second is allowed for that, and
    // the assertion below confirms it before the ride starts.
    StepSeconds(1);
    ASSERT_TRUE(player.IsCarrying());
    PlayerBehavior::ActivateHoverboard();
    ASSERT_TRUE(player.IsHoverboardActive());
    StepSeconds(0.5);

    player.SetGraphics(Engine::TemplateRef("SkinB"));
    // No frame is stepped between SetGraphics and these checks, so the weights, the CarryRide
    // state and the bool must be set within that call and not by a later blend.
    Engine::Animator* a = player.playerAnimator.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::MOVEMENT_LAYER), 0.0f);
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::HOVERBOARD_LAYER), 1.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(PlayerBehavior::HOVERBOARD_LAYER).IsName("CarryRide"));
    EXPECT_TRUE(a->GetBool("IsCutting"));
}

TEST_F(PlayerLooksTest, StepDustRisesBehindTheFootOnlyWhileRunningOnFoot) {
    PlayerBehavior& player = StartPlayer();
    player.SetGraphics(Engine::TemplateRef("SkinA"));
    PlayerAnimationHandler* handler = player.Graphics()->playerAnimationHandler.get();
    ASSERT_NE(handler, nullptr);
    auto stepPool = PoolManager::GetPoolByName("Step");
    // Lists the pooled dust that is switched on at the moment of the call. It is evaluated anew
    // each time, so a check sees the effect of the callback just before it.
    auto activeDust = [&]() -> std::vector<Engine::GameObject*> {
        std::vector<Engine::GameObject*> out;
        for (const auto& h : stepPool->PooledObjects())
            if (h.get() && h->activeSelf()) out.push_back(h.get());
        return out;
    };

    // The step callbacks are called by hand in place of animation events, which lets the test pick
    // the exact moment of a step.
    handler->LeftStepCallback();
    EXPECT_TRUE(activeDust().empty()) << "standing";

    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {0, 100});
    StepFrames(5);
    ASSERT_TRUE(player.IsRunning());
    handler->RightStepCallback();
    ASSERT_EQ(activeDust().size(), 1u) << "running";
    const Engine::Transform* toe = player.Graphics()->rightFootBone->GetChild(0);
    Engine::GameObject* dust = activeDust().front();
    // The dust appears 0.4 behind the toe along the player's forward. For the right toe, 0.1 in
    // front of the player's origin, that is 0.3 behind it. No frame runs after the callback, so
    // the toe has not moved on.
    EXPECT_LT(glm::distance(dust->transform().position(), toe->position() - 0.4f * player.transform().forward()), 1e-4f);
    // Switched off by hand, so the riding check starts with no dust showing.
    dust->SetActive(false);

    // No frame is stepped after the running check, so it is the ride and not a released stick that
    // keeps the dust away.
    PlayerBehavior::ActivateHoverboard();
    handler->LeftStepCallback();
    EXPECT_TRUE(activeDust().empty()) << "riding";
}

// Follows a whole ride: mount, speed-up, dismount and return to the run. The ride flag and the end
// of the dismount are separate moments, and the test keeps them apart with the hidden counter.
TEST_F(PlayerLooksTest, TheBoardSpeedsTheRunUpAndLeavesOnADismountWhoseEventEndsIt) {
    PlayerBehavior& player = StartPlayer();
    player.SetGraphics(Engine::TemplateRef("SkinA"));
    int hidden = 0;
    player.onHoverboardHidden.Add([&] { ++hidden; });

    PlayerBehavior::ActivateHoverboard();
    HoverboardBehavior* first = player.Hoverboard();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &player.transform());
    PlayerBehavior::ActivateHoverboard();
    EXPECT_EQ(player.Hoverboard(), first) << "one board at a time";
    // The developer switch reports the ride although it was started through ActivateHoverboard, so
    // both read the same state.
    EXPECT_TRUE(PlayerBehavior::DevHoverboard());

    // The layer weights are checked after half a second, which leaves time for a blend from
    // running to riding.
    StepSeconds(0.5);
    Engine::Animator* a = player.playerAnimator.get();
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::MOVEMENT_LAYER), 0.0f);
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::HOVERBOARD_LAYER), 1.0f);

    Engine::ScriptedInput in(*world);
    Tilt(in, touch, {0, 100});
    StepSeconds(2);
    // The run's maximum of 6 times the board's multiplier of 2 gives 12. Two seconds are enough to
    // reach it, and the speed must not climb past it.
    EXPECT_NEAR(player.Speed(), 12.0f, 1e-3f) << "twice the maximum of 6";

    Engine::Handle<HoverboardBehavior> leaving(first);
    // The player counts as on foot within this call, but listeners of onHoverboardHidden must wait
    // for the animation. Code that needs the board out of sight has to use the event and not the
    // flag.
    PlayerBehavior::DisableHoverboard();
    EXPECT_FALSE(player.IsHoverboardActive()) << "on foot at once";
    EXPECT_EQ(hidden, 0) << "the dismount has only begun";
    Step();
    EXPECT_EQ(leaving.get(), nullptr) << "a board without animator leaves at once";
    // The Dismount state has a length of 0.5 and its event stands at 0.4, so a limit of one second
    // leaves room for the transition into it.
    ASSERT_TRUE(StepUntil([&] { return hidden == 1; }, 1.0)) << "the model's event ends the dismount";
    // The movement layer is restored by a short blend that may still be going on when the event
    // arrives, hence the extra 0.2 s.
    StepSeconds(0.2);
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::MOVEMENT_LAYER), 1.0f);
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::HOVERBOARD_LAYER), 0.0f);
    StepSeconds(1);
    // The boosted speed has to come down from 12 once the ride is over. This is an upper bound, as
    // the test is not about how fast it falls.
    EXPECT_LT(player.Speed(), 6.0f + 1e-3f) << "back to the run's maximum";

    PlayerBehavior::SetDevHoverboard(true);
    EXPECT_TRUE(player.IsHoverboardActive());
    PlayerBehavior::SetDevHoverboard(false);
    EXPECT_FALSE(player.IsHoverboardActive());
}

// With no SetGraphics call there is no animator to raise the dismount event, so DisableHoverboard
// has to raise onHoverboardHidden itself. The counter is read without a step in between. If the
// player waited for the event here, the dismount would never end.
TEST_F(PlayerLooksTest, WithoutAModelTheDismountEndsAtOnceAndWithoutABoardTheRideIsRefused) {
    PlayerBehavior& player = StartPlayer();
    int hidden = 0;
    player.onHoverboardHidden.Add([&] { ++hidden; });
    PlayerBehavior::ActivateHoverboard();
    ASSERT_TRUE(player.IsHoverboardActive());
    PlayerBehavior::DisableHoverboard();
    EXPECT_EQ(hidden, 1);

    // Emptied after the player was initialised and has already ridden, so the prefab must be
    // looked up at each mount and not remembered.
    board->hoverboardPrefab = Engine::TemplateRef();
    log.Clear();
    PlayerBehavior::ActivateHoverboard();
    EXPECT_FALSE(player.IsHoverboardActive());
    EXPECT_TRUE(log.Contains("[Player]: there are no hoverboard settings with a board; the player stays on foot"));
}

// Putting the rod away has two stages: the stick comes back at once, while the board waits for the
// fishing pose to fade. The spawner's pause flag is used to see when the second stage is reached.
TEST_F(PlayerLooksTest, PuttingTheRodAwayGivesTheStickBackAndMountsABoardOnlyAfterThePoseFaded) {
    Engine::Testing::AddFixtureTemplate(*world, "Rod", R"({"name": "Rod", "components": [{"type": "FishingRodBehavior"}]})");
    PlayerBehavior& player = StartPlayer();
    player.SetGraphics(Engine::TemplateRef("SkinA"));
    Fishing::FishingRodBehavior* rod = player.StartFishing(Engine::TemplateRef("Rod"));
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->transform().parent(), &player.transform());
    player.SetIsInputActive(false);  // the fishing mode takes the stick
    StepSeconds(0.5);
    Engine::Animator* a = player.playerAnimator.get();
    EXPECT_EQ(a->GetLayerWeight(PlayerBehavior::FISHING_LAYER), 1.0f);
    EXPECT_NEAR(player.storage->transform().localScale().x, 0.0f, 1e-5f) << "the pile is put away";

    // Set to true by the test, so that its later change to false shows the delayed mount has run.
    HoverboardSpawner::IsPaused = true;
    // Kept as a handle because the rod is gone one frame after StopFishing.
    Engine::Handle<Fishing::FishingRodBehavior> held(rod);
    // With true, a board is mounted when the pose has faded. Both outcomes are checked before any
    // frame is stepped: input is back, the ride has not begun.
    player.StopFishing(true);  // a rod without animator is hidden at once
    EXPECT_TRUE(player.IsInputActive());
    EXPECT_FALSE(player.IsHoverboardActive()) << "not before the pose has faded back";
    EXPECT_TRUE(HoverboardSpawner::IsPaused);
    Step();
    EXPECT_EQ(held.get(), nullptr) << "the rod is destroyed";
    // The limit of 0.2 s also bounds the fade; a slower one would fail here.
    ASSERT_TRUE(StepUntil([&] { return player.IsHoverboardActive(); }, 0.2));
    EXPECT_FALSE(HoverboardSpawner::IsPaused);
    // The pile was scaled to 0 while fishing and must be back at its full size of 1.
    StepSeconds(0.5);
    EXPECT_NEAR(player.storage->transform().localScale().x, 1.0f, 1e-5f);

    log.Clear();
    // Any template can be passed in, so one without the rod component must end in a null result
    // and a logged message.
    EXPECT_EQ(player.StartFishing(Engine::TemplateRef("Board")), nullptr);
    EXPECT_TRUE(log.Contains("[Player]: the rod \"Board\" has no FishingRodBehavior; the player cannot fish"));
}

// A walkable quay with a strip of the flight area (area 4) beside it.
class JetpackTest : public PlayerLooksTest {
protected:
    // Both boxes are 1 high and centred at y = -0.5, so their tops lie at 0. The quay spans x from
    // -5 to 5 and the water from 10 to 20, which leaves a gap of 5 m. The mesh is not built here;
    // a test calls BuildNavMesh before it starts the player.
    JetpackTest() {
        surface = Create("Level")->AddComponent<Engine::NavMeshSurface>();
        auto* quay = Create("Quay", &surface->transform());
        quay->transform().SetPosition({0, -0.5f, 0});
        quay->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        auto* water = Create("Water", &surface->transform());
        water->transform().SetPosition({15, -0.5f, 0});
        water->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        water->AddComponent<Engine::NavMeshModifier>()->area = 4;
    }
    // The stream gets no renderer, filter or splash, since the flight test reads nothing but its
    // active flag.
    WaterStreamBehavior* MakeStream(Engine::Transform* parent) {
        auto* go = Create("Stream", parent);
        go->SetActive(false);
        auto* s = go->AddComponent<WaterStreamBehavior>();
        go->SetActive(true);
        return s;
    }
    Engine::NavMeshSurface* surface = nullptr;
};

TEST_F(JetpackTest, StandingNearTheFlightAreaStartsTheJetsAndLeavingItShrinksThenHidesTheJetpack) {
    ASSERT_TRUE(surface->BuildNavMesh());
    PlayerBehavior& player = StartPlayer({0, 0, 0});
    // The streams can be made only now, because StartPlayer creates the jetpack they hang on.
    player.stream1 = MakeStream(&jetpack->transform());
    player.stream2 = MakeStream(&jetpack->transform());
    StepFrames(3);
    EXPECT_FALSE(player.IsFlying());

    // At 9.6 the player is past the quay's edge but still 1.15 m short of the flight area's mesh,
    // so flight starts from being near it and not from standing on it.
    Move(player, {9.6f, 0, 0});  // the flight area's mesh begins at 10.75 m
    Step();
    EXPECT_TRUE(player.IsFlying());
    EXPECT_TRUE(jetpack->activeSelf());
    EXPECT_TRUE(player.stream1->IsActive());
    EXPECT_TRUE(player.stream2->IsActive());
    // The model grows from 0 to 1 within 0.35 s, and the shrinking below is given the same time.
    StepSeconds(0.35);
    EXPECT_NEAR(jetpackModel->transform().localScale().x, 1.0f, 1e-4f);

    // At x = 2 the flight area is 8.75 m away. Flight and jets stop in the next frame, while the
    // jetpack object stays on until its model has shrunk; switching it off earlier would cut the
    // shrinking short.
    Move(player, {2, 0, 0});
    Step();
    EXPECT_FALSE(player.IsFlying());
    EXPECT_FALSE(player.stream1->IsActive());
    EXPECT_TRUE(jetpack->activeSelf()) << "it shrinks first";
    StepSeconds(0.35);
    EXPECT_NEAR(jetpackModel->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_FALSE(jetpack->activeSelf());

    PlayerBehavior::ActivateHoverboard();
    // x = 12 lies inside the flight area, where a player on foot would fly, so the ride is what
    // prevents it.
    Move(player, {12, 0, 0});
    StepFrames(3);
    EXPECT_FALSE(player.IsFlying()) << "a ride freezes the flight state";
}

// A jet on its own: a constant 0.1 m radius, four points a ring, no splash unless asked.
class WaterStreamTest : public Engine::Testing::SceneTest {
protected:
    WaterStreamTest() { RegisterCharactersPlayerComponents(Engine::ComponentRegistry::Instance()); }
    // The object is inactive until its fields are set, so the stream wakes up with its final
    // settings. The renderer and the splash object are kept in members for the tests. The splash
    // starts as a child of the jet.
    WaterStreamBehavior& MakeStream(const Vector3& at, float spawnRate, float speed, bool splash = false) {
        auto* go = Create("Jet");
        go->SetActive(false);
        go->transform().SetPosition(at);
        renderer = go->AddComponent<Engine::MeshRenderer>();
        auto* filter = go->AddComponent<Engine::MeshFilter>();
        auto* s = go->AddComponent<WaterStreamBehavior>();
        s->meshRenderer = renderer;
        s->meshFilter = filter;
        s->pointsCount = 4;
        s->sizeCurve = Engine::AnimationCurve::Constant(0, 1, 0.1f);
        s->spawnRate = spawnRate;
        s->speed = speed;
        s->floorLevel = 0.0f;
        if (splash) {
            splashObject = Create("Splash", &go->transform());
            s->waterParticle = splashObject->AddComponent<Engine::ParticleSystem>();
        }
        go->SetActive(true);
        return *s;
    }
    Engine::MeshRenderer* renderer = nullptr;
    Engine::GameObject* splashObject = nullptr;
};

// At 30 drops a second, a frame of 0.1 s spawns 3. The nozzle moves from x = 0 to 3 in that frame,
// so they start at x = 1, 2 and 3. Their ages are about 0.067, 0.033 and 0 s, which at 10 m/s puts
// them at y = 9.33, 9.67 and 10. Without the ageing, they would leave the nozzle in clumps, one
// per frame.
TEST_F(WaterStreamTest, AFrameSpawnsItsDropsAlongTheNozzlesPathEachAgedByItsSpawnTime) {
    WaterStreamBehavior& jet = MakeStream({0, 10, 0}, 30.0f, 10.0f);
    Step(0.05);
    jet.SetIsActive(true);
    const float start = Engine::Time::time();
    jet.transform().SetPosition({3, 10, 0});
    Step(0.1);
    const auto& drops = jet.Particles();
    ASSERT_EQ(drops.size(), 3u);
    const float now = Engine::Time::time();
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // k counts from the oldest drop, which is last in the list: k = 0 reads index 2.
        const ParticleData& p = drops[2 - k];  // newest first
        const float f = static_cast<float>(k + 1) / 3.0f;
        EXPECT_NEAR(p.startTime, start + f * 0.1f, 1e-4f);
        EXPECT_NEAR(p.position.x, 3.0f * f, 1e-3f);
        EXPECT_NEAR(p.position.y, 10.0f - 10.0f * (now - p.startTime), 1e-3f);
        EXPECT_EQ(p.velocity, Vector3(0, -10, 0));
        // Local positions are relative to where the nozzle is now, at x = 3, and not to where the
        // drop was spawned.
        EXPECT_NEAR(glm::distance(p.localPosition, p.position - jet.transform().position()), 0.0f, 1e-4f);
    }
    // One nozzle ring and one ring a drop, joined by quads, in the jet's own space.
    const auto& mesh = *jet.StreamMesh();
    // Four rings of 4 points make 16 vertices. The 3 gaps between them hold 4 quads of 4 corners,
    // so 48 indices.
    EXPECT_EQ(mesh.vertexCount(), 4 * 4);
    EXPECT_EQ(mesh.GetTopology(0), Engine::MeshTopology::Quads);
    EXPECT_EQ(mesh.GetIndices(0).size(), 4u * 3u * 4u);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(mesh.bounds().extents.y > 0.0f) << "the tube keeps a box to be seen in";
}

TEST_F(WaterStreamTest, ADropReachingTheWaterStopsAtTheSurfaceMovesTheSplashAndGoesOnTheNextFrame) {
    WaterStreamBehavior& jet = MakeStream({2, 0.5f, 0}, 10.0f, 10.0f, true);
    Engine::Transform& splash = splashObject->transform();
    EXPECT_EQ(splash.parent(), nullptr) << "the splash is detached on creation";
    jet.SetIsActive(true);
    EXPECT_TRUE(splashObject->activeSelf());
    // 10 drops a second over 0.1 s gives one drop, spawned at the end of the frame and so still at
    // the nozzle's height of 0.5.
    Step(0.1);
    ASSERT_EQ(jet.Particles().size(), 1u);
    jet.SetIsActive(false);
    EXPECT_FALSE(splashObject->activeSelf());
    splashObject->SetActive(true);  // to watch where it goes

    Step(0.1);  // 0.5 m above the water, 1 m of fall this frame
    ASSERT_EQ(jet.Particles().size(), 1u) << "switched off, the jet in the air keeps falling";
    // The fall would end at y = -0.5 but is clamped to the floor level of 0. The drop is marked
    // and kept for this frame, so the jet is seen touching the water before the drop is removed in
    // the next one.
    EXPECT_NEAR(jet.Particles()[0].position.y, 0.0f, 1e-5f);
    EXPECT_TRUE(jet.Particles()[0].shouldDisappear);
    // The splash takes the drop's x and z and sits 0.3 above the surface.
    EXPECT_NEAR(glm::distance(splash.position(), Vector3(2, 0.3f, 0)), 0.0f, 1e-4f);
    Step(0.1);
    EXPECT_TRUE(jet.Particles().empty());
    EXPECT_FALSE(renderer->enabled()) << "nothing to draw";
}

// The job started in Update works on arrays that LateUpdate would turn into a mesh. Both are
// called by hand here, because a normal step leaves no room to switch the jet off between them.
TEST_F(WaterStreamTest, SwitchingOffBetweenUpdateAndLateUpdateCompletesTheJobAndDropsThatFramesMesh) {
    WaterStreamBehavior& jet = MakeStream({0, 10, 0}, 30.0f, 1.0f);
    jet.SetIsActive(true);
    StepFrames(3, 0.1);
    // The version stands for the mesh as last built; if it is unchanged at the end, LateUpdate
    // built nothing.
    const auto version = jet.StreamMesh()->version();
    jet.Update();
    ASSERT_TRUE(jet.HasPendingJob());
    jet.SetIsActive(false);
    EXPECT_FALSE(jet.HasPendingJob());
    jet.LateUpdate();
    EXPECT_EQ(jet.StreamMesh()->version(), version) << "no mesh is built from the freed arrays";
}

// Three rings of 4 points are worked out by hand: a normal one below the nozzle, and one with no
// distance to its predecessor, whose direction would otherwise come from normalising a zero
// vector.
TEST(IndicesJobTest, EachRingCirclesItsDropAcrossTheTubeAndEachQuadJoinsItToTheRingBefore) {
    std::vector<ParticleData> data(3);
    data[0].size = 0.5f;                      // the nozzle: the tube points down
    data[1].localPosition = {0, -1, 0};
    data[1].size = 0.5f;
    data[2].localPosition = {0, -1, 0};       // no length to the ring before: no direction
    data[2].size = 0.25f;
    const int points = 4;
    std::vector<Vector3> vertices(points * 3);
    // Quads exist between rings, so 3 rings have 2 gaps: 4 corners times 4 points times 2 gaps is
    // 32 indices, fewer than one quad for each of the 12 vertices.
    std::vector<int> indices(4 * points * 2);
    const IndicesJob job{data, vertices, indices, points};
    for (std::size_t i = 0; i < vertices.size(); ++i) job.Execute(i);

    // Covers the first two rings, vertices 0 to 7; i / points picks the drop, so vertex 5 belongs
    // to drop 1. The third ring has no direction and is checked apart.
    for (int i = 0; i < points * 2; ++i) {
        SCOPED_TRACE(i);
        const ParticleData& p = data[static_cast<std::size_t>(i / points)];
        EXPECT_NEAR(glm::distance(vertices[static_cast<std::size_t>(i)], p.localPosition), 0.5f, 1e-5f);
        EXPECT_NEAR(vertices[static_cast<std::size_t>(i)].y, p.localPosition.y, 1e-5f) << "a ring across a falling jet is level";
    }
    // Vertex 8 is the first corner of the third ring: 0.25 above the drop at y = -1, so at y =
    // -0.75.
    EXPECT_EQ(vertices[8], Vector3(0, -1, 0) + 0.25f * Vector3(0, 1, 0)) << "without a direction the corners point up";
    // A quad takes two neighbouring corners of the earlier ring, then the matching two of the
    // later ring in reverse, which keeps its outline from crossing. The last one, 3, 0, 4, 7,
    // wraps round to corner 0 and closes the tube.
    const std::vector<int> firstQuads = {0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7};
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 16), firstQuads);
    // The last 4 of the 32 indices are the wrapping quad between the second and third rings.
    EXPECT_EQ(std::vector<int>(indices.begin() + 28, indices.end()), (std::vector<int>{7, 4, 8, 11}));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
