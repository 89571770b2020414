// The fishing tutorial in the real game, from the two-piers save: the experience reaches the
// fishing place's level, the tutorial runs its first request step by step as a player plays it
// (a restart on the way resumes its stage), ends when the customer's money is picked up, and
// never starts again; the rod stand appears and sells the next rod.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/animation/SimpleAnimation.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingRodPlaceBehavior.h"
#include "fishing/FishingTutorial.h"
#include "progression/camera/TutorialCamera.h"
#include "tests/fishing/game/FishingTutorialPlay.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

using FishingTutorialGameTest = FishingTutorialPlay;

TEST_F(FishingTutorialGameTest, TheTutorialRunsOnceFromTheUnlockToThePickedMoneyAndTheRodStandThenSellsTheNextRod) {
    PlayTheTutorialToTheSecondRod();
    if (HasFatalFailure()) return;

    // A restart: the tutorial is over for good and the stand stands at once.
    ASSERT_TRUE(Restart(false)) << Errors();
    FishingController* fishing = Fishing();
    ASSERT_NE(fishing, nullptr);
    EXPECT_TRUE(fishing->IsUnlocked());
    EXPECT_TRUE(fishing->FishingTutorial()->IsFinished());
    // The level's own preview of its next zone may fly the camera; the customer is not shown again.
    FishingCustomerBehavior* customer = fishing->FishingCustomer();
    ASSERT_NE(customer, nullptr);
    const Engine::Vector3 shown = customer->CameraPreviewPoint() ? customer->CameraPreviewPoint()->transform().position()
                                                                 : customer->transform().position();
    float nearest = 1e9f;
    for (double t = 0; t < 12 && TutorialCamera::IsActive(); t += kDt) {
        if (TutorialCamera::Target()) nearest = std::min(nearest, glm::distance(TutorialCamera::Target()->position(), shown));
        Step(kDt);
    }
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_GT(nearest, 2.0f) << "the customer is not shown again";
    EXPECT_TRUE(fishing->FishingRodPlace()->gameObject().activeSelf());
    EXPECT_NEAR(fishing->FishingRodPlace()->transform().localScale().x, 1.0f, 1e-4f);
    ASSERT_NE(fishing->FishingRodPlace()->RodVisuals(), nullptr);
    EXPECT_EQ(fishing->FishingRodPlace()->RodVisuals()->name(), "FishingRodVisuals_2(Clone)");
    EXPECT_TRUE(fishing->RequestSpawner().IsActive());
    EXPECT_TRUE(fishing->SpecialRequestOffer().IsActive());
    EXPECT_FALSE(customer->moneyCaseAnimation->gameObject().activeInHierarchy()) << "no request yet: no money case";
    EXPECT_EQ(customer->Basket().StorageTransform()->localScale().x, 0.0f) << "no request yet: no basket";
    StepSeconds(3, kDt);
    EXPECT_TRUE(TutorialEvents().empty()) << "no step is reported again";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
