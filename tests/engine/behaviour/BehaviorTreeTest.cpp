/*
 * Builds behaviour trees from JSON assets and checks the order in which their tasks start, update
 * and end. Probe tasks write each hook call to a shared trace and take their results from scripted
 * queues, so a test sets the answers, enables the tree, steps the world and compares the trace.
 * Enabling only arms the tree; the tasks run in later frames. Other tests cover variables bound to
 * fields or to the owner's components, faulty assets, and stops or restarts requested from inside
 * a task.
 */
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviorTypes.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/SharedComponent.h"
#include "engine/behaviour/TaskVariables.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;

namespace {

// What the probe tasks did, in order: "start A", "update A", "end A".
std::vector<std::string> trace;
// The answers each probe gives to its updates, in turn; Running once they run out.
std::map<std::string, std::deque<TaskStatus>> answers;
// A probe that stops or restarts its tree from inside its update.
std::string stopper, restarter, thrower;

// A scripted leaf whose identity is the value of its label variable, not its node name. That value
// keys the answer queue and is compared with stopper, restarter and thrower, so one class can play
// every role in a tree.
struct ProbeTask : BehaviorTask {
    SharedString* label = nullptr;
    // The string is the field name that an asset's "variables" entry refers to; binding points
    // label at the tree's variable. Name() dereferences it, so binding has to come before the
    // hooks.
    void BindVariables(TaskVariables& v) override { v.Bind("label", label); }
    const std::string& Name() const { return label->Value(); }
    void OnStart() override { trace.push_back("start " + Name()); }
    TaskStatus OnUpdate() override {
        // Recorded before anything else, so an update that throws still appears in the trace.
        trace.push_back("update " + Name());
        // Throwing comes before the queue is read, so a thrown update uses up no answer.
        if (Name() == thrower) throw std::runtime_error("probe failed");
        // The request is made in the middle of the update, and the probe still returns its
        // scripted status. The tree therefore has to deal with both.
        if (Name() == stopper) tree().DisableBehavior();
        if (Name() == restarter) {
            // Cleared before the restart is asked for, so that the same probe in the new run does
            // not restart the tree again, and so on without end.
            restarter.clear();
            tree().EnableBehavior();
        }
        // Indexing creates an empty queue for a probe without a script, which then reads as
        // Running.
        auto& queue = answers[Name()];
        if (queue.empty()) return TaskStatus::Running;
        TaskStatus s = queue.front();
        queue.pop_front();
        return s;
    }
    void OnEnd() override { trace.push_back("end " + Name()); }
};

// A component for MarkerTask to find. Its default of 7 differs from the 42 a test sets and from
// the -1 that stands for no marker.
struct Marker : Behaviour {
    const char* TypeName() const override { return "Marker"; }
    int value = 7;
    static void Reflect(TypeBuilder<Marker>& t) { t.Field("value", &Marker::value); }
};

// Reads the marker of its tree's object through an owner-bound variable.
struct MarkerTask : BehaviorTask {
    SharedComponent<Marker>* marker = nullptr;
    SharedInt* seen = nullptr;
    void BindVariables(TaskVariables& v) override {
        v.Bind("marker", marker);
        v.Bind("seen", seen);
    }
    TaskStatus OnUpdate() override {
        // The marker's value is null when the owner has no such component; -1 records that case.
        seen->SetValue(marker->Value() ? marker->Value()->value : -1);
        return TaskStatus::Success;
    }
};

// Short names for the answer scripts below.
constexpr TaskStatus S = TaskStatus::Success, F = TaskStatus::Failure;

}  // namespace

class BehaviorTreeTest : public Testing::SceneTest {
protected:
    // Types must be known before an asset naming them is built. The trace, the queues and the
    // three role names are globals that outlive a test, so they are emptied here for the next one.
    BehaviorTreeTest() {
        RegisterBehaviourComponents(ComponentRegistry::Instance());
        ComponentRegistry::Instance().Register<Marker>("Marker");
        BehaviorTypes::RegisterTask<ProbeTask>("Probe");
        BehaviorTypes::RegisterTask<MarkerTask>("MarkerTask");
        trace.clear();
        answers.clear();
        stopper.clear();
        restarter.clear();
        thrower.clear();
    }

