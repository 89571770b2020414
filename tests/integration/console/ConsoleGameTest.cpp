// The developer console on the real main scene: its keys change the game through the game's own
// operations (upgrades, items, money, experience, interface), and its switches hold adverts back.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "characters/player/PlayerBehavior.h"
#include "characters/player/PlayerGraphics.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Assets.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/publisher/PublisherService.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/save/SaveController.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "integration/console/VantorConsoleController.h"
#include "integration/creatives/CreativesPointerController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "port/zones/PurchaseZoneBehavior.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/offers/HoverboardRVBehavior.h"
#include "progression/offers/HoverboardSettings.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/store/StoreController.h"
#include "progression/store/StoreDatabase.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::KeyCode;
using Kind = VantorConsoleController::UpgradeKind;

// The shipped scene itself, read from the source tree, so a change to its upgrades, zones or
// references can change the results here.
const std::string kMainScene = std::string(KELP_SOURCE_DIR) + "/assets/scenes/Game.json";

// Set-up has two halves. The constructor prepares the world, and StartGame loads the scene.
// Between them a test can still change what the scene will find, such as extra templates or the
// developer flag.
class ConsoleGameTest : public Engine::Testing::SceneTest {
protected:
    // Frames of 0.02 s, so the 30 frames given to handed-out items are 0.6 s of game time.
    static constexpr double kDt = 0.02;

    ConsoleGameTest() {
        // Cleared on entry as well as on exit, so the state an earlier test in the process left
        // behind does not matter.
        ResetStatics();
        // The console's keys work only in developer mode. A test of the player's game has to
        // switch this off again itself.
        Engine::Application::SetDeveloperMode(true);
        // ASSERT_ macros return from their function and cannot be used in a constructor, so a
        // failed preparation is recorded with ADD_FAILURE.
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    ~ConsoleGameTest() override {
        // The world goes first, while the static controllers its components may still refer to are
        // in place. Resetting those before it would change state under living objects.
        world.reset();
        Engine::Application::SetDeveloperMode(false);
        ResetStatics();
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
    }
    // These switches and the adverts' state are static, so they outlive the world and would carry
    // over into the next test.
    static void ResetStatics() {
        VantorConsoleController::enableRV = true;
        VantorConsoleController::isUIActive = true;
        AdsManager::Reset();
        MoneyRVBehavior::Reset();
    }

    // Returns void because the ASSERT_ macros need it. It has to run before console or player is
    // used, as both are null until then.
    void StartGame() {
        ASSERT_TRUE(Load(kMainScene));
        // The level is ready some frames after the scene is read, so the objects are looked up
        // only when it reports itself loaded, with 10 s as the limit.
        ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt));
        console = world->FindObjectOfType<VantorConsoleController>();
        ASSERT_TRUE(console) << "the main scene has the console";
        player = PlayerBehavior::Instance();
        ASSERT_TRUE(player);
    }

    // Presses the keys one after the other (each down for a frame, then up).
    void Press(std::initializer_list<KeyCode> keys) {
        // The script is queued as a whole and then played frame by frame. The scripted input has
        // to live until it is done, which is why the stepping happens inside this function.
        Engine::ScriptedInput in(*world);
        for (KeyCode k : keys) in.KeyPress(k);
        StepUntil([&] { return in.done(); }, 5, kDt);
    }

    // Reads the stage from the registry's upgrade of the same type and not from the scene's
    // reference. A null reference or an unregistered type gives -1, which lets callers compare
    // slots without checking for null.
    int Stage(const std::shared_ptr<BaseUpgrade>& ref) {
        BaseUpgrade* upgrade = ref ? UpgradesController::GetUpgradeByType(ref->upgradeType) : nullptr;
        return upgrade ? upgrade->UpgradeLevel() : -1;
    }

    Engine::Testing::TempFolder temp;
    VantorConsoleController* console = nullptr;
    PlayerBehavior* player = nullptr;
};

