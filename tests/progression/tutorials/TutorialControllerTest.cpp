/*
 * Drives the tutorial registry, the pooled tutorial arrows and the navigation arrows in a small
 * world built by hand. A fake tutorial records what the registry calls on it, and the fixture
 * supplies one controller with inactive arrow models as its templates. The tests mostly go through
 * static functions, so the state behind them is shared and is reset around each test. Growing,
 * shrinking and turning take frames, so the world has to be stepped before their end results can
 * be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/NavigationArrowCase.h"
#include "progression/tutorials/TutorialArrowCase.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class FakeTutorial final : public ITutorial {
public:
    explicit FakeTutorial(TutorialID id) : id(id) {}
    TutorialID GetTutorialID() const override { return id; }
    bool IsActive() const override { return active; }
    bool IsFinished() const override { return finished; }
    // Derived from a count rather than a flag, so a second Initialise would show up as 2 while
    // this still reads true from the first.
    bool IsInitialised() const override { return initialisations > 0; }
    int Progress() const override { return 0; }
    void Initialise() override { ++initialisations; }
    void StartTutorial() override { active = true; }
    void FinishTutorial() override { finished = true; }

    TutorialID id;
    int initialisations = 0;
    bool active = false;
    bool finished = false;
};

class TutorialTest : public Engine::Testing::WorldTest {
protected:
    TutorialTest() {
        TutorialController::Reset();
        Tween::CreateHost();
        // The arrow models, kept inactive as originals for the pools.
        arrowModel = Create("Tutorial Arrow");
        arrowModel->SetActive(false);
        navigationModel = Create("Navigation Arrow Model");
        // Becomes the first child of the arrow: the scale is checked on this child, while the root
        // carries the position and the direction.
        Create("Graphics", &navigationModel->transform());
        navigationModel->SetActive(false);
        controllerObject = Create("Tutorial Controller");
        // Activation is held back until both templates are assigned, so the controller does not
        // wake up without them. Initialise comes after it has been activated.
        world->SuspendActivation();
        controller = controllerObject->AddComponent<TutorialController>();
        controller->arrowPrefab = ObjectTemplate(arrowModel);
        controller->navigationArrowController.arrowPrefab = ObjectTemplate(navigationModel);
        world->ResumeActivation();
        world->ActivateBuilt({controllerObject});
        controller->Initialise();
        player = Create("Player");
    }
    ~TutorialTest() override { TutorialController::Reset(); }

    Engine::GameObject* arrowModel = nullptr;
    Engine::GameObject* navigationModel = nullptr;
    Engine::GameObject* controllerObject = nullptr;
    Engine::GameObject* player = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(TutorialTest, TheRegistryHandsOutTheFirstOfAnIdInitialisedOnceAndLogsAMissingOne) {
    FakeTutorial first(TutorialID::FirstDock), twin(TutorialID::FirstDock), second(TutorialID::SecondDock);
    TutorialController::RegisterTutorial(&first);
    TutorialController::RegisterTutorial(&first);
    TutorialController::RegisterTutorial(&twin);
    TutorialController::RegisterTutorial(&second);
    // Four calls leave three entries: the same object counts once, but two objects that share an
    // id both stay.
    EXPECT_EQ(TutorialController::RegisteredTutorials().size(), 3u);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstDock), &first);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstDock), &first);
    // Two lookups, one initialisation. The twin was not touched, because a lookup stops at the
    // first tutorial registered under the id.
    EXPECT_EQ(first.initialisations, 1);
    EXPECT_EQ(twin.initialisations, 0);
    EXPECT_FALSE(first.finished);

    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::Fishing), nullptr);
    EXPECT_TRUE(log.Contains("[Tutorial]: Tutorial with type Fishing is missing!"));

    TutorialController::RemoveTutorial(&first);
    // Removing a tutorial that has already gone does nothing; in particular it does not take the
    // twin, which has the same id.
    TutorialController::RemoveTutorial(&first);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstDock), &twin);

    // From here a lookup also finishes the tutorial it returns. The first one was looked up before
    // this was set and stayed unfinished.
    controller->skipTutorials = true;
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::SecondDock), &second);
    EXPECT_TRUE(second.finished);
    // The registry was given the addresses of locals, so these two leave it before they go out of
    // scope.
    TutorialController::RemoveTutorial(&twin);
    TutorialController::RemoveTutorial(&second);
}

TEST_F(TutorialTest, ATutorialArrowGrowsInAndGoesBackToItsPoolAfterHiding) {
    auto arrow = TutorialController::CreateTutorialArrow({1, 9, 2});
    ASSERT_TRUE(arrow);
    Engine::GameObject* object = arrow->ArrowObject();
    EXPECT_EQ(object->transform().position(), (Engine::Vector3{1, 9, 2}));
    arrow->Show();
    // Checked before any step: Show sets the scale to 0 itself, so the arrow is not seen at full
    // size for a frame.
    EXPECT_EQ(object->transform().localScale(), Engine::Vector3{0});
    StepSeconds(0.5);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-4f);
    bool hidden = false;
    arrow->Hide([&] { hidden = true; });
    StepSeconds(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(arrow->IsDisabled());
    EXPECT_FALSE(object->activeSelf());
}

// A tutorial lets go of its arrow as it hides it: the arrow still goes back to its pool, and the
// next arrow reuses it.
TEST_F(TutorialTest, AHiddenArrowThatNobodyKeepsGoesBackToItsPoolAndIsTakenAgain) {
    auto arrow = TutorialController::CreateTutorialArrow({0, 7, 0});
    ASSERT_TRUE(arrow);
    Engine::GameObject* object = arrow->ArrowObject();
    arrow->Show();
    StepSeconds(0.5);
    arrow->Hide();
    // Gives up the handle while the arrow is still shrinking; the hide has to finish without it.
    arrow.reset();
    StepSeconds(0.5);
    EXPECT_FALSE(object->activeSelf());
    auto next = TutorialController::CreateTutorialArrow({5, 7, 0});
    ASSERT_TRUE(next);
    // The same address proves reuse; a fresh copy of the model would be another object.
    EXPECT_EQ(next->ArrowObject(), object);
}

// The arrow is told by the distance toggle when the player nears its target: it shrinks away
// within its showing distance and grows back beyond it, and leaves the toggle when disabled or
// dropped.
TEST_F(TutorialTest, ANavigationArrowVanishesNearItsTargetThroughTheDistanceToggle) {
    DistanceToggle::Initialise(&player->transform());
    auto arrow = NavigationArrowController::RegisterArrow(&player->transform(), {30, 0, 0});
    ASSERT_TRUE(arrow);
    EXPECT_EQ(DistanceToggle::Count(), 1);
    Engine::Transform* graphics = arrow->ArrowTransform()->GetChild(0);
    StepSeconds(0.6);
    // Reads the opposite way to what one expects: it tells whether the player is near, not whether
    // the arrow can be seen. It is false at 30 m with the graphics at full size, and true at 11.2
    // m with them shrunk to 0.
    EXPECT_FALSE(arrow->IsVisible());
    EXPECT_NEAR(graphics->localScale().x, 1.0f, 1e-4f);
    player->transform().SetPosition({20, 0, 5});  // 11.2 m away on the ground
    StepSeconds(0.6);
    EXPECT_TRUE(arrow->IsVisible());
    EXPECT_NEAR(graphics->localScale().x, 0.0f, 1e-4f);
    // Now 20 m from the target, so the showing distance lies somewhere between 11.2 m and 20 m.
    player->transform().SetPosition({10, 0, 0});
    StepSeconds(0.6);
    EXPECT_FALSE(arrow->IsVisible());
    EXPECT_NEAR(graphics->localScale().x, 1.0f, 1e-4f);
    arrow->DisableArrow();
    EXPECT_EQ(DistanceToggle::Count(), 0);

    auto dropped = NavigationArrowController::RegisterArrow(&player->transform(), {0, 0, 30});
    ASSERT_TRUE(dropped);
    EXPECT_EQ(DistanceToggle::Count(), 1);
    // The controller lets go first, then the local handle. The arrow then leaves the toggle
    // although DisableArrow was never called on it.
    NavigationArrowController::Reset();
    dropped.reset();
    EXPECT_EQ(DistanceToggle::Count(), 0);
    DistanceToggle::Reset();
}

TEST_F(TutorialTest, ANavigationArrowRidesWithThePlayerTurnsToItsTargetAndShrinksOnce) {
    auto arrow = NavigationArrowController::RegisterArrow(&player->transform(), {10, 0, 0});
    ASSERT_TRUE(arrow);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    Engine::Transform* t = arrow->ArrowTransform();
    EXPECT_NEAR(glm::dot(t->forward(), Engine::Vector3{1, 0, 0}), 1.0f, 1e-4f);

    // The target now lies behind the player: the arrow turns towards it a little every frame.
    player->transform().SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(t->position(), (Engine::Vector3{20, 0, 0}));
    // Kept after a single frame as a base for the next check: a turn made all at once would leave
    // nothing to gain in the 120 frames that follow.
    const float firstTurn = glm::dot(t->forward(), Engine::Vector3{-1, 0, 0});
    StepFrames(120);
    EXPECT_GT(glm::dot(t->forward(), Engine::Vector3{-1, 0, 0}), firstTurn);
    EXPECT_NEAR(glm::dot(t->forward(), Engine::Vector3{-1, 0, 0}), 1.0f, 1e-3f);

    // Disabled during the frame: still moved once by the pass, then dropped; a second call does nothing.
    player->transform().SetPosition({21, 0, 0});
    arrow->DisableArrow();
    arrow->DisableArrow();
    // Already true before the next frame, although the arrow is still moved once more.
    EXPECT_TRUE(arrow->IsTargetReached());
    Step();
    EXPECT_EQ(t->position(), (Engine::Vector3{21, 0, 0}));
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    StepSeconds(0.5);
    EXPECT_FALSE(t->gameObject().activeSelf());
}

// The two points differ in height alone, so their direction along the ground has zero length and
// cannot be normalised. The answer is the identity, above and below alike.
TEST(NavigationArrowLook, ATargetStraightAboveGivesNoTurn) {
    const Engine::Quaternion identity{1, 0, 0, 0};
    EXPECT_EQ(NavigationArrowCase::LookRotationTo({1, 0, 1}, {1, 5, 1}), identity);
    EXPECT_EQ(NavigationArrowCase::LookRotationTo({1, 0, 1}, {1, -5, 1}), identity);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
