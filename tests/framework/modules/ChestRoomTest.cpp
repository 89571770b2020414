// The chest room played from data: the shipped template module puts the room under the
// initialiser, and its buttons are pressed as a player presses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/modules/ChestRoomController.h"
#include "framework/modules/ChestUIBehaviour.h"
#include "framework/modules/FrameworkModulesComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using Engine::PlayerPrefs;

namespace {

// Each test starts the whole framework from data and then works on the one room that the module
// created. Tests about the interface go through Press(), which needs the layout, the raycast and
// some frames; tests about the rules call OnChestClick() directly and see the result at once.
class ChestRoomTest : public Orvane::Testing::InitTest {
protected:
    ChestRoomTest() {
        // The room is built from data that names its component types, so these must be registered
        // before StartUp() loads the scene.
        Engine::RegisterRenderComponents(Engine::ComponentRegistry::Instance());
        RegisterFrameworkModulesComponents(Engine::ComponentRegistry::Instance());
        Engine::Screen::SetResolution(1080, 1920);
    }

    // A start-up through the shipped chest-room module.
    void StartUp() {
        // A failed ASSERT leaves only this helper, not the test. That is why the callers wrap it
        // in ASSERT_NO_FATAL_FAILURE; without the wrapper they would go on with a null room.
        Engine::Testing::AddFixtureDataAsset(*world, "Chest Modules",
                                             R"({"type": "ProjectInitSettings", "fields": {"initModules": ["ChestRoomInitModule"]}})");
        LoadFirstScene("Chest Modules", false);
        // A plain pointer into the current world. After Restart() it must not be used until
        // StartUp() has run again and fetched the new room.
        room = ChestRoomController::Instance();
        ASSERT_TRUE(room) << "the module put no chest room in the scene";
        ASSERT_EQ(room->chests.size(), 9u);
    }

    ChestUIBehaviour& Chest(int i) { return *room->chests[static_cast<std::size_t>(i)].get(); }