TEST_F(ConsoleGameTest, UpgradeKeysWorkOnTheCurrentPierAndControlTurnsHAway) {
    StartGame();
    ASSERT_TRUE(console->boat1Upgrade && console->boat2Upgrade && console->market2Upgrade);
    const int boat1 = Stage(console->boat1Upgrade);
    const int boat2 = Stage(console->boat2Upgrade);

    Press({KeyCode::Q});  // before any F key the current pier is the first
    EXPECT_EQ(Stage(console->boat1Upgrade), boat1 + 1);
    // The key must touch the current pier alone, so the second pier's boat keeps its stage.
    EXPECT_EQ(Stage(console->boat2Upgrade), boat2);

    // Y is pressed to lift the market above the first stage. Without that, an H that wrongly reset
    // it could not be noticed further down.
    Press({KeyCode::F2, KeyCode::Q, KeyCode::Y});
    EXPECT_EQ(console->CurrentPier(), 2);
    EXPECT_EQ(Stage(console->boat2Upgrade), boat2 + 1);
    const int market = Stage(console->market2Upgrade);
    ASSERT_GT(market, 0);

    // Right Control held: H is the hoverboard's key and leaves the market upgrade alone.
    if (!player->hoverboardSettings) player->hoverboardSettings = Engine::Assets::Load<HoverboardSettings>("HoverboardSettings");
    // The board must be absent here, or the mounting checked below would prove nothing.
    ASSERT_FALSE(VantorConsoleController::PlayerHoverboard());
    {
        Engine::ScriptedInput in(*world);
        // H is pressed twice in one script, first with Control held and then alone, so that both
        // meanings of the key are seen in a single run.
        in.KeyDown(KeyCode::RightControl).KeyPress(KeyCode::H).KeyUp(KeyCode::RightControl).KeyPress(KeyCode::H);
        // Stops part-way, with three scripted frames left. Control is still held and the first H
        // has been handled, while the second H has yet to come.
        ASSERT_TRUE(StepUntil([&] { return in.pendingFrames() == 3; }, 5, kDt));
        EXPECT_TRUE(console->IsControlHeld());
        EXPECT_EQ(Stage(console->market2Upgrade), market);
        EXPECT_TRUE(VantorConsoleController::PlayerHoverboard()) << "Control+H mounts the developer hoverboard";
        // Plays the rest of the script: Control is released and H is pressed by itself.
        ASSERT_TRUE(StepUntil([&] { return in.done(); }, 5, kDt));
    }
    EXPECT_TRUE(VantorConsoleController::PlayerHoverboard()) << "H alone leaves the board";
    EXPECT_FALSE(console->IsControlHeld());
    EXPECT_EQ(Stage(console->market2Upgrade), 0);  // released, H resets
    {
        Engine::ScriptedInput in(*world);
        // The left Control key counts just like the right one, and the combination toggles, so the
        // same keys now take the board away.
        in.KeyDown(KeyCode::LeftControl).KeyPress(KeyCode::H).KeyUp(KeyCode::LeftControl);
        ASSERT_TRUE(StepUntil([&] { return in.done(); }, 5, kDt));
    }
    EXPECT_FALSE(VantorConsoleController::PlayerHoverboard()) << "Control+H again dismounts";

    Press({KeyCode::A});
    // The second pier is still selected from F2, so A resets its boat and the first pier's raise
    // survives.
    EXPECT_EQ(Stage(console->boat2Upgrade), 0);
    EXPECT_EQ(Stage(console->boat1Upgrade), boat1 + 1);

    // Outside the three piers the keys do nothing.
    console->SetCurrentPier(4);
    const int count = PlayerBehavior::Storage()->Count();
    // One key of each sort, a raise, a reset and an item, tried on a pier number that has no
    // upgrades or items.
    Press({KeyCode::Q, KeyCode::A, KeyCode::Z});
    EXPECT_EQ(Stage(console->boat1Upgrade), boat1 + 1);
    EXPECT_EQ(PlayerBehavior::Storage()->Count(), count);
}

