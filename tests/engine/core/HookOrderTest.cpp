/*
 * Records the hooks a component receives and compares them with the exact order expected over
 * whole frames. Tracer appends "name.hook" strings through a global pointer to the fixture's
 * vector, so hooks of different objects land in one sequence. Tests build objects, step the world
 * and read that sequence; those that care only about later frames step once and clear it first, so
 * that creation and Start are out of the way.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

namespace {

// Set only while a HookOrder fixture is alive; Trace drops the entry when it is null.
std::vector<std::string>* gTrace = nullptr;

void Trace(const Component& c, const char* hook) {
    if (gTrace) gTrace->push_back(c.GetName() + "." + hook);
}

class Tracer : public Behaviour {
public:
    void Awake() override { Trace(*this, "Awake"); }
    void OnEnable() override { Trace(*this, "OnEnable"); }
    void Start() override { Trace(*this, "Start"); }
    void Update() override {
        Trace(*this, "Update");
        // Runs after the entry is recorded, so an Update that throws here still shows in the
        // trace.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Trace(*this, "LateUpdate"); }
    void FixedUpdate() override { Trace(*this, "FixedUpdate"); }
    void OnDisable() override { Trace(*this, "OnDisable"); }
    void OnDestroy() override { Trace(*this, "OnDestroy"); }
    std::function<void()> onUpdate;
};

class HookOrder : public WorldTest {
protected:
    HookOrder() { gTrace = &trace; }
    // A derived destructor runs before its members and its base are destroyed, so hooks fired
    // while the base is torn down find null instead of a dead vector.
    ~HookOrder() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(HookOrder, TwoFramesWithAnObjectCreatedMidFrame) {
    GameObject* a = Create("A");
    auto* ta = a->AddComponent<Tracer>();
    // B is added inside A's Update. Its Awake and OnEnable run at once, within AddComponent, but
    // its Start waits for frame 2, so B gets no LateUpdate in frame 1.
    ta->onUpdate = [&] {
        if (Time::frameCount() == 1) Create("B")->AddComponent<Tracer>();
    };
    // A 0.02 s frame holds exactly one fixed step.
    Step(0.02);
    // Fixed steps come before the pending Start hooks, so in this frame A gets a FixedUpdate and
    // B, not yet started, does not.
    Step(0.02);
    std::vector<std::string> expected = {
        "A.Awake", "A.OnEnable",
        // frame 1: A has not started yet, so no fixed update for it
        "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate",
        // frame 2
        "A.FixedUpdate", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(HookOrder, CreationWaitsForFirstActivation) {
    GameObject* parent = Create("P");
    parent->SetActive(false);
    GameObject* child = Create("C", &parent->transform());
    child->AddComponent<Tracer>();
    Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // Activating the parent runs the child's Awake and OnEnable inside this call, without waiting
    // for a step.
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    Step();
    EXPECT_EQ(trace.back(), "C.LateUpdate");
    // Entries 0 and 1 are Awake and OnEnable from the activation, so Start must be the first thing
    // the step adds.
    EXPECT_EQ(trace[2], "C.Start");
}

TEST_F(HookOrder, DisabledBehaviourIsCreatedButNotEnabledOrStarted) {
    GameObject* go = Create("D");
    go->SetActive(false);
    auto* t = go->AddComponent<Tracer>();
    // Awake depends only on the object being active, while OnEnable and Start also need the
    // component enabled. Activation alone therefore leaves just "D.Awake".
    t->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"D.Awake"}));
    t->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"D.Awake", "D.OnEnable", "D.Start", "D.Update", "D.LateUpdate"}));
}

TEST_F(HookOrder, StartRunsOnceAcrossReactivation) {
    GameObject* go = Create("S");
    go->AddComponent<Tracer>();
    Step();
    go->SetActive(false);
    go->SetActive(true);
    Step();
    int starts = 0;
    for (auto& s : trace) starts += s == "S.Start";
    EXPECT_EQ(starts, 1);
    // Shows that the object really was switched off in between, so the single Start was counted
    // across a true reactivation.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "S.OnDisable"), trace.end());
}

TEST_F(HookOrder, UpdatesOnlyWhileEnabledAndActive) {
    GameObject* go = Create("U");
    auto* t = go->AddComponent<Tracer>();
    Step();
    trace.clear();
    t->SetEnabled(false);
    Step();
    // The component is already disabled, so deactivating its object brings no second OnDisable.
    // Enabling it while the object is inactive brings no OnEnable either, which leaves one entry
    // in the trace.
    go->SetActive(false);
    t->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"U.OnDisable"}));
}

TEST_F(HookOrder, DestructionIsDeferredAndRunsDisableThenDestroy) {
    GameObject* parent = Create("P");
    parent->AddComponent<Tracer>();
    GameObject* child = Create("C", &parent->transform());
    child->AddComponent<Tracer>();
    Handle<GameObject> hp(parent), hc(child);
    Step();
    trace.clear();
    // Only marks the parent; the child goes with it. Within each phase the parent comes before the
    // child, and both OnDisable hooks run before either OnDestroy.
    world->Destroy(parent);
    EXPECT_TRUE(hp);  // still there until the end of the frame
    EXPECT_TRUE(hc);
    Step();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    // Destroyed at the end of the frame: this frame's hooks still ran.
    std::vector<std::string> expected = {"P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                                         "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"};
    EXPECT_EQ(trace, expected);
    // Passing true includes inactive objects, so null means the child has left the world and is
    // not merely hidden.
    EXPECT_EQ(world->Find("C", true), nullptr);
}

TEST_F(HookOrder, DestroyingAComponentKeepsTheObject) {
    GameObject* go = Create("K");
    auto* t = go->AddComponent<Tracer>();
    Handle<Tracer> h(t);
    world->Destroy(t);
    Step();
    EXPECT_FALSE(h);
    EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(HookOrder, AnExceptionIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    GameObject* bad = Create("Broken Crane");
    bad->AddComponent<Tracer>()->onUpdate = [] { throw std::runtime_error("cable snapped"); };
    Create("Next")->AddComponent<Tracer>();
    Step();
    // The exception is caught around the single hook: the other object still gets its Update and
    // the frame goes on to LateUpdate.
    EXPECT_TRUE(log.Contains("Exception in Update of 'Broken Crane': cable snapped"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Next.Update"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Next.LateUpdate"), trace.end());
}

TEST_F(HookOrder, ADeadHandleThrowsIntoTheBoundaryInsteadOfCrashing) {
    GameObject* victim = Create("Victim");
    Handle<GameObject> h(victim);
    world->Destroy(victim);
    Step();
    // The lambda holds a copy of the handle, which by now refers to a destroyed object. Using it
    // throws, and the exception is logged like any other from Update.
    Create("User")->AddComponent<Tracer>()->onUpdate = [h] { h->SetActive(true); };
    Step();
    EXPECT_TRUE(log.Contains("Exception in Update of 'User'"));
}

TEST_F(HookOrder, FindSeesInactiveObjectsOnlyWhenAsked) {
    GameObject* go = Create("Hidden");
    go->SetActive(false);
    EXPECT_EQ(world->Find("Hidden"), nullptr);
    EXPECT_EQ(world->Find("Hidden", true), go);
    go->AddComponent<Tracer>();
    EXPECT_EQ(world->FindObjectOfType<Tracer>(), nullptr);
    EXPECT_NE(world->FindObjectOfType<Tracer>(true), nullptr);
}
