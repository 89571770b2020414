/*
 * Runs the hoverboard offer from spawner to ride: an offer appears at a point, the player stands
 * on it, the reward window opens, and its reward starts a counted ride. The spawner owns the cycle
 * of waiting, rolling and hiding, while the window, countdown and player show its results. Tests
 * prepare the save, play time or tutorial first and start the spawner afterwards, since its start
 * acts on that state. Intervals are seconds long and the spawn chance is 1, so a test can bracket
 * an event between a time when it must not have happened and one when it must.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/offers/HoverboardBehavior.h"
#include "progression/offers/HoverboardCountdownBehavior.h"
#include "progression/offers/HoverboardRVBehavior.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/HoverboardTutorial.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The offer world with a hoverboard offer of a 4 m trigger, a board, a reward window with the
// hoverboard's content, the countdown, the hoverboard tutorial and a player at the origin
// (where the closest hoverboard point is without a seaport). Offers come 5 s after they are
// allowed and stay 30 s; rides last 3 s (the free one 2 s).
class HoverboardTest : public OffersTest {
protected:
    HoverboardTest() {
        // The pause flag is static and outlives a test, so it is cleared here and again in the
        // destructor.
        HoverboardSpawner::IsPaused = false;
        // The trigger is centred on the offer and reaches 2 m from it along x and z, which is what
        // the player positions in the tests are chosen against.
        Engine::Testing::AddFixtureTemplate(*world, "HoverboardRV", R"({"name": "HoverboardRV", "components": [
            {"type": "BoxCollider", "id": "trigger", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}},
            {"type": "HoverboardRVBehavior", "fields": {"trigger": "trigger"}}]})");
        Engine::Testing::AddFixtureTemplate(*world, "Board", R"({"name": "Board", "components": [{"type": "HoverboardBehavior"}]})");
        settings->hoverboardDuration = 3;
        settings->hoverboardDurationTutorial = 2;
        settings->hoverboardPrefab = Engine::TemplateRef("Board");
        settings->rvObject = Engine::TemplateRef("HoverboardRV");
        // With a chance of 1 a roll cannot fail, so the time of an offer depends on the two wait
        // intervals alone.
        settings->spawnChance = 1.0f;
        settings->waitBeforeRVInterval = 1.0f;
        settings->waitBeforeAskAgainInterval = 5.0f;
        settings->rewardActiveDuration = 30.0f;

        window = &MakeRewardWindow({RVType::Hoverboard});
        // The {0} is filled in when the window shows an offer, which lets the tests tell a free
        // offer from a paid one by its text.
        window->contents[0].data->description = "Ride fast for {0} minutes";
        description = Create("Description", &window->transform())->AddComponent<Engine::Text>();
        window->contents[0].descriptionText = description;

        auto* countdownObject = Create("Countdown", &window->transform().parent()->transform());
        // This is the resting place of the countdown; a ride slides it along x to 50 and back to
        // -350 with y unchanged.
        Engine::RectTransform::Of(*countdownObject).SetAnchoredPosition({-350, 200});
        countdownText = Create("Countdown Text", &countdownObject->transform())->AddComponent<Engine::Text>();
        countdown = countdownObject->AddComponent<HoverboardCountdownBehavior>();
        countdown->text = countdownText;

        // The player starts outside the trigger, so an offer can appear without being taken at
        // once.
        player = &MakePlayer({30, 0, 30});
        // Player and spawner share one settings object, so a value changed by a test reaches both.
        player->hoverboardSettings = settings;
        tutorial = Create("Hoverboard Tutorial")->AddComponent<HoverboardTutorial>();
    }
    ~HoverboardTest() override {
        // A failed test prints the captured log, which shows what the components did up to the
        // failure.
        if (HasFailure())
            for (const auto& e : log.entries()) std::cerr << e.message << "\n";
        HoverboardSpawner::IsPaused = false;
    }

    // Wires the spawner while it is inactive and then runs its first frame. Call it before
    // OfferOut, which dereferences the spawner without a null check, and after any saved or
    // tutorial state the test wants it to find.
    HoverboardSpawner& StartSpawner() {
        auto* go = Create("Hoverboard Spawner");
        go->SetActive(false);
        spawner = go->AddComponent<HoverboardSpawner>();
        spawner->settings = settings;
        spawner->countdown = countdown;
        go->SetActive(true);
        Step();
        return *spawner;
    }
    // The spawner can still refer to an offer that has been hidden, so one counts as out while its
    // object is active; otherwise the result is null.
    HoverboardRVBehavior* OfferOut() const {
        HoverboardRVBehavior* rv = spawner->Offer();
        return rv && rv->gameObject().activeSelf() ? rv : nullptr;
    }
    // The player walks onto the offer and stops there.
    void StandOnOffer() {
        // Half a metre from the centre is inside the 2 m reach, and the frames that follow let the
        // player count as standing still, after which the window opens.
        Move(*player, {0.5f, 0, 0});
        StepFrames(4);
    }

    std::shared_ptr<HoverboardSettings> settings = std::make_shared<HoverboardSettings>();
    UIRewardWindow* window = nullptr;
    Engine::Text* description = nullptr;
    Engine::Text* countdownText = nullptr;
    HoverboardCountdownBehavior* countdown = nullptr;
    PlayerBehavior* player = nullptr;
    HoverboardTutorial* tutorial = nullptr;
    HoverboardSpawner* spawner = nullptr;
};

TEST_F(HoverboardTest, ARideCountsItsSecondsDownThenTheBoardLeavesAndTheCountdownSlidesOut) {
    StartSpawner();
    spawner->ActivateHoverboard(false);
    // The spawner's call starts the count, and the player's static call puts the player on the
    // board.
    PlayerBehavior::ActivateHoverboard();
    StepSeconds(0.35);
    EXPECT_EQ(Engine::RectTransform::Of(countdown->gameObject()).anchoredPosition(), Engine::Vector2(50, 200));
    // Collects the changes of the text, starting with the one already on show. The limit of ten
    // ends the loop if the text were to keep changing without the ride ending.
    std::vector<std::string> shown{countdownText->text()};
    while (spawner->IsOnHoverboard() && shown.size() < 10) {
        const std::string before = countdownText->text();
        Step();
        if (countdownText->text() != before) shown.push_back(countdownText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_FALSE(player->IsHoverboardActive()) << "the board leaves";
    StepSeconds(0.35);
    EXPECT_EQ(Engine::RectTransform::Of(countdown->gameObject()).anchoredPosition(), Engine::Vector2(-350, 200));
}

TEST_F(HoverboardTest, WhilePausedTheSecondsStandStillAndResumeWhereTheyStopped) {
    StartSpawner();
    spawner->ActivateHoverboard(false);
    // Uses up one of the 3 seconds, leaving 2, so the pause starts inside the second one.
    StepSeconds(1.1);
    ASSERT_EQ(spawner->SecondsLeft(), 2);
    HoverboardSpawner::IsPaused = true;
    StepSeconds(5);
    EXPECT_EQ(spawner->SecondsLeft(), 2);
    EXPECT_TRUE(spawner->IsOnHoverboard());
    HoverboardSpawner::IsPaused = false;
    // The limit of 1.2 s covers a whole second, so the check holds whether or not the part of a
    // second spent before the pause is kept.
    EXPECT_TRUE(StepUntil([&] { return spawner->SecondsLeft() == 1; }, 1.2));
}

TEST_F(HoverboardTest, ASavedRideResumesWithItsSecondsAtStart) {
    // The save object is shared by name, so values written here before the start are what the
    // spawner resumes from, and its later countdown can be read from the same pointer.
    auto save = SaveController::GetSaveObject<HoverboardSave>("Hoverboard");
    save->isActive = true;
    save->timeLeft = 75;
    StartSpawner();
    EXPECT_TRUE(player->IsHoverboardActive());
    EXPECT_EQ(countdownText->text(), "01:15");
    StepSeconds(1.05);
    EXPECT_EQ(save->timeLeft, 74) << "the same record counts on";
}

TEST_F(HoverboardTest, TheCountdownShowsMinutesWithinTheHourAndSeconds) {
    // 3675 s is 61 min 15 s; the whole hour is dropped, which leaves 01:15, the same as for 75 s.
    const std::vector<std::pair<int, const char*>> cases = {{0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {3675, "01:15"}, {3599, "59:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HoverboardCountdownBehavior::Format(seconds), text) << seconds;
}

TEST_F(HoverboardTest, AnOfferComesOnlyOnceOffersAreAllowedAndTheFirstIsAFreeTutorOffer) {
    // Set before the spawner starts, because the base fixture has already played the two minutes.
    SaveController::UpdateTime(100.0f);  // less than two minutes of play
    StartSpawner();
    StepSeconds(10);
    EXPECT_EQ(OfferOut(), nullptr);
    SaveController::UpdateTime(LevelController::RV_GAME_TIME);
    // The check repeats about once a second, and the 5 s wait counts from the check that finds
    // offers allowed: nothing for another 4.8 s, then an offer within the next 0.5 s.
    StepSeconds(1.1);  // the next check finds offers allowed
    EXPECT_FALSE(StepUntil([&] { return OfferOut() != nullptr; }, 4.8)) << "a roll waits before it is made";
    ASSERT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 0.5));
    EXPECT_EQ(OfferOut()->transform().position(), LevelController::GetClosestHoverboardPoint());
    EXPECT_TRUE(OfferOut()->IsTutor()) << "the tutorial is not finished";

    StandOnOffer();
    ASSERT_TRUE(window->IsPageDisplayed());
    EXPECT_EQ(description->text(), "Ride fast for 1 minutes");
    // A free offer grants its ride directly from the button; no video answer has to be delivered
    // first.
    window->GetRewardButton();
    EXPECT_TRUE(player->IsHoverboardActive());
    EXPECT_TRUE(spawner->IsOnHoverboard());
    EXPECT_EQ(spawner->SecondsLeft(), 2) << "the free ride is the short one";
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(OfferOut(), nullptr) << "without an animator the offer goes at once";

    // After the ride the next offer asks for an advert.
    ASSERT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 10));
    EXPECT_FALSE(player->IsHoverboardActive());
    EXPECT_FALSE(OfferOut()->IsTutor());
    StandOnOffer();
    ASSERT_TRUE(window->IsPageDisplayed());
    EXPECT_EQ(description->text(), "Ride fast for 3 minutes");
}

TEST_F(HoverboardTest, ADeclinedOfferHidesAtOnceAndAnUntakenOneLeavesAfterItsTime) {
    // With the tutorial finished beforehand the offers are ordinary ones. It is initialised before
    // it is finished.
    tutorial->Initialise();
    tutorial->FinishTutorial();
    StartSpawner();
    ASSERT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 6));
    int hidden = 0;
    OfferOut()->OnHidden.Add([&] { ++hidden; });
    StandOnOffer();
    ASSERT_TRUE(window->IsPageDisplayed());
    EXPECT_TRUE(spawner->Offer()->IsBusy());
    // A busy offer ignores Hide, so it cannot vanish under its own window; closing the window ends
    // that state and hides it.
    spawner->Offer()->Hide();
    EXPECT_NE(OfferOut(), nullptr) << "an offer whose window is open stays";
    window->CloseButton();
    EXPECT_EQ(OfferOut(), nullptr);
    EXPECT_EQ(hidden, 1);

    // Takes the player off the spot, so the next offer is left untaken and its full stay can be
    // measured.
    Move(*player, {30, 0, 30});
    // The cycle still waits out the declined offer's time before it rolls again.
    EXPECT_FALSE(StepUntil([&] { return OfferOut() != nullptr; }, 29));
    // About 1 s of the declined offer's 30 s is left, followed by the 5 s wait before the roll,
    // which fits into 7 s.
    ASSERT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 7));
    EXPECT_FALSE(StepUntil([&] { return OfferOut() == nullptr; }, 29.5)) << "an offer stays its 30 s";
    EXPECT_TRUE(StepUntil([&] { return OfferOut() == nullptr; }, 1.0));
}

TEST_F(HoverboardTest, SwitchingWorldOffersOffHidesAnOfferThatIsOut) {
    StartSpawner();
    ASSERT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 6));
    LevelController::SetRVObjectsEnabled(false);
    Step();
    EXPECT_EQ(OfferOut(), nullptr);
    // Longer than the 5 s wait, so an offer would have been rolled in this time had they been
    // allowed.
    StepSeconds(20);
    EXPECT_EQ(OfferOut(), nullptr) << "none comes while they are off";
}

TEST_F(HoverboardTest, ADeveloperOfferIsFreeAndOneLeftUntakenHandsBackToTheCycle) {
    tutorial->Initialise();
    tutorial->FinishTutorial();
    // Raised before the start so that an offer from the regular cycle cannot be mistaken for the
    // developer's one.
    settings->waitBeforeAskAgainInterval = 100.0f;
    StartSpawner();
    HoverboardSpawner::DevSpawnRV();
    // No frame is stepped in between: the offer is out when the call returns.
    ASSERT_NE(OfferOut(), nullptr);
    EXPECT_TRUE(OfferOut()->IsTutor());
    EXPECT_FALSE(tutorial->IsFinished()) << "the free ride is given again";
    HoverboardSpawner::DevSpawnRV();  // one is out already: nothing
    StandOnOffer();
    window->CloseButton();
    ASSERT_EQ(OfferOut(), nullptr);
    // The wait of 100 s runs from the closing of the window: nothing after 99 s, an offer by 101
    // s. The 30 s stay of the developer's offer is not added to it.
    EXPECT_FALSE(StepUntil([&] { return OfferOut() != nullptr; }, 99)) << "the cycle waits before it rolls";
    EXPECT_TRUE(StepUntil([&] { return OfferOut() != nullptr; }, 2)) << "the cycle runs again";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
