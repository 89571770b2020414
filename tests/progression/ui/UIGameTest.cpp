// The in-game page: the seagull's clock and its gates, the fishing button, the menu buttons'
// slide and the drop button following the player's hands.
#include <gtest/gtest.h>

#include "characters/player/PlayerBehavior.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/WorldFollowButtonBehaviour.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

class UIGameTest : public Engine::Testing::WorldTest {
protected:
    UIGameTest() {
        // The save and level states are static, so they start afresh before the player and the
        // page are built on them.
        SaveController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        LevelController::Reset();
        VantorConsoleController::enableRV = true;
        Tween::CreateHost();
        GameObject* playerObject = Create("Player");
        // Stays off until its storage is assigned, so the player does not wake up with empty hands
        // to look after.
        playerObject->SetActive(false);
        storage = playerObject->AddComponent<SimpleEntityStorageBehavior>();
        playerObject->AddComponent<PlayerBehavior>()->storage = storage;
        playerObject->SetActive(true);

        GameObject* canvas = Create("Interface");
        // Keeps the whole page asleep until its buttons are assigned; Init follows once the canvas
        // is active.
        canvas->SetActive(false);
        canvas->AddComponent<Engine::Canvas>();
        GameObject* pageObject = Create("Game Page", &canvas->transform());
        RectTransform::Of(*pageObject);
        page = pageObject->AddComponent<UIGame>();
        seagull = &RectTransform::Of(*Create("Seagull", &pageObject->transform()));
        seagull->gameObject().SetActive(false);
        page->seagullButtonRectTrasnform = seagull;
        fishing = Create("Fishing Button", &pageObject->transform());
        RectTransform::Of(*fishing);
        page->fishingButtonObject = fishing;
        drop = Create("Drop Button", &pageObject->transform());
        page->dropButton = drop;
        store = &RectTransform::Of(*Create("Store Button", &pageObject->transform()));
        // The resting place, set before Init; the slide test expects the button to come back to x
        // = 120.
        store->SetAnchoredPosition({120, -300});
        page->storeButton = store;
        preview = Create("Seagull Preview", &pageObject->transform())->AddComponent<SeagullPreview>();
        canvas->SetActive(true);
        page->Init();
    }
    ~UIGameTest() override {
        world.reset();
        LevelController::Reset();
        SaveController::Reset();
        // Static as well: left on, it would hold back the seagull in later tests.
        UIGame::IsSeagulPaused = false;
    }
    // Game time as the save counts it (offers need two minutes of it).
    void PlayedFor(float seconds) { SaveController::UpdateTime(seconds); }

    Engine::Testing::TempFolder temp;
    SimpleEntityStorageBehavior* storage = nullptr;
    UIGame* page = nullptr;
    RectTransform* seagull = nullptr;
    RectTransform* store = nullptr;
    GameObject* fishing = nullptr;
    GameObject* drop = nullptr;
    SeagullPreview* preview = nullptr;
};

TEST_F(UIGameTest, TheFirstSeagullIsDueAfterFortySecondsAndIsSkippedBeforeTwoMinutesOfPlay) {
    const float created = Engine::Time::time();
    // Despite its name, the value is the time of the next attempt: 40 s after creation, then 40 +
    // 80 = 120 s once that attempt has been made.
    EXPECT_NEAR(page->SeagullLastActivationTime(), created + 40.0f, 1e-4f);
    StepSeconds(39.9);
    EXPECT_NEAR(page->SeagullLastActivationTime(), created + 40.0f, 1e-4f);
    StepSeconds(0.2);  // due: the clock restarts, but a fresh save may offer nothing yet
    EXPECT_NEAR(page->SeagullLastActivationTime(), created + 120.0f, 0.05f);
    EXPECT_FALSE(seagull->gameObject().activeSelf());

    // The preview waits on its own, out of the interface.
    EXPECT_EQ(preview->transform().parent(), nullptr);
    EXPECT_FALSE(preview->gameObject().activeSelf());
    // Adds to the save's count without stepping the world, so the seagull's clock does not move.
    // The 80 s below take it from 40.1 to 120.1 s, just past the attempt due at 120.
    PlayedFor(LevelController::RV_GAME_TIME);
    StepSeconds(80.0);
    ASSERT_TRUE(seagull->gameObject().activeSelf());
    EXPECT_TRUE(page->IsSeagullFlying());
    EXPECT_TRUE(preview->gameObject().activeSelf());
    StepSeconds(3.0);  // half way across, at a height from the curve (flat here)
    // The wide tolerance allows for the seagull having set off up to about 0.1 s before these
    // three seconds began.
    EXPECT_NEAR(seagull->anchoredPosition().x, 0.0f, 40.0f);
    EXPECT_NEAR(seagull->anchoredPosition().y, 300.0f, 1e-3f);
    StepSeconds(3.1);  // flown past untouched: put away
    EXPECT_FALSE(seagull->gameObject().activeSelf());
    EXPECT_FALSE(page->IsSeagullFlying());
    EXPECT_FALSE(preview->gameObject().activeSelf());
}