    // A probe node named `name` (its label variable must be declared, see Labels).
    static std::string Probe(const std::string& name) {
        // Probe("A") gives a node of type Probe whose label field is bound to the variable A.
        // Without that variable in the asset the label would not read "A".
        return R"({"type": "Probe", "name": ")" + name + R"(", "variables": [{"field": "label", "variable": ")" + name +
               R"("}]})";
    }
    // Labels({"A", "B"}) gives two SharedString entries joined by a comma, each holding its own
    // name as its value. The caller supplies the surrounding brackets.
    static std::string Labels(std::initializer_list<const char*> names) {
        std::string s;
        for (const char* n : names) {
            if (!s.empty()) s += ",";
            s += std::string(R"({"name": ")") + n + R"(", "type": "SharedString", "value": ")" + n + R"("})";
        }
        return s;
    }
    BehaviorTree* MakeTree(const std::string& assetName, const std::string& json) {
        // An empty json means the asset was added earlier in the same test, which is how two trees
        // come to share one asset.
        if (!json.empty()) Testing::AddFixtureDataAsset(*world, assetName, json);
        GameObject* go = Create("Walker");
        // The object is inactive while the component is added and given its asset, so the tree is
        // not enabled before it has one. Activating it last lets startWhenEnabled work.
        go->SetActive(false);
        auto* t = go->AddComponent<BehaviorTree>();
        t->tree = Assets::Load<BehaviorTreeAsset>(assetName);
        go->SetActive(true);
        return t;
    }
    // Returns the trace and empties it, so each check sees just the hooks since the previous one.
    std::vector<std::string> Take() {
        auto t = trace;
        trace.clear();
        return t;
    }
};

TEST_F(BehaviorTreeTest, ASequenceGoesOnWithinATickWhileChildrenSucceed) {
    BehaviorTree* tree = MakeTree("SeqTree", R"({"type": "BehaviorTreeAsset", "fields": {
        "variables": [)" + Labels({"A", "B", "C"}) + R"(],
        "root": {"type": "Sequence", "children": [)" + Probe("A") + "," + Probe("B") + "," + Probe("C") + "]}}}");
    // A's success lets B start in the same tick, while B's Running ends the tick. The second step
    // goes on with B without starting it again, and C's failure then fails the sequence.
    answers["A"] = {S};
    answers["B"] = {TaskStatus::Running, S};
    answers["C"] = {F};
    tree->EnableBehavior();
    EXPECT_TRUE(Take().empty());  // the first tick comes with the next update
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B"}));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"update B", "end B", "start C", "update C", "end C"}));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_FALSE(tree->IsRunning());
    // A finished tree stays finished; further frames do not start it again.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviorTreeTest, ASelectorStopsAtTheFirstSuccess) {
    BehaviorTree* tree = MakeTree("SelTree", R"({"fields": {
        "variables": [)" + Labels({"A", "B", "C"}) + R"(],
        "root": {"type": "Selector", "children": [)" + Probe("A") + "," + Probe("B") + "," + Probe("C") + "]}}}");
    // C has no answer and would leave the tree Running, so the final Success also shows that it
    // was not reached.
    answers["A"] = {F};
    answers["B"] = {S};
    tree->EnableBehavior();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B", "end B"}));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, ARepeatStartsEachNewRunAtTheNextTick) {
    BehaviorTree* tree = MakeTree("RepTree", R"({"fields": {"variables": [)" + Labels({"A"}) + R"(],
        "root": {"type": "Repeat", "count": 3, "children": [)" + Probe("A") + "]}}}");
    // One answer more than the count of 3, so that a fourth run would be possible and would show
    // in the trace.
    answers["A"] = {S, S, S, S};
    tree->EnableBehavior();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A"}));
    StepFrames(2);
    // Two more runs, one per frame, with three hooks each.
    EXPECT_EQ(Take().size(), 6u);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviorTreeTest, ARepeatThatEndsOnFailureFailsWithTheFirstFailedRun) {
    // No count is given, so here the failure is what ends the repeat.
    BehaviorTree* tree = MakeTree("RepFailTree", R"({"fields": {"variables": [)" + Labels({"A"}) + R"(],
        "root": {"type": "Repeat", "endOnFailure": true, "children": [)" + Probe("A") + "]}}}");
    answers["A"] = {S, S, F};
    tree->EnableBehavior();
    // Three runs of three hooks make the 9 entries; the two frames left over add nothing.
    StepFrames(5);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(Take().size(), 9u);
}

