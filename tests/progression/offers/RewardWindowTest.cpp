/*
 * Drives the reward window from opening to a taken, declined or failed offer, and checks which
 * marks, texts and buttons it shows on the way. The fixture builds the window's parts by hand and
 * counts its two callbacks in closed and granted, so a test can tell the outcomes apart. Tests
 * press the buttons by calling the window's methods, step the time themselves, and call
 * AdsManager::Update to have a video's answer handled.
 */
#include <gtest/gtest.h>

#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The reward window with its panel, marks, texts and close buttons, for the money can and the
// coffee offer.
class RewardWindowTest : public OffersTest {
protected:
    // The parts hang under the window's transform and must be set before the first Open. The first
    // two contents need their data already, since the titles written here are the ones the tests
    // expect in titleText.
    RewardWindowTest() : window(MakeRewardWindow()) {
        auto part = [&](const char* name) { return Create(name, &window.transform()); };
        window.panelRectTransform = part("Panel")->AddComponent<Engine::RectTransform>();
        window.adButtonInfo = part("Ad Mark");
        window.tutorButtonInfo = part("Free Mark");
        window.closeButtonObject = part("Close");
        window.closeBackButton = part("Close Back")->AddComponent<Engine::Button>();
        window.loseText = part("Lose")->AddComponent<Engine::Text>();
        window.titleText = part("Title")->AddComponent<Engine::Text>();
        window.contents[0].data->title = "MONEY CAN";
        window.contents[1].data->title = "COFFEE BREAK";
    }

    // Both callbacks capture the fixture. The counters are not reset by a new opening, so after
    // several calls in one test they hold the sum.
    void Open(RVType type, bool tutor) {
        window.InitialiseAndActivate(
            type, tutor, 1500, [this] { ++closed; }, [this] { ++granted; });
    }
    Engine::GameObject* Content(int i) { return window.contents[static_cast<std::size_t>(i)].contentObject.get(); }

    UIRewardWindow& window;
    int closed = 0;
    int granted = 0;
};

TEST_F(RewardWindowTest, ATutorOfferCanOnlyBeTakenAndAnOtherOfferAlsoDeclined) {
    struct Case {
        bool tutor;
        bool adMark, freeMark, lose, close, closeBack, suggested;
    };
    // Both cases run on the same window, so the video case also shows that what the tutor case hid
    // is brought back.
    for (const Case c : {Case{true, false, true, false, false, false, false}, Case{false, true, false, true, true, true, true}}) {
        SCOPED_TRACE(c.tutor ? "tutor" : "video");
        // Cleared for each case, so the count further down belongs to this opening alone: 0 for
        // the tutor offer, 1 for the video offer.
        Engine::PublisherService::Of(*world).ClearCalls();
        Open(RVType::MoneyCan, c.tutor);
        ASSERT_TRUE(window.IsPageDisplayed());
        EXPECT_EQ(window.adButtonInfo->activeSelf(), c.adMark);
        EXPECT_EQ(window.tutorButtonInfo->activeSelf(), c.freeMark);
        EXPECT_EQ(window.loseText->gameObject().activeSelf(), c.lose);
        EXPECT_EQ(window.closeButtonObject->activeSelf(), c.close);
        EXPECT_EQ(window.closeBackButton->enabled(), c.closeBack);
        EXPECT_EQ(window.titleText->text(), "MONEY CAN");
        EXPECT_EQ(Engine::PublisherService::Of(*world).CallsNamed("RewardedAdSuggested").size(), c.suggested ? 1u : 0u);
        // Called directly, so it closes the tutor offer too, although that offer shows no close
        // button.
        window.CloseButton();
        StepSeconds(0.6);
        EXPECT_FALSE(window.IsPageDisplayed());
    }
}

TEST_F(RewardWindowTest, TheTutorButtonGrantsAtOnceWithoutAVideo) {
    Open(RVType::MoneyCan, true);
    window.GetRewardButton();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(AdsManager::waitingForRewardVideoCallback());
    window.GetRewardButton();  // the window is closing: ignored
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardWindowTest, AFailedVideoClosesTheWindowWithoutRewardOrClosedCallback) {
    Open(RVType::Coffee, false);
    window.GetRewardButton();  // no provider: the video fails
    // No time is stepped after this, so the window must stop counting as displayed as soon as the
    // failure is handled, not when a hide has run its course.
    AdsManager::Update();
    EXPECT_FALSE(window.IsPageDisplayed());
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(AdsManager::RewardedVideoName, "rewarded_3");
}

TEST_F(RewardWindowTest, OpeningAnotherOfferSwitchesTheContentAndTheSameOfferKeepsIt) {
    Open(RVType::MoneyCan, false);
    EXPECT_TRUE(Content(0)->activeSelf());
    EXPECT_FALSE(Content(1)->activeSelf());
    // The content shown and the content asked for are the same here, so switching the previous one
    // off must not hide it.
    Open(RVType::MoneyCan, false);
    EXPECT_TRUE(Content(0)->activeSelf());
    Open(RVType::Coffee, false);
    EXPECT_FALSE(Content(0)->activeSelf());
    EXPECT_TRUE(Content(1)->activeSelf());
    EXPECT_EQ(window.titleText->text(), "COFFEE BREAK");
}

// Reopened while its panel is still on the way out, the window keeps the new offer open.
TEST_F(RewardWindowTest, AnOfferOpenedDuringTheHideStaysOpenWithItsCallbacks) {
    Open(RVType::MoneyCan, false);
    StepSeconds(0.6);
    window.CloseButton();
    // Only 0.2 s of the hide have passed when the next offer opens. With the 0.5 s below that
    // makes 0.7 s since the close, longer than the 0.6 s in which the first test sees a window
    // closed, so a leftover end of the hide would show up here.
    StepSeconds(0.2);
    Open(RVType::Coffee, true);
    StepSeconds(0.5);
    ASSERT_TRUE(window.IsPageDisplayed());
    EXPECT_TRUE(Content(1)->activeSelf());
    window.GetRewardButton();
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardWindowTest, AnOfferWithoutContentIsLoggedAndClosedAtOnce) {
    // The closed callback has to run even though nothing was shown, because the caller learns from
    // it that the offer is over.
    Open(RVType::Hoverboard, false);
    EXPECT_FALSE(window.IsPageDisplayed());
    EXPECT_EQ(closed, 1) << "the offer is freed again";
    EXPECT_TRUE(log.Contains("[Reward Window]: no content for offer type 2"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
