/*
 * Checks the slot bookkeeping of the tween lists: growth, tick order, removal, compaction and the
 * dropping of all cases through Tween::DestroyObject. Cases are registered through Tween, ticked
 * by stepping the world, and then compared with the state of the list. A kill takes effect in
 * stages: the slot is freed at the end of the next tick, and the gap closes when the following
 * tick starts. That is why several tests step twice before they look at the final slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

class TweenListTest : public TweenTest {
protected:
    TweenListTest() { Step(); }  // the host has started

    // A case that runs for a long time and counts its completions.
    std::shared_ptr<TweenCase> Long(TweenType type = TweenType::Update) {
        // The callback keeps an index, not a pointer, because a later push_back may move the
        // elements of completions. The delay of 100 s is far longer than these tests step, so a
        // count can rise only through Complete().
        const std::size_t i = completions.size();
        completions.push_back(0);
        return Tween::DelayedCall(100.0f, [this, i] { ++completions[i]; }, false, type);
    }
    std::vector<int> completions;
};

// ---- growth ----

struct GrowthRow {
    TweenType type;
    int cases;
    std::size_t length;  // array length afterwards
    int warnings;
    // Also the list name that the growth warning shows in parentheses.
    const char* label;
};

void PrintTo(const GrowthRow& row, std::ostream* os) { *os << row.label << " x" << row.cases; }

class TweenGrowth : public TweenListTest, public ::testing::WithParamInterface<GrowthRow> {};

TEST_P(TweenGrowth, GrowsByFiftyWithOneWarningPerGrowth) {
    const GrowthRow& row = GetParam();
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (int i = 0; i < row.cases; ++i) cases.push_back(Long(row.type));
    const TweenList& list = *Tween::List(row.type);
    EXPECT_EQ(list.tweens().size(), row.length);
    EXPECT_EQ(list.tweensCount(), row.cases);
    // This counts growths of any size, while the full text below names the final length and so
    // must occur once. With 351 cases there are two warnings, but just one of them says 400.
    EXPECT_EQ(log.Count("was adjusted"), row.warnings);
    const std::string expected = std::string("[Tween]: The amount of the tweens (") + row.label +
                                 ") was adjusted. Current size - " + std::to_string(row.length) +
                                 ". Change the default amount to prevent performance leak!";
    if (row.warnings > 0) {
        EXPECT_EQ(log.Count(expected), 1) << expected;
        EXPECT_EQ(log.entries().back().level, Engine::LogLevel::Warning);
    }
    // Slots are handed out in order of registration, and growing must not renumber the cases
    // already there.
    for (int i = 0; i < row.cases; ++i) EXPECT_EQ(cases[static_cast<std::size_t>(i)]->activeId(), i);
    EXPECT_TRUE(SlotsConsistent(list));
}

// The rows imply starting lengths of 300 for update, 30 for fixed (31 cases end at 80 after one
// growth) and 0 for late (one case ends at 50). 300 cases exactly fill the update list, 301 force
// one growth and 351 a second.
INSTANTIATE_TEST_SUITE_P(DefaultSizes, TweenGrowth,
                         ::testing::Values(GrowthRow{TweenType::Update, 300, 300, 0, "update"},
                                           GrowthRow{TweenType::Update, 301, 350, 1, "update"},
                                           GrowthRow{TweenType::Update, 351, 400, 2, "update"},
                                           GrowthRow{TweenType::FixedUpdate, 31, 80, 1, "fixed"},
                                           GrowthRow{TweenType::LateUpdate, 1, 50, 1, "late"}));

TEST_F(TweenListTest, GrownListLosesNoCase) {
    int done = 0;
    // The delays spread from 0.1 s to 0.4 s, so cases end on different ticks and the grown list is
    // compacted again and again while others still run.
    for (int i = 0; i < 301; ++i) Tween::DelayedCall(0.1f + 0.001f * static_cast<float>(i), [&] { ++done; });
    StepSeconds(1.0, 0.05);
    EXPECT_EQ(done, 301);
    EXPECT_EQ(Frame().tweensCount(), 0);
}

// ---- order, removal and compaction ----

TEST_F(TweenListTest, RemovalKeepsTickOrderAndRenumbersAfterTheNextTickStarts) {
    std::vector<char> order;
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (char name : std::string("ABCDE"))
        cases.push_back(Tween::DoFloat(0, 1, 100, [&order, name](float) { order.push_back(name); }));
    // Both kills come before the first tick, so B and D must never report a value.
    cases[1]->Kill();
    cases[3]->Kill();
    Step();
    EXPECT_EQ(std::string(order.begin(), order.end()), "ACE");
    // Freed at the end of that tick; the slots move down when the next one starts.
    EXPECT_EQ(cases[1]->activeId(), -1);
    // E keeps slot 4 although just three cases are left; the gaps at 1 and 3 are still open.
    EXPECT_EQ(cases[4]->activeId(), 4);
    EXPECT_TRUE(Frame().requiresActiveReorganization());
    order.clear();
    Step();
    EXPECT_EQ(std::string(order.begin(), order.end()), "ACE");
    EXPECT_EQ(cases[0]->activeId(), 0);
    EXPECT_EQ(cases[2]->activeId(), 1);
    EXPECT_EQ(cases[4]->activeId(), 2);
    // The lookup id is the highest occupied slot, here 2 for A, C and E in slots 0 to 2.
    EXPECT_EQ(Frame().maxActiveLookupId(), 2);
    EXPECT_TRUE(SlotsConsistent(Frame()));
}

TEST_F(TweenListTest, FreeingOnlyTheLastSlotLowersTheLookupId) {
    auto a = Long();
    auto b = Long();
    b->Kill();
    Step();
    // Slot 1 was the last one in use. The next tick has nothing to move down, but it must still
    // lower the lookup id to 0 and clear the mark to -1.
    EXPECT_EQ(Frame().reorganizeFromId(), 1);
    Step();
    EXPECT_EQ(Frame().maxActiveLookupId(), 0);
    EXPECT_EQ(Frame().reorganizeFromId(), -1);
    EXPECT_EQ(a->activeId(), 0);
}

TEST_F(TweenListTest, KillingTwiceOrInsideItsOwnCompletionIsOneKill) {
    auto keep = Long();
    auto twice = Long();
    twice->Kill();
    twice->Kill();
    // A second entry for the same case could free it twice, which the count and slot checks below
    // would show.
    EXPECT_EQ(Frame().killingTweens().size(), 1u);
    // Declared ahead of the call because the lambda captures it by reference. The delay must be
    // above zero: the callback then runs in a later tick, when self has been assigned.
    std::shared_ptr<TweenCase> self;
    int calls = 0;
    self = Tween::DelayedCall(0.01f, [&] {
        ++calls;
        self->Kill();
    });
    Step();
    EXPECT_EQ(calls, 1);
    // Two of the three cases are gone, the one killed from outside and the one that completed,
    // which leaves keep.
    EXPECT_EQ(Frame().tweensCount(), 1);
    EXPECT_TRUE(SlotsConsistent(Frame()));
    EXPECT_EQ(keep->activeId(), 0);
}

TEST_F(TweenListTest, CaseStartedInACompletionRunsInTheSamePass) {
    std::vector<std::string> events;
    Tween::DoFloat(0, 1, 100, [&](float) { events.push_back("before"); });
    Tween::DelayedCall(0.001f, [&] {
        events.push_back("completed");
        Tween::DoFloat(0, 1, 100, [&](float) { events.push_back("new"); });
    });
    Tween::DoFloat(0, 1, 100, [&](float) { events.push_back("after"); });
    Step();
    // The new case lands in slot 3, behind the three that were there, and the running pass still
    // reaches it. It therefore reports last, yet within the same step.
    EXPECT_EQ(events, (std::vector<std::string>{"before", "completed", "after", "new"}));
}

TEST_F(TweenListTest, ListOperationsReachCasesAboveTheCountBeforeCompaction) {
    auto a = Long();
    auto b = Long();
    auto c = Long();
    a->Kill();
    Step();  // a's slot is free, b and c still sit in slots 1 and 2, the count is 2
    ASSERT_EQ(Frame().tweensCount(), 2);
    ASSERT_EQ(c->activeId(), 2);
    // A loop bounded by the count of 2 would visit slots 0 and 1 and miss c in slot 2. The list
    // operations have to go on up to the highest slot in use.
    Tween::Pause(TweenType::Update);
    EXPECT_TRUE(b->isPaused());
    EXPECT_TRUE(c->isPaused());
    Tween::Resume(TweenType::Update);
    EXPECT_FALSE(c->isPaused());
    Tween::Remove(TweenType::Update);
    Step();
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(Frame().tweensCount(), 0);
    EXPECT_TRUE(SlotsConsistent(Frame()));
}

TEST_F(TweenListTest, AllListOperationsCoverTheThreeLists) {
    auto update = Long(TweenType::Update);
    auto fixed = Long(TweenType::FixedUpdate);
    auto late = Long(TweenType::LateUpdate);
    Tween::PauseAll();
    EXPECT_TRUE(update->isPaused() && fixed->isPaused() && late->isPaused());
    Tween::ResumeAll();
    EXPECT_FALSE(update->isPaused() || fixed->isPaused() || late->isPaused());
    Tween::RemoveAll();
    // A frame of 0.02 s holds at least one fixed step, so the fixed list ticks as well and can
    // free its case.
    Step(0.02);
    for (auto& c : {update, fixed, late}) EXPECT_EQ(c->activeId(), -1);
    // Removal is not completion, so no callback has run.
    EXPECT_EQ(completions, (std::vector<int>{0, 0, 0}));
}

// ---- DestroyObject against kill, complete and later registrations ----

struct Op {
    enum Kind { Add, Kill, Complete, Destroy, Frames } kind;
    // Indexes go on counting across a Destroy: after adding five cases and destroying them, the
    // next case added is number 5. The default of 0 lets operations without an argument leave it
    // out.
    int arg = 0;  // cases to add, case index (in order of adding), or frames
};

struct DestroyRow {
    const char* name;
    std::vector<Op> ops;
    int count;                      // cases on the frame list after the ops and one more frame
    std::vector<int> completedOnce;  // indexes whose completion ran, once, by the end
};

void PrintTo(const DestroyRow& row, std::ostream* os) { *os << row.name; }

class TweenDestroyInterleaving : public TweenListTest, public ::testing::WithParamInterface<DestroyRow> {};

TEST_P(TweenDestroyInterleaving, CountsAndSlotsStayConsistent) {
    const DestroyRow& row = GetParam();
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (const Op& op : row.ops) {
        switch (op.kind) {
            case Op::Add:
                for (int i = 0; i < op.arg; ++i) cases.push_back(Long());
                break;
            // The index may belong to a case that was already dropped; killing through such a
            // handle must leave the newer cases untouched.
            case Op::Kill: cases[static_cast<std::size_t>(op.arg)]->Kill(); break;
            case Op::Complete: cases[static_cast<std::size_t>(op.arg)]->Complete(); break;
            case Op::Destroy: Tween::DestroyObject(); break;
            case Op::Frames: StepFrames(op.arg); break;
        }
        // Checked after each operation, so a state that is wrong between two operations shows up
        // even if a later tick would repair it.
        EXPECT_TRUE(SlotsConsistent(Frame()));
        EXPECT_GE(Frame().tweensCount(), 0);
    }
    // Lets the list work off pending kills and completions, so that the count below covers the
    // survivors alone.
    Step();
    EXPECT_TRUE(SlotsConsistent(Frame()));
    EXPECT_EQ(Frame().tweensCount(), row.count);
    int running = 0;
    for (auto& c : cases)
        if (c->activeId() >= 0) {
            ++running;
            // Matches handle and slot in both directions: the case names a slot, and that slot
            // must hold this very case.
            EXPECT_EQ(Frame().tweens()[static_cast<std::size_t>(c->activeId())], c);
        }
    EXPECT_EQ(running, row.count);
    // The survivors run to their end; what was dropped never completes.
    for (auto& c : cases)
        if (c->activeId() >= 0) c->Complete();
    Step();
    std::vector<int> expected(completions.size(), 0);
    // Indexes that the row doesn't list stay at 0, so an unexpected completion fails as clearly as
    // a missing or repeated one.
    for (int i : row.completedOnce) expected[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(completions, expected);
    EXPECT_EQ(Frame().tweensCount(), 0);
    EXPECT_TRUE(SlotsConsistent(Frame()));
}

// In DestroyWithAHoleAboveTheCount, freeing slot 2 of five leaves four cases in slots 0, 1, 3 and
// 4, so Destroy must also clear slot 4, which lies above the count. The two Complete rows differ
// by one tick: Complete() takes effect on the next tick, so a Destroy before it drops case 1
// without a completion, while a Destroy after it finds case 1 already reported.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenDestroyInterleaving,
    ::testing::Values(
        DestroyRow{"KillThenDestroy", {{Op::Add, 5}, {Op::Kill, 1}, {Op::Destroy}, {Op::Add, 2}}, 2, {5, 6}},
        DestroyRow{"TwoKillsThenDestroy",
                   {{Op::Add, 3}, {Op::Kill, 0}, {Op::Kill, 1}, {Op::Destroy}, {Op::Add, 1}},
                   1,
                   {3}},
        DestroyRow{"DestroyWithAHoleAboveTheCount",
                   {{Op::Add, 5}, {Op::Frames, 1}, {Op::Kill, 2}, {Op::Frames, 1}, {Op::Destroy}, {Op::Add, 3}},
                   3,
                   {5, 6, 7}},
        DestroyRow{"KillDroppedHandlesAfterDestroy",
                   {{Op::Add, 3}, {Op::Destroy}, {Op::Add, 2}, {Op::Kill, 0}, {Op::Kill, 1}, {Op::Kill, 2}},
                   2,
                   {3, 4}},
        DestroyRow{"CompleteThenDestroyBeforeItsTick",
                   {{Op::Add, 4}, {Op::Complete, 1}, {Op::Destroy}, {Op::Frames, 2}, {Op::Add, 1}},
                   1,
                   {4}},
        DestroyRow{"CompleteTickThenDestroy",
                   {{Op::Add, 4}, {Op::Complete, 1}, {Op::Frames, 1}, {Op::Destroy}, {Op::Add, 2}},
                   2,
                   {1, 4, 5}},
        DestroyRow{"DestroyTwiceThenKillEverything",
                   {{Op::Add, 2}, {Op::Destroy}, {Op::Destroy}, {Op::Add, 2}, {Op::Kill, 2}, {Op::Kill, 0},
                    {Op::Frames, 1}, {Op::Add, 1}},
                   2,
                   {3, 4}},
        DestroyRow{"KillLastThenDestroyThenKillFirst",
                   {{Op::Add, 4}, {Op::Frames, 1}, {Op::Kill, 3}, {Op::Frames, 1}, {Op::Kill, 0}, {Op::Destroy},
                    {Op::Frames, 1}, {Op::Add, 2}, {Op::Kill, 4}},
                   1,
                   {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenListTest, DestroyObjectFromACallbackDuringATick) {
    int after = 0;
    float last = -1;
    // The closure of the tween holds its own reference to this value, so the use count tells
    // whether the closure still exists.
    auto captured = std::make_shared<int>(42);
    Tween::DoFloat(0, 1, 100, [&, captured](float v) {
        last = v;
        Tween::DestroyObject();
        // This callback's own captures must outlive the call that dropped its case.
        EXPECT_EQ(*captured, 42);
    });
    auto later = Tween::DoFloat(0, 1, 100, [&](float) { ++after; });
    Step();
    EXPECT_GT(last, 0.0f);
    // The second case sits behind the first in the same pass, so dropping all cases must also keep
    // the rest of that pass from ticking them.
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(later->isActive());
    EXPECT_EQ(Frame().tweensCount(), 0);
    EXPECT_EQ(captured.use_count(), 1);  // released once the tick was over
    auto next = Long();
    Step();
    // Slot numbering starts again at 0 after the drop.
    EXPECT_EQ(next->activeId(), 0);
    EXPECT_TRUE(SlotsConsistent(Frame()));
}

TEST_F(TweenListTest, DestroyObjectStopsTheHostsRoutinesAndKeepsFrameCounts) {
    int steps = 0;
    auto routine = [&]() -> Engine::Routine {
        for (;;) {
            ++steps;
            co_await Engine::WaitForNextFrame();
        }
    };
    Tween::InvokeCoroutine(routine());
    Step();
    const int frames = Tween::UpdateFramesCount();
    // Read after the first step, so any later growth would mean that the routine outlived
    // DestroyObject.
    const int seen = steps;
    Tween::DestroyObject();
    StepFrames(3);
    EXPECT_EQ(steps, seen);
    // The host itself stays and goes on counting: exactly the three frames stepped since.
    EXPECT_EQ(Tween::UpdateFramesCount(), frames + 3);
}

}  // namespace
}  // namespace Orvane::Testing