    // Where an element of the overlay canvas is on the screen.
    static Engine::Vector2 ScreenCentre(const Engine::Component& element) {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. On an overlay
        // canvas, world units are screen pixels, and the result can be passed to the scripted
        // finger as it is.
        const auto corners = Engine::RectTransform::Of(element.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // A finger pressed and lifted on the element.
    void Press(const Engine::Component& element) {
        Engine::ScriptedInput in(*world);
        in.PressAt(ScreenCentre(element)).Release();
        StepFrames(3);
    }
    // An empty handle counts as hidden, and so does an object whose parent is inactive. An
    // expectation that something is not shown therefore does not prove that the object exists.
    bool Shows(const Engine::Handle<Engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
    // Returns the bare pointer so that sprites are compared by identity. The key image itself must
    // be set.
    const Engine::Sprite* KeySprite(const Engine::Handle<Engine::Image>& key) const { return key->sprite().get(); }

    // The preferences file lives in this folder. Every test has its own, so a launch flag stored
    // by one test does not end the first-launch guarantee in the next.
    Engine::Testing::TempFolder data;
    ChestRoomController* room = nullptr;
    // Has no texture; the tests only check that this same sprite reaches the chest's reward image.
    std::shared_ptr<Engine::Sprite> prize = Engine::Sprite::Create("Prize", nullptr);
};

TEST_F(ChestRoomTest, TheShippedModulePutsAClosedRoomUnderTheInitialiser) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    EXPECT_EQ(room->transform().parent(), &Find("Initialiser")->transform());
    EXPECT_FALSE(ChestRoomController::IsOpened());
    EXPECT_FALSE(ChestRoomController::WasLaunched()) << "a first launch keeps the main prize for its last key";
    EXPECT_TRUE(room->keySprite && room->usedKeySprite);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ChestRoomTest, AFirstOpeningPaysCoinsThenTheMainPrizeWithItsLastKeyAndOffersExtraKeysOnce) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    ChestRoomController::OpenChestRoom(100, prize);
    ASSERT_TRUE(ChestRoomController::IsOpened());
    EXPECT_EQ(room->coinsText->text(), "100");
    EXPECT_EQ(ChestRoomController::KeysLeft(), 3);
    // Keys are spent from right to left, so the right one is active first.
    EXPECT_EQ(room->ActiveKey(), room->rightKey.get());
    StepFrames(2);

    // A reference to the room's own list, not a copy: an amount must still be found there after it
    // has been won.
    const std::vector<int>& prizes = room->coinsRewardsList;
    int coins = 100;
    // The first two keys of a first launch pay coins. The expected balance is added up from the
    // amounts shown on the chests, starting with the 100 given at the opening.
    for (int i = 0; i < 2; ++i) {
        Press(Chest(i));
        ASSERT_TRUE(Shows(Chest(i).coinsRewardPanel)) << "chest " << i << " holds coins";
        const int won = std::stoi(Chest(i).coinsRewardText->text());
        EXPECT_NE(std::find(prizes.begin(), prizes.end(), won), prizes.end()) << won;
        coins += won;
        EXPECT_FALSE(Shows(Chest(i).chestImageObject));
        EXPECT_FALSE(ChestRoomController::IsTopPrizeOwned());
    }
    EXPECT_EQ(ChestRoomController::CoinsAmount(), coins);
    EXPECT_EQ(room->coinsText->text(), std::to_string(coins));
    EXPECT_EQ(ChestRoomController::KeysLeft(), 1);
    EXPECT_EQ(KeySprite(room->rightKey), room->usedKeySprite.get());
    EXPECT_EQ(KeySprite(room->middleKey), room->usedKeySprite.get());
    EXPECT_EQ(KeySprite(room->leftKey), room->keySprite.get());

    // Any closed chest would do: on a first launch the last key decides about the main prize, not
    // the place of the chest.
    Press(Chest(4));
    EXPECT_TRUE(ChestRoomController::IsTopPrizeOwned());
    ASSERT_TRUE(Shows(Chest(4).itemRewardPanel));
    EXPECT_EQ(Chest(4).itemRewardImage->sprite(), prize);
    EXPECT_EQ(ChestRoomController::CoinsAmount(), coins) << "the main prize pays no coins";
    EXPECT_TRUE(log.Contains("[UI Module] Chest opened. Please add reward to current balance or unlock new item."));
    EXPECT_EQ(PlayerPrefs::GetInt(ChestRoomController::PREFS_LAUNCHED), 1);

    // Out of keys: the extra keys are offered at once, the way out two seconds later.
    EXPECT_TRUE(room->extraKeysButton->gameObject().activeInHierarchy());
    // The waits of 1.9 and 0.2 seconds bracket the two-second delay: still hidden just before it,
    // shown just after.
    StepSeconds(1.9);
    EXPECT_FALSE(Shows(room->closeButtonObject));
    StepSeconds(0.2);
    EXPECT_TRUE(Shows(room->closeButtonObject));

    // The press adds one key and makes the button unusable, so the offer cannot be taken twice in
    // one opening.
    Press(*room->extraKeysButton);
    EXPECT_TRUE(log.Contains("[UI Module] Get extra keys button pressed. Please implement rewarded video here."));
    EXPECT_EQ(ChestRoomController::KeysLeft(), 1);
    EXPECT_FALSE(room->extraKeysButton->interactable());
    Press(Chest(8));
    EXPECT_TRUE(Shows(Chest(8).coinsRewardPanel)) << "the main prize comes once an opening";
    EXPECT_EQ(ChestRoomController::KeysLeft(), 0);
    // After the extra keys the room closes by itself.
    StepSeconds(2.4);
    EXPECT_TRUE(ChestRoomController::IsOpened());
    StepSeconds(0.2);
    EXPECT_FALSE(ChestRoomController::IsOpened());
}

TEST_F(ChestRoomTest, AnOpenedChestAndARoomWithoutKeysTakeNoKeyAndPayNothing) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    // Opened with no coins, so the balance is exactly what the chests have paid.
    ChestRoomController::OpenChestRoom(0, prize);
    StepFrames(2);
    Press(Chest(0));
    const int coins = ChestRoomController::CoinsAmount();
    Press(Chest(0));
    EXPECT_EQ(ChestRoomController::KeysLeft(), 2) << "a second press on an opened chest";
    EXPECT_EQ(ChestRoomController::CoinsAmount(), coins);
    Press(Chest(1));
    Press(Chest(2));
    ASSERT_EQ(ChestRoomController::KeysLeft(), 0);
    const int after = ChestRoomController::CoinsAmount();
    // Chest 3 was never opened, so only the lack of keys can stop it. Chest 0 above was the
    // opposite case: keys left, but already open.
    Press(Chest(3));
    EXPECT_TRUE(Shows(Chest(3).chestImageObject)) << "no key, no opening";
    EXPECT_EQ(ChestRoomController::CoinsAmount(), after);
    // The room stays while the player may still take the extra keys.
    ChestRoomController::AddExtraKeys(2);
    ChestRoomController::CloseChestRoom();
    EXPECT_TRUE(ChestRoomController::IsOpened());
}

TEST_F(ChestRoomTest, TheWonMainPrizeIsKeptInTheStoredPreferencesAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    ChestRoomController::OpenChestRoom(0, prize);
    // Three clicks use up the three keys, and the guarantee gives the main prize to the third,
    // chest 2.
    for (int i = 0; i < 3; ++i) ChestRoomController::OnChestClick(Chest(i));
    ASSERT_TRUE(Shows(Chest(2).itemRewardPanel));

    // A new run reads the preferences file of a copy of the data folder.
    Engine::Testing::TempFolder next;
    // Copied before the restart and without an explicit save, so the win must already have been
    // written to disk.
    std::filesystem::copy_file(data.path() / PlayerPrefs::kFileName, next.path() / PlayerPrefs::kFileName);
    Restart();
    ASSERT_NO_FATAL_FAILURE(StartUp());
    EXPECT_TRUE(ChestRoomController::WasLaunched());
    // Set after the start-up, because the restart built a new room with its own chance. At 0 only
    // the first-launch guarantee could still give the prize, so three coin chests prove that it is
    // gone.
    room->mainPrizeChance = 0;
    ChestRoomController::OpenChestRoom(0, prize);
    for (int i = 0; i < 3; ++i) ChestRoomController::OnChestClick(Chest(i));
    EXPECT_FALSE(ChestRoomController::IsTopPrizeOwned()) << "the first-launch guarantee is spent";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shows(Chest(i).coinsRewardPanel)) << i;
}

