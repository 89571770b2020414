/*
 * Loads the real Game.json into a prepared world, lets it run for one second and reads the task
 * list through the static TasksController instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "progression/tasks/TasksController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The real main scene on a fresh save.
class TasksGameTest : public Engine::Testing::SceneTest {
protected:
    TasksGameTest() {
        if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    }
    ~TasksGameTest() override {
        // The world goes first, while the level and save state its objects may use still stands.
        // Both are static and would otherwise carry over into the next test.
        world.reset();
        LevelController::Reset();
        SaveController::Reset();
    }

    Engine::Testing::TempFolder temp;
};

const std::string kMainScene = std::string(KELP_TEST_DIR) + "/../../../../assets/scenes/Game.json";

TEST_F(TasksGameTest, AFreshGameGetsItsMoneyTask) {
    ASSERT_TRUE(Load(kMainScene));
    StepSeconds(1);
    TasksController* tasks = TasksController::Instance();
    ASSERT_NE(tasks, nullptr);
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(tasks->Tasks().size(), 1u);
    EXPECT_EQ(tasks->Tasks().front()->Type(), TaskType::CollectMoney);
    EXPECT_GT(tasks->Tasks().front()->Target(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