TEST_F(UIGameTest, APauseOverTheDueTimeDelaysTheSeagullToTheFirstFrameAfterIt) {
    PlayedFor(LevelController::RV_GAME_TIME);
    UIGame::IsSeagulPaused = true;
    // Runs past the attempt due at 40 s. A pause does not use the attempt up, unlike the lack of
    // play time in the test above, so one frame after it is enough.
    StepSeconds(50.0);
    EXPECT_FALSE(seagull->gameObject().activeSelf());
    UIGame::IsSeagulPaused = false;
    Step();
    EXPECT_TRUE(seagull->gameObject().activeSelf());
    // With offers switched off the next attempt passes without a seagull.
    LevelController::SetRVObjectsEnabled(false);
    // Long enough for the seagull now in the air to finish its crossing of about six seconds and
    // for the next attempt, 80 s later, to pass.
    StepSeconds(90.0);
    EXPECT_FALSE(seagull->gameObject().activeSelf());
}

TEST_F(UIGameTest, TheFishingButtonGrowsInAndOneUseHidesItUntilReset) {
    EXPECT_FALSE(fishing->activeSelf());  // off from the start
    page->ShowFishingButton();
    EXPECT_TRUE(fishing->activeSelf());
    EXPECT_EQ(fishing->transform().localScale().x, 0.0f);
    StepSeconds(0.4);
    EXPECT_GT(fishing->transform().localScale().x, 0.75f);
    int focused = 0;
    auto focus = UIGame::FocusCustomer().Connect([&focused] { ++focused; });
    page->OnFishingButtonClicked();
    page->OnFishingButtonClicked();  // a second tap on the way out does nothing
    EXPECT_EQ(focused, 1) << "the fishing customer is shown once";
    // False straight after the tap, while the object itself is checked 0.3 s later, when its way
    // out has been played.
    EXPECT_FALSE(page->IsFishingButtonActive());
    StepSeconds(0.3);
    EXPECT_FALSE(fishing->activeSelf());
    page->ShowFishingButton();  // used already
    EXPECT_FALSE(fishing->activeSelf());
    // Hiding does not clear the memory of the use; this call does, and the button can be shown
    // again.
    page->ResetFishingPreviewState();
    page->ShowFishingButton();
    EXPECT_TRUE(fishing->activeSelf());
    // Switches the object off at once, with no animation to step through, unlike a tap.
    page->DisableFishingButton();
    EXPECT_FALSE(fishing->activeSelf());
}

TEST_F(UIGameTest, AShownMenuButtonSlidesInFromTheLeftEveryTime) {
    page->HideStoreButton();
    EXPECT_FALSE(store->gameObject().activeSelf());
    page->ShowStoreButton();
    EXPECT_TRUE(store->gameObject().activeSelf());
    // Only x slides, from -100 to the resting 120; y keeps its -300.
    EXPECT_EQ(store->anchoredPosition(), Engine::Vector2(-100, -300));
    StepSeconds(0.5);
    EXPECT_NEAR(store->anchoredPosition().x, 120.0f, 1e-3f);
    page->ShowStoreButton();  // visible: it slides in again
    EXPECT_EQ(store->anchoredPosition(), Engine::Vector2(-100, -300));
    StepSeconds(0.5);
    // Ends at 120 again, so the start of a slide is not mistaken for the place to return to.
    EXPECT_NEAR(store->anchoredPosition().x, 120.0f, 1e-3f);
}

TEST_F(UIGameTest, TheDropButtonFollowsThePlayersHands) {
    // Switched off by hand, so that the event alone accounts for it coming on. The events are
    // invoked directly; the storage itself stays empty.
    drop->SetActive(false);
    storage->OnCountChanged.Invoke(1);
    EXPECT_TRUE(drop->activeSelf());
    storage->OnCountChanged.Invoke(0);
    EXPECT_TRUE(drop->activeSelf());  // only emptying hides it
    storage->OnEmptied.Invoke();
    EXPECT_FALSE(drop->activeSelf());
    // Back on first, because the emptied event has just hidden it and the last check would
    // otherwise pass without DropButton doing anything.
    page->SetDropButtonState(true);
    page->DropButton();
    EXPECT_FALSE(drop->activeSelf());
}

TEST_F(UIGameTest, AWorldButtonPopsInAndOutOnlyOnChange) {
    GameObject* target = Create("Coffee Point");
    GameObject* go = Create("World Button", &page->transform());
    RectTransform::Of(*go);
    auto* button = go->AddComponent<WorldFollowButtonBehaviour>();
    button->Init(&target->transform(), nullptr);
    // Init itself puts the button away, so a world button stays unseen until Show is called.
    EXPECT_FALSE(go->activeSelf());
    button->Show();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform().localScale().x, 0.0f);
    StepSeconds(0.6);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4f);
    button->Show();
    EXPECT_TRUE(log.Contains("Show: True"));
    // Read without a step in between: a pop-in started over would show here as 0. The store
    // button, by contrast, does slide in again when shown twice.
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4f);
    button->Hide();
    StepSeconds(0.5);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(button->IsActive());
}

TEST_F(UIGameTest, AMoneyRewardWithoutACounterCompletesAtOnce) {
    int completed = 0;
    UIGame::PlayMoneyRewardAnimation([&] { ++completed; });
    // The callback has run inside the call, with no frame stepped, so a caller waiting for it is
    // not held up when there is no counter to fly to.
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