TEST_F(BehaviorTreeTest, EnablingAgainRestartsFromTheRootAndDisablingEndsTheRunningTask) {
    BehaviorTree* tree = MakeTree("RestartTree", R"({"fields": {"variables": [)" + Labels({"A", "B"}) + R"(],
        "root": {"type": "Sequence", "children": [)" + Probe("A") + "," + Probe("B") + "]}}}");
    // One success for each of the two runs. B has no script, so it is the running task whenever
    // the tree is interrupted.
    answers["A"] = {S, S};
    tree->EnableBehavior();
    Step();
    Take();
    ASSERT_EQ(tree->RunningTask() != nullptr, true);
    // Enabling a running tree ends the current task inside the call, but the new run waits for the
    // next step, so the trace holds only "end B" here.
    tree->EnableBehavior();
    EXPECT_EQ(Take(), (std::vector<std::string>{"end B"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B"}));
    tree->DisableBehavior();
    EXPECT_EQ(Take(), (std::vector<std::string>{"end B"}));
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_EQ(tree->RunningTask(), nullptr);
    StepFrames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviorTreeTest, AStopOrRestartAskedByATaskTakesEffectWhenItsHookReturns) {
    BehaviorTree* tree = MakeTree("StopTree", R"({"fields": {"variables": [)" + Labels({"A", "B"}) + R"(],
        "root": {"type": "Sequence", "children": [)" + Probe("A") + "," + Probe("B") + "]}}}");
    stopper = "A";
    // A success would normally take the sequence on to B in the same tick; the stop has to win.
    answers["A"] = {S};
    tree->EnableBehavior();
    Step();
    // A's own update succeeded and ended it; B never starts.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A"}));
    EXPECT_FALSE(tree->IsRunning());

    stopper.clear();
    // B would answer Running, so its "end B" in the first trace comes from the restart and not
    // from a finished task.
    restarter = "B";
    answers["A"] = {S, S};
    tree->EnableBehavior();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B", "end B"}));
    EXPECT_TRUE(tree->IsRunning());
    // The new run begins at the root one frame later. The role name is empty by now, so B simply
    // keeps running.
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B"}));
}

TEST_F(BehaviorTreeTest, ATreeThatStartsWhenEnabledFollowsItsObject) {
    BehaviorTree* tree = MakeTree("AutoTree", R"({"fields": {"startWhenEnabled": true,
        "variables": [)" + Labels({"A"}) + R"(], "root": )" + Probe("A") + "}}");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A"}));
    // Deactivating the object ends the task at once, with no step in between. Disabling the
    // component further down does the same.
    tree->gameObject().SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end A"}));
    tree->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A"}));
    tree->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end A"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviorTreeTest, ATaskThatThrowsIsReportedAndFails) {
    BehaviorTree* tree = MakeTree("ThrowTree", R"({"fields": {"variables": [)" + Labels({"A", "B"}) + R"(],
        "root": {"type": "Selector", "children": [)" + Probe("A") + "," + Probe("B") + "]}}}");
    // A has no scripted answer, so the selector can only move on to B because the exception counts
    // as a failure. The task still gets its end hook.
    thrower = "A";
    answers["B"] = {S};
    tree->EnableBehavior();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "update A", "end A", "start B", "update B", "end B"}));
    EXPECT_TRUE(log.Contains("probe failed"));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, VariablesTakeTheirValueFromTheAssetOrTheTreesObject) {
    // The marker variable takes its value from the tree's own object, while seen starts with the 3
    // given in the asset.
    BehaviorTree* tree = MakeTree("VarTree", R"({"fields": {
        "variables": [{"name": "marker", "type": "SharedMarker", "bindToOwner": true},
                      {"name": "seen", "type": "SharedInt", "value": 3}],
        "root": {"type": "MarkerTask"}}})");
    // SharedMarker is registered after the tree is made but before EnableBehavior, after which the
    // variables can be read.
    BehaviorTypes::RegisterVariable<SharedComponent<Marker>>("SharedMarker");
    tree->gameObject().AddComponent<Marker>()->value = 42;
    tree->EnableBehavior();
    EXPECT_EQ(tree->GetVariable<SharedInt>("seen")->Value(), 3);
    Step();
    EXPECT_EQ(tree->GetVariable<SharedInt>("seen")->Value(), 42);
    // Two trees of one asset keep variables of their own.
    BehaviorTree* other = MakeTree("VarTree", "");
    other->EnableBehavior();
    Step();
    EXPECT_EQ(other->GetVariable<SharedInt>("seen")->Value(), -1);
    EXPECT_EQ(tree->GetVariable<SharedInt>("seen")->Value(), 42);
}

