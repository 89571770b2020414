/*
 * Exercises Event on its own and against a running world: the order of handlers, changes made to
 * the list during a call, removal by object and member function, a handler that throws, and
 * subscribers or connections that end early. Handlers record into local variables, so each test
 * reads the outcome straight after Invoke.
 */
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

namespace {

struct Listener : Behaviour {
    std::vector<int>* out = nullptr;
    void OnValue(int v) { out->push_back(v); }
};

}  // namespace

TEST(Event, HandlersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// A call works over the list as it was when the call began: handlers removed during the call
// still run in it, handlers added during it run from the next call.
TEST(Event, ChangesDuringACallApplyFromTheNextCall) {
    Event<> e;
    std::vector<std::string> calls;
    Connection self, other, added;
    // The handler captures self, other and added by reference because they get their values only
    // when Add returns, which is before Invoke runs it.
    self = e.Add([&] {
        calls.push_back("self");
        e.Remove(self);
        e.Remove(other);
        added = e.Add([&] { calls.push_back("added"); });
    });
    other = e.Add([&] { calls.push_back("other"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, MemberHandlersAreRemovedByIdentity) {
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
        void Other() { n += 100; }
    };
    Counter a, b;
    Event<> e;
    e.Add(&a, &Counter::Hit);
    e.Add(&b, &Counter::Hit);
    e.Add(&a, &Counter::Other);
    e.Remove(&a, &Counter::Hit);
    e.Remove(&a, &Counter::Hit);  // a second removal finds nothing and is harmless
    e.Invoke();
    // Removal matches both the object and the function: a keeps Other, which adds 100, and b keeps
    // its own Hit.
    EXPECT_EQ(a.n, 100);
    EXPECT_EQ(b.n, 1);
}

TEST(Event, AThrowingHandlerDoesNotStopTheOthers) {
    LogCapture log;
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("bad handler"); });
    e.Add([&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("bad handler"));
}

TEST(Event, ScopedConnectionsEndWithTheirScopeAndSurviveTheEvent) {
    auto e = std::make_unique<Event<>>();
    int n = 0;
    {
        auto c = e->Connect([&] { ++n; });
        e->Invoke();
    }
    e->Invoke();
    EXPECT_EQ(n, 1);
    auto late = e->Connect([&] { ++n; });
    e.reset();  // the connection outlives its event safely
    late.Reset();
}

class EventWorld : public WorldTest {};

TEST_F(EventWorld, ADestroyedSubscriberIsNeverCalled) {
    // Being static, the event outlives this test's world and locals, hence the Clear at the end.
    static Event<int> staticEvent;
    std::vector<int> out;
    auto* l = Create("L")->AddComponent<Listener>();
    l->out = &out;
    staticEvent.Add(l, &Listener::OnValue);
    staticEvent.Invoke(1);
    world->Destroy(&l->gameObject());
    // Destroy takes effect at the end of a frame, so the second Invoke has to come after a step.
    Step();
    staticEvent.Invoke(2);
    EXPECT_EQ(out, (std::vector<int>{1}));
    staticEvent.Clear();
}