TEST_F(ConsoleGameTest, ItemsMoneyLevelsAndTheInterfaceSwitch) {
    StartGame();
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    ASSERT_TRUE(carried);
    Press({KeyCode::F3, KeyCode::C});
    // The items are not all counted on the frame of the key press, so the storage gets 30 frames
    // to receive them.
    StepFrames(30, kDt);
    // The storage limits the gift: with room for 3, a gift of five would count as 3.
    const int expected = std::min(VantorConsoleController::ITEMS_PER_CHEAT, carried->Capacity());
    EXPECT_EQ(carried->Count(), expected);
    // Withdrawing by kind shows which sushi was given, something the count cannot tell. It also
    // takes one item out, and Space then clears the others.
    EXPECT_TRUE(carried->Withdraw(ResourceType::Sushi_3)) << "the third pier's sushi";
    Press({KeyCode::Space});
    EXPECT_EQ(carried->Count(), 0);

    const int money = CurrenciesController::Get(Currency::Type::Money);
    Press({KeyCode::M});
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money + 1000);

    // The 0 key stands for level 10. Pressing 1 afterwards shows that the digits set the level and
    // can lower it.
    Press({KeyCode::Alpha0});
    EXPECT_EQ(ExperienceController::CurrentLevel(), 10);
    Press({KeyCode::Alpha1});
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);

    Engine::CanvasGroup* ui = console->MainInterfaceGroup();
    ASSERT_TRUE(ui) << "the console put an alpha group on the main interface";
    Press({KeyCode::I});
    EXPECT_FALSE(VantorConsoleController::isUIActive);
    // The interface is hidden through the alpha of its group, and the static flag has to follow it
    // both ways.
    EXPECT_EQ(ui->alpha(), 0.0f);
    Press({KeyCode::I});
    EXPECT_TRUE(VantorConsoleController::isUIActive);
    EXPECT_EQ(ui->alpha(), 1.0f);
    ASSERT_TRUE(console->JoystickGroup());
    console->HideJoystickUI();
    EXPECT_EQ(console->JoystickGroup()->alpha(), 0.0f);
}

