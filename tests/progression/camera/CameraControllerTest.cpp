/*
 * Checks that the camera controller registers its virtual cameras, switches between them by
 * priority and lets the brain move the rendered camera to the shown one. The shared rig is already
 * started with the main camera shown, so most tests act on it directly. The last two build a
 * second rig on an inactive object and activate it once its fields are filled, because start-up
 * reads them.
 */
#include <gtest/gtest.h>

#include "tests/progression/camera/CameraRigFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(CameraRigTest, StartUpRegistersTheCamerasDetachesThemAndShowsTheFirst) {
    EXPECT_EQ(Shown(), CameraType::Main);
    // MakeCase parents each camera to the rig and leaves mainCameraOffset unset, so both checks
    // show work done at start-up. A camera still under the rig would be dragged along whenever the
    // brain moves it.
    for (const VirtualCameraCase& c : rig->virtualCameras) {
        EXPECT_EQ(c.virtualCamera->transform().parent(), nullptr);
        EXPECT_NE(c.mainCameraOffset.get(), nullptr);
    }
    // The lookup gives the element itself, not a copy, so growing the vector later could leave
    // such a reference dangling.
    EXPECT_EQ(&CameraController::GetCamera(CameraType::Tutorial), &rig->virtualCameras[1]);
    EXPECT_THROW(CameraController::GetCamera(CameraType::Fishing), std::out_of_range);
    EXPECT_THROW(CameraController::EnableCamera(CameraType::Fishing), std::out_of_range);
    EXPECT_EQ(Shown(), CameraType::Main);
    EXPECT_NE(world->Find("[TUTORIAL CAMERA TARGET]"), nullptr);
    EXPECT_FALSE(log.Contains("blender settings are missing"));
}

TEST_F(CameraRigTest, EnablingTheShownTypeChangesNoPriority) {
    VirtualCameraCase& main = rig->virtualCameras[0];
    // 7 is neither of the priorities that switching writes, 0 and 100, so any write would show.
    main.virtualCamera->SetPriority(7);
    CameraController::EnableCamera(CameraType::Main);
    EXPECT_EQ(main.virtualCamera->priority(), 7);
    CameraController::EnableCamera(CameraType::Tutorial);
    EXPECT_EQ(main.virtualCamera->priority(), 0);
    EXPECT_EQ(rig->virtualCameras[1].virtualCamera->priority(), 100);
}

TEST_F(CameraRigTest, TheBrainBlendsToTheEnabledCameraAndBack) {
    player->transform().SetPosition({10, 0, 0});
    CameraController::SetMainTarget(&player->transform());
    Step(0.05);
    EXPECT_NEAR(rigObject->transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(rigObject->transform().position().z, -20.0f, 1e-4f);
    rig->virtualCameras[1].virtualCamera->SetFollow(TutorialCamera::Target());
    CameraController::EnableCamera(CameraType::Tutorial);
    Step(0.05);
    EXPECT_TRUE(brain->isBlending());
    // The blend lasts 1 s and 0.05 s has already run, so this ends just past it.
    StepSeconds(1.0, 0.05);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(rigObject->transform().position().z, -15.0f, 1e-4f);  // the tutorial offset at the origin target
}

TEST_F(CameraRigTest, SmartOffsetsReachTheShownCamerasExtension) {
    VirtualCameraCase& main = rig->virtualCameras[0];
    main.SetCameraOffset({3, 0, 0});
    Step(0.05);
    EXPECT_EQ(main.mainCameraOffset->offset(), Engine::Vector3(0.0f));
    // The offset set earlier was kept while the switch was off and now applies without being set
    // again.
    main.smartOffset = true;
    Step(0.05);
    EXPECT_EQ(main.mainCameraOffset->offset(), Engine::Vector3(3, 0, 0));
}

TEST_F(CameraRigTest, ARigWithoutBlendSettingsLogsAndStillWorks) {
    Engine::GameObject* other = Create("Other Camera");
    other->SetActive(false);
    auto* otherBrain = other->AddComponent<Engine::CameraBrain>();
    auto* controller = other->AddComponent<CameraController>();
    controller->cameraBrain = otherBrain;
    controller->virtualCameras.push_back(MakeCase("Only", CameraType::Main, {0, 1, 0}));
    controller->virtualCameras.push_back(MakeCase("Only Tutorial", CameraType::Tutorial, {0, 1, 0}));
    other->SetActive(true);
    EXPECT_TRUE(log.Contains(
        "[Camera Controller]: Camera blender settings are missing! Create one before using the Camera Controller!"));
    EXPECT_FALSE(otherBrain->enabled());  // until a target is set
    // The static call reaches the rig started last, whose brain stays off until it has something
    // to follow.
    CameraController::SetMainTarget(&player->transform());
    EXPECT_TRUE(otherBrain->enabled());
}

TEST_F(CameraRigTest, TwoCamerasOfOneTypeStopTheStartUp) {
    Engine::GameObject* other = Create("Broken Rig");
    other->SetActive(false);
    auto* controller = other->AddComponent<CameraController>();
    controller->virtualCameras.push_back(MakeCase("One", CameraType::Main, {}));
    controller->virtualCameras.push_back(MakeCase("Two", CameraType::Main, {}));
    other->SetActive(true);
    // The failure is reported in the log and SetActive still returns normally. The type is printed
    // as its number, 0 for Main.
    EXPECT_TRUE(log.Contains("two virtual cameras of type 0"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