TEST_F(BehaviorTreeTest, AFieldWithoutItsVariableIsReportedAndReadsADefault) {
    // The asset lacks marker altogether and declares seen as a float where the task expects an
    // int.
    BehaviorTree* tree = MakeTree("MissingVarTree", R"({"fields": {
        "variables": [{"name": "seen", "type": "SharedFloat"}],
        "root": {"type": "MarkerTask"}}})");
    tree->EnableBehavior();
    EXPECT_TRUE(log.Contains("field 'marker' is bound to no variable of the tree"));
    EXPECT_TRUE(log.Contains("field 'seen' is bound to a variable of another type"));
    // OnUpdate dereferences both fields, so reaching Success shows that an unbound field still
    // points at a usable default variable.
    Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, AFaultyTreeIsReportedAndDoesNotRun) {
    struct Case {
        const char* root;
        const char* message;
    };
    // One case each for an unknown type, a wrong number of children, a count out of range and
    // children under a leaf. A count of -1 is still allowed, as the message says.
    const Case cases[] = {
        {R"({"type": "Jump"})", "unknown node type 'Jump'"},
        {R"({"type": "Repeat", "children": []})", "needs exactly one child"},
        {R"({"type": "Repeat", "count": -2, "children": [{"type": "MarkerTask"}]})", "count below -1"},
        {R"({"type": "MarkerTask", "children": [{"type": "MarkerTask"}]})", "cannot have children"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Emptied for each case, so a message from the case before cannot match.
        log.Clear();
        // MakeTree loads by name, so each case gets an asset name of its own, from Faulty0 to
        // Faulty3.
        BehaviorTree* tree = MakeTree("Faulty" + std::to_string(i++), std::string(R"({"fields": {"root": )") + c.root + "}}");
        tree->EnableBehavior();
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_FALSE(tree->IsBuilt());
        EXPECT_FALSE(tree->IsRunning());
        // A frame with the unbuilt tree in the world has to pass without trouble.
        Step();
    }
    log.Clear();
    GameObject* go = Create("No Asset");
    go->AddComponent<BehaviorTree>()->EnableBehavior();
    EXPECT_TRUE(log.Contains("has no tree asset"));
}

TEST_F(BehaviorTreeTest, ATreeStoppedBeforeItsFirstFrameStaysStopped) {
    BehaviorTree* tree = MakeTree("EarlyStopTree", R"({"fields": {"startWhenEnabled": true,
        "variables": [)" + Labels({"A"}) + R"(], "root": )" + Probe("A") + "}}");
    // MakeTree has already activated the object, so the automatic start was requested before this
    // call takes it back.
    tree->DisableBehavior();
    StepFrames(3);  // the component's own start hook comes and goes
    EXPECT_FALSE(tree->IsRunning());
    EXPECT_TRUE(Take().empty());
}