// In a player's game (no --developer) the same keys change nothing.
// Three skin models of the test's own (the game has fewer) show the console's cycle.
TEST_F(ConsoleGameTest, NPutsTheNextSkinOnThePlayerAndStartsOverAfterTheLast) {
    // The templates are added before the scene loads. Each holds just a PlayerGraphics component,
    // which is what the player has to find on a worn model.
    for (const char* name : {"Test Skin A", "Test Skin B", "Test Skin C"})
        Engine::Testing::AddFixtureTemplate(*world, name, std::string(R"({"name": ")") + name + R"(", "components": [{"type": "PlayerGraphics"}]})");
    StartGame();
    console->playerSkins = {Engine::TemplateRef("Test Skin A"), Engine::TemplateRef("Test Skin B"), Engine::TemplateRef("Test Skin C")};
    std::vector<std::string> worn;
    // Four presses on three skins go once round and one further. The index starts at 0 and moves
    // before the skin is put on, so the first worn is B.
    for (int i = 0; i < 4; ++i) {
        Press({KeyCode::N});
        ASSERT_TRUE(player->Graphics()) << i;
        worn.push_back(player->PlayerPrefabGraphics().name());
    }
    EXPECT_EQ(worn, (std::vector<std::string>{"Test Skin B", "Test Skin C", "Test Skin A", "Test Skin B"})) << "1, 2, 0, 1";
    EXPECT_EQ(console->CurrentPlayerSkin(), 1);

    // An empty list has no next index to take, so the key must notice this first and log it.
    console->playerSkins.clear();
    Press({KeyCode::N});
    EXPECT_TRUE(log.Contains("[Console]: There are no player skins to switch to"));
}

// Damping and aim offset act on the main virtual camera: set, the view eases after the player
// instead of standing rigidly behind it, and looks past it by the offset.
TEST_F(ConsoleGameTest, CameraDampingAndAimOffsetWorkOnTheMainVirtualCamera) {
    StartGame();
    ASSERT_TRUE(CameraController::HasCamera(CameraType::Main));
    Engine::VirtualCamera* camera = CameraController::GetCamera(CameraType::Main).virtualCamera.get();
    ASSERT_TRUE(camera);
    // Both values are set through the console and read back from the camera as well as from the
    // console, so a setter that merely stored its value would fail.
    console->SetCameraDamping({1, 1, 1});
    console->SetAimOffset({0, 2, 0});
    EXPECT_EQ(console->CameraDamping(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(camera->followDamping(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(camera->aimOffset(), Engine::Vector3(0, 2, 0));
    EXPECT_EQ(console->AimOffset(), Engine::Vector3(0, 2, 0));

    // Settled behind the player, with no tutorial focus showing another camera.
    ASSERT_TRUE(StepUntil([] { return !TutorialCamera::IsActive(); }, 30, kDt));
    // The camera needs time to come to rest. Any easing left over would be added to the movement
    // measured from here on.
    StepSeconds(5, kDt);
    ASSERT_FALSE(TutorialCamera::IsActive());
    const Engine::Vector3 before = camera->transform().position();
    const Engine::Vector3 moved = PlayerBehavior::Position() + Engine::Vector3(6, 0, 0);
    // The player is moved 6 m in one go. A rigid camera would follow by the whole 6 m in the next
    // frame and break the limit of 1 m below.
    PlayerBehavior::SetPosition(moved);
    StepFrames(1, kDt);
    const float first = camera->transform().position().x - before.x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f) << "one frame covers a small share of the 6 m";
    StepSeconds(1, kDt);
    // After about a second 1% of the way is left, 0.06 m of 6 m, which the 0.1 m tolerance covers.
    EXPECT_NEAR(camera->transform().position().x - before.x, 6.0f, 0.1f) << "all but 1% after the damping's second";

    // The camera looks at a point 2 m above the player.
    const Engine::Vector3 aim = PlayerBehavior::Position() + Engine::Vector3(0, 2, 0) - camera->transform().position();
    const Engine::Vector3 forward = camera->transform().forward();
    // Two unit vectors have a dot product of 1 when they point the same way. The tolerance of
    // 0.001 allows an angle of about 2.5 degrees.
    EXPECT_NEAR(glm::dot(glm::normalize(aim), forward), 1.0f, 1e-3f);
}

TEST_F(ConsoleGameTest, WithoutTheDeveloperFlagItsKeysDoNothing) {
    // Has to undo the constructor's setting before the scene starts, so that the console spends
    // its whole start in a player's game.
    Engine::Application::SetDeveloperMode(false);
    StartGame();
    // Every value a key could change is read first and compared afterwards, so the test does not
    // depend on where the scene starts.
    const int boat = Stage(console->boat1Upgrade);
    const int workers = Stage(console->worker1Upgrade);
    const int money = CurrenciesController::Get(Currency::Type::Money);
    const int level = ExperienceController::CurrentLevel();
    const int carried = PlayerBehavior::Storage()->Count();
    // A mix of every sort of key: raises, money, items, the interface switch, level digits, a
    // reset and the clearing of items.
    Press({KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::M, KeyCode::Z, KeyCode::I, KeyCode::Alpha5, KeyCode::Alpha0,
           KeyCode::Alpha4, KeyCode::Alpha2, KeyCode::A, KeyCode::Space});
    StepFrames(30, kDt);
    EXPECT_EQ(Stage(console->boat1Upgrade), boat);
    // W has no matching reset key in the list, so a raise that got through would still be visible
    // here.
    EXPECT_EQ(Stage(console->worker1Upgrade), workers);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money);
    EXPECT_EQ(ExperienceController::CurrentLevel(), level);
    EXPECT_EQ(PlayerBehavior::Storage()->Count(), carried);
    EXPECT_TRUE(VantorConsoleController::isUIActive);
    EXPECT_TRUE(VantorConsoleController::enableRV);
    EXPECT_EQ(console->CurrentPier(), 1);

    // The same run switched to a developer's: M now pays.
    Engine::Application::SetDeveloperMode(true);
    // The same console, loaded without the flag, now obeys. The flag is therefore consulted when a
    // key is used and not just once at the start.
    Press({KeyCode::M});
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money + 1000);
}

TEST_F(ConsoleGameTest, ItsSwitchesHoldAdvertsBackAndABannerShowsAtOnceWhenAllowed) {
    StartGame();
    // Switched off before the manager starts, so that the first banner to load already finds the
    // switch off.
    console->SetBannerEnabled(false);
    console->SetInterstitialEnabled(false);
    // The init module is filled in by hand with one provider for all three kinds of advert, and
    // the manager is set up from it directly.
    AdsManagerInitModule module;
    module.settings = std::make_shared<AdsData>();
    module.settings->bannerType = module.settings->interstitialType = module.settings->rewardedVideoType =
        AdvertisingModules::Vantor;
    // One-second delays make several interstitials fall due within the few seconds that are
    // stepped below.
    module.settings->insterstitialFirstDelay = 1;
    module.settings->interstitialShowingDelay = 1;
    AdsManager::Init(module, false);
    Engine::PublisherService& service = Engine::PublisherService::Of(*world);
    ASSERT_TRUE(StepUntil([] { return AdsManager::IsModuleInititalized(AdvertisingModules::Vantor); }, 5, kDt));
    StepFrames(3, kDt);
    // The switch holds back the display and not the loading. The banner has been asked for and is
    // waiting.
    EXPECT_FALSE(service.CallsNamed("LoadBanner").empty());
    EXPECT_FALSE(service.bannerShown()) << "a loaded banner waits for the console's switch";
    console->SetBannerEnabled(true);
    // No frame is stepped between the switch and this check: the banner that was held shows within
    // the call.
    EXPECT_TRUE(service.bannerShown());
    console->SetBannerEnabled(false);
    EXPECT_FALSE(service.bannerShown());

    // Interstitials fall due every second here (over the A/B test's delays, and the first dock's
    // tutorial holds them no longer); with the switch off none is shown.
    AdsManager::OverrideInterstitialFirstDelayTime(1);
    AdsManager::OverrideInterstitialDelayTime(1);
    // Lifts the tutorial's pause and, with zero grace, leaves the one-second timer as it is.
    AdsManager::UnpauseInterstitial(0);
    StepSeconds(3, kDt);
    // Three seconds with a one-second delay would have brought displays, so an empty list means
    // the switch refused them.
    EXPECT_TRUE(service.CallsNamed("ShowInterstitial").empty());
    console->SetInterstitialEnabled(true);
    // Refused expiries keep moving the timer on, so the next display comes at a later expiry and
    // not at the moment of the switch. Three seconds leave room for it.
    StepSeconds(3, kDt);
    EXPECT_FALSE(service.CallsNamed("ShowInterstitial").empty());
}

TEST_F(ConsoleGameTest, ItShowsAndHidesTheScenesCreativesPointer) {
    StartGame();
    auto* pointer = world->FindObjectOfType<CreativesPointerController>(true);
    ASSERT_TRUE(pointer) << "the main scene holds the capture tools";
    // The container and the animator are references stored in the scene. They are checked first
    // because the lines below use them directly.
    ASSERT_TRUE(pointer->pointerContainerObject);
    ASSERT_TRUE(pointer->pointerAnimator);
    EXPECT_FALSE(pointer->IsPointerEnabled());
    EXPECT_FALSE(pointer->pointerContainerObject->activeSelf()) << "hidden until switched on";
    console->ShowPointer();
    EXPECT_TRUE(pointer->IsPointerEnabled());
    EXPECT_TRUE(pointer->pointerContainerObject->activeSelf());
    EXPECT_TRUE(pointer->pointerAnimator->controller()) << "the press animation's controller loads once shown";
    // Half a second lets the showing play out before the pointer is hidden again.
    StepSeconds(0.5, kDt);
    console->HidePointer();
    EXPECT_FALSE(pointer->IsPointerEnabled());
    // The enabled flag drops at once, but the container is checked only after another half second,
    // which leaves time for the hiding to finish.
    StepSeconds(0.5, kDt);
    EXPECT_FALSE(pointer->pointerContainerObject->activeSelf());
}

TEST_F(ConsoleGameTest, AMoneyCanComesToTheClosestUpgradeZone) {
    StartGame();
    console->SpawnMoneyCanRV();
    MoneyRVBehavior* can = MoneyRVBehavior::ActiveMoneyRVBehaviour();
    ASSERT_TRUE(can) << "the console placed a can";
    // Active in the hierarchy is more than switched on: the can's parents must be active too for
    // the player to see it.
    EXPECT_TRUE(can->gameObject().activeInHierarchy());
    // Called while the first can is still out, so the console has to cope with one that is already
    // active and still end up with a valid can.
    console->SpawnMoneyCanRV();  // the next one replaces it
    EXPECT_TRUE(MoneyRVBehavior::ActiveMoneyRVBehaviour());
}

// Every upgrade key pair of every pier, through F1-F3: the up key raises the referenced
// upgrade one stage, the reset key takes it back to the first. A kind the pier does not have
// (no reference) changes nothing.
TEST_F(ConsoleGameTest, EveryUpgradeKeyRaisesAndResetsItsPiersUpgrade) {
    StartGame();
    struct Row {
        KeyCode up, reset;
        // Members of the console, one for each pier, with index 0 for the first pier. Going
        // through member pointers reads the console's current references at each use.
        std::shared_ptr<BaseUpgrade> VantorConsoleController::*refs[3];
    };
    using C = VantorConsoleController;
    const Row rows[] = {
        {KeyCode::Q, KeyCode::A, {&C::boat1Upgrade, &C::boat2Upgrade, &C::boat3Upgrade}},
        {KeyCode::W, KeyCode::S, {&C::worker1Upgrade, &C::worker2Upgrade, &C::worker3Upgrade}},
        {KeyCode::E, KeyCode::D, {&C::container1Upgrade, &C::container2Upgrade, &C::container3Upgrade}},
        {KeyCode::R, KeyCode::F, {&C::converter1Upgrade, &C::converter2Upgrade, &C::converter3Upgrade}},
        {KeyCode::T, KeyCode::G, {&C::waiter1Upgrade, &C::waiter2Upgrade, &C::waiter3Upgrade}},
        {KeyCode::Y, KeyCode::H, {&C::market1Upgrade, &C::market2Upgrade, &C::market3Upgrade}},
        {KeyCode::U, KeyCode::J, {&C::sushi1Upgrade, &C::sushi2Upgrade, &C::sushi3Upgrade}},
    };
    const KeyCode pierKeys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3};
    // Counts the slots that were really tested. Slots without a reference are skipped, so without
    // this total a scene that lost its references would still pass.
    int referenced = 0;
    for (int pier = 0; pier < 3; ++pier) {
        Press({pierKeys[pier]});
        ASSERT_EQ(console->CurrentPier(), pier + 1);
        for (const Row& row : rows) {
            // The subscript binds before the member access, so this picks the pier's entry first
            // and then reads that field from the console.
            const std::shared_ptr<BaseUpgrade>& ref = console->*row.refs[pier];
            SCOPED_TRACE(testing::Message() << "pier " << pier + 1 << ", key " << static_cast<int>(row.up) << (ref ? "" : ", no reference"));
            // The stages of all 7 x 3 = 21 slots before the keys are pressed, stored row by row
            // and pier by pier. The comparison below must walk in this same order for its index to
            // match.
            std::vector<int> others;
            for (const Row& r : rows)
                for (int p = 0; p < 3; ++p) others.push_back(Stage(console->*r.refs[p]));
            const int before = Stage(ref);
            // Pressed even where the pier lacks this kind, so the console's handling of an empty
            // reference is run as well.
            Press({row.up});
            if (!ref) continue;
            ++referenced;
            BaseUpgrade* upgrade = UpgradesController::GetUpgradeByType(ref->upgradeType);
            ASSERT_TRUE(upgrade) << "the registry holds the referenced upgrade";
            // The last stage is the limit. With 5 stages an upgrade at 2 goes to 3, and one
            // already at 4 stays at 4.
            EXPECT_EQ(Stage(ref), std::min(before + 1, upgrade->UpgradesCount() - 1));
            Press({row.reset});
            EXPECT_EQ(Stage(ref), 0);
            // Only this pier's upgrade of this kind moved.
            std::size_t i = 0;
            // Slots are compared by the object they point to and not by position, so another slot
            // holding the same upgrade would be left out as well.
            for (const Row& r : rows)
                for (int p = 0; p < 3; ++p, ++i)
                    if ((console->*r.refs[p]).get() != ref.get()) EXPECT_EQ(Stage(console->*r.refs[p]), others[i]);
        }
    }
    // 13 of the 21 slots are filled. Adding or removing an upgrade reference in the scene means
    // changing this number.
    EXPECT_EQ(referenced, 13) << "the scene references every upgrade its piers have";
}

// Z, X and C give five of the current pier's fish, cans or sushi; the digits set the level.
TEST_F(ConsoleGameTest, ItemKeysGiveThePiersKindAndTheDigitsSetTheLevel) {
    StartGame();
    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    ASSERT_TRUE(carried);
    const KeyCode pierKeys[] = {KeyCode::F1, KeyCode::F2, KeyCode::F3};
    const struct {
        KeyCode key;
        // The kind for the first pier. The other piers are reached by adding 1 or 2, so the three
        // values of a family must stay consecutive in the enum, in pier order.
        ResourceType first;
    } families[] = {{KeyCode::Z, ResourceType::Fish_1}, {KeyCode::X, ResourceType::Fish_1_Dead}, {KeyCode::C, ResourceType::Sushi_1}};
    for (int pier = 0; pier < 3; ++pier)
        for (const auto& family : families) {
            // For the third pier and X this is Fish_1_Dead plus 2.
            const auto kind = static_cast<ResourceType>(static_cast<int>(family.first) + pier);
            SCOPED_TRACE(testing::Message() << "pier " << pier + 1 << ", kind " << static_cast<int>(kind));
            Press({pierKeys[pier], family.key});
            StepFrames(30, kDt);
            const int expected = std::min(VantorConsoleController::ITEMS_PER_CHEAT, carried->Capacity());
            // Stops the test on a wrong count, since the withdrawals and the next kinds build on
            // it.
            ASSERT_EQ(carried->Count(), expected);
            // Taking out as many of this kind as were counted shows that each item was of the
            // right kind and none came from another pier.
            for (int i = 0; i < expected; ++i) EXPECT_TRUE(carried->Withdraw(kind)) << "item " << i;
            // Clears whatever a failed withdrawal may have left, so the next kind starts with an
            // empty storage.
            Press({KeyCode::Space});
            ASSERT_EQ(carried->Count(), 0);
        }

    const KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,
                              KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9, KeyCode::Alpha0};
    // Goes down from level 10 to 1, so each press after the first has to lower the level. Index 9
    // is the 0 key, and (9 + 1) % 10 names it so in the message.
    for (int level = 9; level >= 0; --level) {
        Press({digits[level]});
        EXPECT_EQ(ExperienceController::CurrentLevel(), level + 1) << "digit " << (level + 1) % 10;
    }
}