// The guarantee ends with the win itself: a second opening in the same run is not a first launch.
TEST_F(ChestRoomTest, ASecondOpeningInTheSameRunWinsTheMainPrizeOnlyByChance) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    // With a chance of 0, the win in the first round can only come from the guarantee.
    room->mainPrizeChance = 0;
    ChestRoomController::OpenChestRoom(0, prize);
    for (int i = 0; i < 3; ++i) ChestRoomController::OnChestClick(Chest(i));
    ASSERT_TRUE(ChestRoomController::IsTopPrizeOwned());
    // Opening again without closing first starts a fresh round: chests closed, three keys, and the
    // main prize not yet won.
    ChestRoomController::OpenChestRoom(0, prize);
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Shows(Chest(i).chestImageObject)) << "every chest is closed again";
    for (int i = 0; i < 3; ++i) ChestRoomController::OnChestClick(Chest(i));
    EXPECT_FALSE(ChestRoomController::IsTopPrizeOwned());
    room->mainPrizeChance = 1;
    ChestRoomController::OpenChestRoom(0, prize);
    ChestRoomController::OnChestClick(Chest(5));
    EXPECT_TRUE(ChestRoomController::IsTopPrizeOwned()) << "a chance of 1 wins with the first key";
}

TEST_F(ChestRoomTest, ExtraKeysFillUpToThreeKeysFromTheLeft) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    ChestRoomController::OpenChestRoom(0, prize);
    for (int i = 0; i < 3; ++i) ChestRoomController::OnChestClick(Chest(i));
    ASSERT_EQ(ChestRoomController::KeysLeft(), 0);
    // Adding nothing to an empty room must not light a key.
    ChestRoomController::AddExtraKeys(0);
    EXPECT_EQ(ChestRoomController::KeysLeft(), 0);
    ChestRoomController::AddExtraKeys(2);
    EXPECT_EQ(ChestRoomController::KeysLeft(), 2);
    EXPECT_EQ(KeySprite(room->leftKey), room->keySprite.get());
    EXPECT_EQ(KeySprite(room->middleKey), room->keySprite.get());
    EXPECT_EQ(KeySprite(room->rightKey), room->usedKeySprite.get());
    // Two keys fill left and middle. As keys are spent from the right, the middle one is the next
    // to go.
    EXPECT_EQ(room->ActiveKey(), room->middleKey.get());
    // 2 + 5 would be 7; the count stops at the three keys that the room can show.
    ChestRoomController::AddExtraKeys(5);
    EXPECT_EQ(ChestRoomController::KeysLeft(), 3);
    EXPECT_EQ(KeySprite(room->rightKey), room->keySprite.get());
}

TEST_F(ChestRoomTest, TheActiveKeyPulsesToItsTopScaleAndBack) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    ChestRoomController::OpenChestRoom(0, prize);
    Engine::Transform& key = room->rightKey->transform();
    StepSeconds(0.5);
    // Halfway through the one-second rise, sine-in has covered 1 - cos(45°), about 0.29 of the
    // way: 1 + 0.25 * 0.29 is about 1.07. A linear rise would already be at 1.125.
    const float half = key.localScale().x;
    EXPECT_GT(half, 1.0f);
    EXPECT_LT(half, 1.125f) << "SineIn: slower than linear at first";
    // 1.05 seconds in all, just past the top. The tolerance of 0.02 allows for the small overshoot
    // in time, here and after the way back.
    StepSeconds(0.55);
    EXPECT_NEAR(key.localScale().x, 1.25f, 0.02f);
    StepSeconds(1.0);
    EXPECT_NEAR(key.localScale().x, 1.0f, 0.02f);
    // A used key stops at its rest scale and the next one takes the pulse.
    StepSeconds(0.5);
    ChestRoomController::OnChestClick(Chest(0));
    EXPECT_EQ(key.localScale().x, 1.0f);
    StepSeconds(0.5);
    EXPECT_GT(room->middleKey->transform().localScale().x, 1.0f);
    EXPECT_EQ(key.localScale().x, 1.0f);
}

TEST_F(ChestRoomTest, CoinPrizesAreNineValuesFrom26To376InStepsOf25) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    room->InitCoinsReward();
    ASSERT_EQ(room->coinsRewardsList.size(), 9u);
    // The possible amounts are 26, 51, 76 and so on up to 376, fifteen in all. One less than each
    // is a multiple of 25. Whether the nine drawn values differ is not checked.
    for (int v : room->coinsRewardsList) {
        EXPECT_GE(v, 26);
        EXPECT_LE(v, 376);
        EXPECT_EQ((v - 1) % 25, 0) << v;
    }
}

}  // namespace
