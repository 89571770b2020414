/*
 * Covers tasks that count earned money, the list row that shows them and the variables kept in the
 * save. The fixture puts one money task in a database; StartTasks builds a controller on it, and
 * Restart saves, tears down and loads again to show what survives. Progress is driven through the
 * currencies, which the task listens to, and is never set by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/SimpleIntSave.h"
#include "progression/tasks/CollectMoneyTask.h"
#include "progression/tasks/IntTaskData.h"
#include "progression/tasks/IntVariable.h"
#include "progression/tasks/TaskItemUI.h"
#include "progression/tasks/TasksComponents.h"
#include "progression/tasks/TasksController.h"
#include "progression/tasks/VariablesController.h"
#include "tests/framework/currencies/CurrenciesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Money, a fresh save in a temporary data folder and a tasks database with one money task.
class TasksTest : public Orvane::Testing::CurrenciesTest {
protected:
    // The controller and its currencies must exist before a task is started, since the task
    // listens to money changes. The {0} in the description is filled with the target, giving
    // "Collect 100 coins".
    TasksTest() {
        RegisterTasksComponents(Engine::ComponentRegistry::Instance());
        MakeController();
        data = std::make_shared<IntTaskData>();
        data->type = TaskType::CollectMoney;
        data->taskDescription = "Collect {0} coins";
        database = std::make_shared<TasksDatabase>();
        database->tasksInfo = {data};
    }

    TasksController& StartTasks() {
        auto* tasks = Create("Tasks")->AddComponent<TasksController>();
        // The database is assigned before the first frame, and the step then lets the controller
        // create or restore its tasks from it.
        tasks->database = database;
        Step();
        return *tasks;
    }
    // A new run on what was written: the save file read again, new currencies and tasks.
    TasksController& Restart(TasksController& old) {
        // An EXPECT is used because a function that returns a value cannot contain an ASSERT.
        EXPECT_TRUE(SaveController::ForceSave());
        // The old controller is destroyed, and a frame stepped, before the save is reset, so its
        // tasks are gone when the records they use are dropped. The reference passed in is dead
        // afterwards; callers must go on with the returned one.
        world->Destroy(&old.gameObject());
        Step();
        SaveController::Reset();
        SaveController::Initialise(0, false);
        CurrenciesController::Reset();
        MakeController();
        return StartTasks();
    }
    static void Earn(int amount) { CurrenciesController::Add(Currency::Type::Money, amount); }
    static void Spend(int amount) { CurrenciesController::Substract(Currency::Type::Money, amount); }

    std::shared_ptr<IntTaskData> data;
    std::shared_ptr<TasksDatabase> database;
};

TEST_F(TasksTest, AFreshSaveGetsOneOpenMoneyTaskOfTheDefaultTarget) {
    TasksController& tasks = StartTasks();
    ASSERT_EQ(tasks.Tasks().size(), 1u);
    const AbstractTask& task = *tasks.Tasks().front();
    EXPECT_EQ(task.Type(), TaskType::CollectMoney);
    EXPECT_EQ(task.Data(), data.get());
    // No purchase zone offers anything here, so the rewarded money amount is 0.
    EXPECT_EQ(task.Target(), CollectMoneyTask::DEFAULT_TARGET);
    EXPECT_EQ(task.Value(), 0);
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_EQ(tasks.Save()->taskSaves.size(), 1u);
    // The record keeps the type as a plain number, 1 for CollectMoney, so changing the enum's
    // values would change the meaning of saves already written.
    EXPECT_EQ(tasks.Save()->taskSaves.front()->type, 1);
    EXPECT_EQ(task.GetDescription(), "Collect 100 coins");
}

struct MoneyCase {
    const char* name;
    std::vector<int> changes;  // gains above 0, spendings below
    int value;
    bool completed;
    // Counts how often the event is raised, which can be more than once for a task that is already
    // done.
    int completions;
};

class TaskProgressTest : public TasksTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(TaskProgressTest, GainsCountSpendingDoesNotAndTheTaskIsDoneOnlyPastItsTarget) {
    const MoneyCase c = GetParam();
    // Also fills the purse, so the spendings in the cases have money to draw on.
    Earn(1000);  // before the task: not counted
    TasksController& tasks = StartTasks();
    AbstractTask& task = *tasks.Tasks().front();
    int completions = 0;
    task.OnCompleted().Add([&](AbstractTask& t) {
        EXPECT_EQ(&t, &task);
        ++completions;
    });
    for (int change : c.changes) change >= 0 ? Earn(change) : Spend(-change);
    EXPECT_EQ(task.Value(), c.value);
    EXPECT_EQ(task.IsCompleted(), c.completed);
    EXPECT_EQ(completions, c.completions);
}

// The value stops at the target and completion needs a gain that would go past it: 60 + 40 gives
// 100 and stays open, and one coin more completes it with the value still 100. In the last case
// 150 completes at once and each later 10 raises the event again, making three.
INSTANTIATE_TEST_SUITE_P(
    Money, TaskProgressTest,
    testing::Values(MoneyCase{"SpendingTakesNothingBack", {40, -30, 20}, 60, false, 0},
                    MoneyCase{"ExactlyTheTargetStaysOpen", {60, 40}, 100, false, 0},
                    MoneyCase{"TheNextGainCompletes", {100, 1}, 100, true, 1},
                    MoneyCase{"OneBigGainCompletes", {5000}, 100, true, 1},
                    MoneyCase{"GainsAfterwardsCompleteAgain", {150, 10, 10}, 100, true, 3}),
    [](const testing::TestParamInfo<MoneyCase>& info) { return std::string(info.param.name); });

TEST_F(TasksTest, ProgressComesBackAfterARestartAndADoneTaskNoLongerListens) {
    TasksController* tasks = &StartTasks();
    Earn(70);
    tasks = &Restart(*tasks);
    ASSERT_EQ(tasks->Tasks().size(), 1u) << "no second task beside the restored one";
    EXPECT_EQ(tasks->Tasks().front()->Value(), 70);
    EXPECT_EQ(tasks->Tasks().front()->Target(), 100);
    // 70 restored and 50 earned make 120, past the target of 100, so the task is done and its
    // value stops at 100.
    Earn(50);
    ASSERT_TRUE(tasks->Tasks().front()->IsCompleted());

    tasks = &Restart(*tasks);
    ASSERT_EQ(tasks->Tasks().size(), 1u) << "a done task is not replaced";
    AbstractTask& task = *tasks->Tasks().front();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Value(), 100);
    int completions = 0;
    // Within one run a done task raises the event again at each gain, but one restored as done
    // does not listen to money, so earning 500 leaves the count at 0.
    task.OnCompleted().Add([&](AbstractTask&) { ++completions; });
    Earn(500);
    EXPECT_EQ(completions, 0);
}

TEST_F(TasksTest, ASavedTaskWithoutDataIsKeptAndNoNewOneTakesItsPlace) {
    TasksController* tasks = &StartTasks();
    Earn(30);
    // The new controller gets this same database, so clearing it leaves the saved record with no
    // data to build a task from.
    database->tasksInfo.clear();
    tasks = &Restart(*tasks);
    EXPECT_TRUE(tasks->Tasks().empty());
    // The record outlives the missing data with its progress of 30. It is also what keeps a new
    // task from being created in its place.
    ASSERT_EQ(tasks->Save()->taskSaves.size(), 1u);
    EXPECT_EQ(tasks->Save()->taskSaves.front()->value, 30);
    bool logged = false;
    for (const auto& e : log.entries()) logged = logged || e.message.find("No task data for the saved task") != std::string::npos;
    EXPECT_TRUE(logged);

    // This restart writes the save again first, so the 30 that returns has passed through a save
    // made while the task had no data.
    database->tasksInfo = {data};
    tasks = &Restart(*tasks);
    ASSERT_EQ(tasks->Tasks().size(), 1u);
    EXPECT_EQ(tasks->Tasks().front()->Value(), 30);
}

TEST_F(TasksTest, InfoWritesEachTasksFourLines) {
    TasksController& tasks = StartTasks();
    Earn(12);
    // Starts after the setup, so the list holds just the lines that Info writes.
    Engine::LogCapture capture;
    tasks.Info();
    std::vector<std::string> lines;
    for (const auto& e : capture.entries()) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"Collect Money Task", "Value = 12", "Target = 100", "Is Completed = False"}));
}

TEST_F(TasksTest, ARowShowsProgressAndADoneTaskItsGetButton) {
    TasksController& tasks = StartTasks();
    Earn(40);
    // The row's references are filled in before Init, which writes to them.
    auto* row = Create("Row")->AddComponent<TaskItemUI>();
    row->progressText = Create("Progress", &row->transform())->AddComponent<Engine::Text>();
    row->desctiptionText = Create("Description", &row->transform())->AddComponent<Engine::Text>();
    row->progressFill = Create("Fill", &row->transform())->AddComponent<Engine::Image>();
    row->getButtonObject = Create("Get", &row->transform());
    row->rewardObject = Create("Reward", &row->transform());
    AbstractTask* task = tasks.Tasks().front().get();
    row->Init(task);
    EXPECT_EQ(row->progressText->text(), "40/100");
    EXPECT_EQ(row->desctiptionText->text(), "Collect 100 coins");
    EXPECT_FLOAT_EQ(row->progressFill->fillAmount(), 0.4f);
    EXPECT_FALSE(row->getButtonObject->activeSelf());
    EXPECT_TRUE(row->rewardObject->activeSelf());
    // The total is now 140, past the target, and the row is given the same task again to show its
    // new state: the get button replaces the reward.
    Earn(100);
    row->Init(task);
    EXPECT_TRUE(row->getButtonObject->activeSelf());
    EXPECT_FALSE(row->rewardObject->activeSelf());
}

TEST_F(TasksTest, AVariableLivesInItsOwnRecordAndSurvivesARestart) {
    auto variable = std::make_shared<IntVariable>();
    variable->uniqueName = "fish sold";
    // Without a record the value lives in the object alone. Once the controller has given it one,
    // the record's 0 takes over and this 3 is lost, so a value meant to last must be set after
    // that.
    variable->SetValue(3);  // before its record: in memory
    EXPECT_EQ(variable->Value(), 3);
    EXPECT_FALSE(variable->Save());

    auto variables = std::make_shared<VariablesDatabase>();
    // The null entry must be skipped: one variable is left in the list after the step.
    variables->variables = {variable, nullptr};  // a listed asset that is gone
    auto* controller = Create("Variables")->AddComponent<VariablesController>();
    controller->database = variables;
    Step();
    EXPECT_EQ(variables->Variables().size(), 1u);
    ASSERT_TRUE(variable->Save());
    // The key is "Variable:" followed by the unique name, so two variables with the same name
    // would share one record, and renaming one would lose its saved value.
    EXPECT_EQ(variable->Save(), SaveController::GetSaveObject<SimpleIntSave>(std::string("Variable:fish sold")));
    EXPECT_EQ(variable->Value(), 0) << "a new record starts at its default";

    std::vector<int> seen;
    variable->OnValueChanged().Add([&](int v) { seen.push_back(v); });
    variable->SetValue(7);
    EXPECT_EQ(seen, std::vector<int>{7});
    ASSERT_TRUE(SaveController::ForceSave());

    SaveController::Reset();
    SaveController::Initialise(0, false);
    // A new object that shares nothing but the name with the first one, so the 7 can only have
    // come from the save file. InitSave is called directly, without a controller.
    auto again = std::make_shared<IntVariable>();
    again->uniqueName = "fish sold";
    again->InitSave();
    EXPECT_EQ(again->Value(), 7);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