// The tools' operations on the real scene: money, level, the player's size, speed and pile,
// the store, the interface, colours, the camera, the offers' switches and the interface turned
// to the camera.
TEST_F(ConsoleGameTest, TheToolsOperationsDoWhatTheyName) {
    StartGame();
    console->Add100000Money();
    // A lower bound, because the starting money is not known here. After the reset the amount is 0
    // and the next addition can be checked exactly.
    EXPECT_GE(CurrenciesController::Get(Currency::Type::Money), 100000);
    console->ResetMoney();
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
    console->Add1000Money();
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 1000);

    const int level = ExperienceController::CurrentLevel();
    console->LevelUp();
    EXPECT_EQ(ExperienceController::CurrentLevel(), level + 1);

    // Size and speed are fields that take effect when their Set method is called, so the value has
    // to be written first.
    console->playerSize = 2;
    console->SetPlayerSize();
    ASSERT_TRUE(player->Graphics()) << "the player wears the skin's model";
    EXPECT_EQ(player->Graphics()->transform().localScale(), Engine::Vector3(2)) << "the worn model is scaled";
    console->playerSpeed = 9;
    console->SetPlayerSpeed();
    EXPECT_EQ(player->DefaultSpeed(), 9.0f);
    // The boost multiplies the new default, so the top speed must follow the change and not keep a
    // value worked out earlier.
    EXPECT_FLOAT_EQ(player->MaxSpeed(), 9.0f * player->SpeedBoostValue());

    SimpleEntityStorageBehavior* carried = PlayerBehavior::Storage();
    // Read before the big pile is switched on, as it is the value the default pile has to bring
    // back.
    const int normal = carried->Capacity();
    console->EnableBigPile();
    // 2 x 2 columns of 5 make 20, which also leaves room for all five fish given next.
    EXPECT_EQ(carried->Capacity(), 20) << "two by two columns, five high";
    console->Add5Fishes2();
    StepFrames(30, kDt);
    EXPECT_EQ(carried->Count(), 5);
    console->ResetItems();
    EXPECT_EQ(carried->Count(), 0);
    console->EnableDefaultPile();
    EXPECT_EQ(carried->Capacity(), normal);

    ASSERT_TRUE(StoreController::Database());
    // Locked first, so that the unlocking afterwards has something to change whatever the scene
    // started with.
    console->LockStoreProducts();
    for (const auto& product : StoreController::Database()->products) EXPECT_FALSE(StoreController::IsProductUnlocked(*product));
    console->UnlockStoreProducts();
    for (const auto& product : StoreController::Database()->products) EXPECT_TRUE(StoreController::IsProductUnlocked(*product));

    console->HideUI();
    EXPECT_EQ(console->MainInterfaceGroup()->alpha(), 0.0f);
    console->ShowUI();
    EXPECT_EQ(console->MainInterfaceGroup()->alpha(), 1.0f);
    // Hidden again before it is shown, so that the full alpha can only come from ShowJoystickUI.
    console->HideJoystickUI();
    console->ShowJoystickUI();
    EXPECT_EQ(console->JoystickGroup()->alpha(), 1.0f);

    // The colours are the drawn colours of the player's shirt, the sea and the quay.
    const Engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    // Three different colours, so a setter that painted another one's material would be caught by
    // the checks that follow.
    console->SetPlayerColor(red);
    console->SetWaterColor(green);
    console->SetDockColor(blue);
    EXPECT_EQ(console->playerMaterial->color(), red);
    EXPECT_EQ(console->waterMaterial->color(), green);
    EXPECT_EQ(console->dockMaterial->color(), blue);
    EXPECT_EQ(console->PlayerColor(), red);
    console->SetWaterHorizontColor(red);
    EXPECT_EQ(console->WaterHorizontColor(), red);
    console->SetPlayerShadowColor(green);
    EXPECT_EQ(console->PlayerShadowColor(), green);

    Engine::VirtualCamera* camera = CameraController::GetCamera(CameraType::Main).virtualCamera.get();
    ASSERT_TRUE(camera);
    console->SetCameraFOV(35);
    EXPECT_EQ(camera->lens().fieldOfView, 35.0f);
    EXPECT_EQ(console->CameraFOV(), 35.0f);
    console->SetFollowOffset({0, 20, -10});
    EXPECT_EQ(camera->followOffset(), Engine::Vector3(0, 20, -10));

    console->SetForceRVReward(true);
    // ForceReward is a static flag of the manager, so it is checked there and switched off again
    // straight after.
    EXPECT_TRUE(AdsManager::ForceReward);
    console->SetForceRVReward(false);
    console->SetRVObjectsEnabled(false);
    EXPECT_FALSE(LevelController::RVObjectsEnabled());
    console->SetRVObjectsEnabled(true);
    VantorConsoleController::SetEnableRV(false);
    EXPECT_FALSE(VantorConsoleController::enableRV);
    VantorConsoleController::SetEnableRV(true);

    console->SwapMarketStyle();
    EXPECT_TRUE(log.Contains("This behavior is not possible anymore"));

    // A hoverboard offer comes from the level's spawner, shown at once.
    HoverboardSpawner* spawner = HoverboardSpawner::Instance();
    ASSERT_TRUE(spawner && spawner->Offer()) << "the level has its hoverboard spawner and offer";
    // The offer must be hidden beforehand, or its being visible after the call would say nothing
    // about the console.
    ASSERT_FALSE(spawner->Offer()->gameObject().activeSelf());
    console->SpawnHoverboardRV();
    EXPECT_TRUE(spawner->Offer()->gameObject().activeInHierarchy());

    console->RotateUIToCamera();
    // The angle is worked out again from the same two positions. No frame runs in between, so
    // neither the player nor the camera has moved since the console used them.
    const float angle = VantorConsoleController::GetAngleDeg(PlayerBehavior::Position(), camera->transform().position());
    EXPECT_TRUE(log.Contains("ANGLE: "));
    auto zones = world->FindObjectsOfType<PurchaseZoneBehavior>(true);
    ASSERT_FALSE(zones.empty());
    const Engine::Vector3 yawed = zones.front()->transform().rotation() * Engine::Vector3(0, 0, 1);
    // The interface is turned a quarter circle beyond the angle: at 45 degrees a zone would face
    // 135.
    const Engine::Vector3 expected = Engine::Math::Euler(0.0f, angle + 90.0f, 0.0f) * Engine::Vector3(0, 0, 1);
    // Compares the directions the zone faces instead of the rotations themselves, as one rotation
    // can be written as two opposite quaternions.
    EXPECT_NEAR(glm::dot(yawed, expected), 1.0f, 1e-4f) << "a purchase zone faces across the camera's view";
}

// The angle functions are static and take plain positions, so no world or scene is needed.
TEST(ConsoleAngleTest, TheHorizontalAngleFromBToA) {
    struct Case {
        Engine::Vector3 a, b;
        float degrees;
    };
    // Angles are measured from +Z towards +X. Height is ignored, as the case with a at (1, 5, 1)
    // gives 45 degrees. The last case has b away from the origin: (-2, 0, 3) less (-1, 0, 3) is
    // (-1, 0, 0), which is -90.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0}, 0.0f},   {{1, 5, 1}, {0, 0, 0}, 45.0f},   {{1, 0, 0}, {0, 0, 0}, 90.0f},
        {{0, 0, -1}, {0, 0, 0}, 180.0f}, {{-2, 0, 3}, {-1, 0, 3}, -90.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(VantorConsoleController::GetAngleDeg(c.a, c.b), c.degrees, 1e-4f);
        EXPECT_NEAR(VantorConsoleController::GetAngleRad(c.a, c.b), c.degrees * 3.14159265f / 180.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
