/*
 * Sends items through the flight service and checks where they are during the trip and whose child
 * they are at the end. One test runs the job by hand against the expected curve; another compares
 * the parallel run with single runs of the same job. Many of the others change a pile while the
 * job is under way, using InNextWindow to act from a probe's update. Inside that window a removal
 * only marks a flight and a new flight waits in a separate list; both are settled when the window
 * closes. Between frames the same requests take effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/jobs/Jobs.h"
#include "framework/core/Bezier.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Zero for equal rotations. The absolute value is there because a unit quaternion and its negative
// describe the same rotation. Two rotations 90 degrees apart give 1 - cos(45°), about 0.29.
float RotationGap(const Quaternion& a, const Quaternion& b) { return 1 - std::abs(glm::dot(a, b)); }

class FlightTest : public ResourcesTest {
protected:
    // Every pile made here reports into the same `finished`, so a test with two piles reads one
    // combined number.
    CountingPile* MakeCounting(const char* name, Vector3 at, float speed = 4) {
        return MakePile<CountingPile>(name, [&](CountingPile& p) {
            p.positionData = Column(3, 0.5f);
            p.data = PileData({1, 1, 1}, {1, 1, 1}, true, speed);
            p.finished = &finished;
        }, at);
    }
    // Finds only flights already in the main list; one that still waits in NewFlightCases gives
    // null. The pointer leads into the service's list, so look it up again after each step.
    const ResourcePileFlightBehavior::ItemFlightCase* CaseOf(const ResourceBehavior* item) const {
        for (const auto& c : flights->FlightCases())
            if (c.item.get() == item) return &c;
        return nullptr;
    }
    // Runs `fn` once, inside the next frame's job window.
    void InNextWindow(std::function<void()> fn) {
        if (!probe) probe = Create("Probe")->AddComponent<FrameProbe>();
        probe->onUpdate = [this, fn] {
            probe->onUpdate = nullptr;
            // Needs a flight already under way, as otherwise no window is open. A failed ASSERT
            // leaves only this lambda, so `fn` is skipped while the test itself goes on.
            ASSERT_TRUE(flights->isFlying()) << "the probe runs after the flight service's update";
            fn();
        };
    }
    int finished = 0;
    FrameProbe* probe = nullptr;
};

TEST_F(FlightTest, AnItemFlownIntoAMovingStorageLandsOnItsSlot) {
    CountingPile* pile = MakeCounting("Moving", {0, 0, 0});
    pile->shmiak = true;
    pile->SetShmiak(true);
    // The turn and the steady movement shift the slot in world space every frame, so a target
    // worked out once at the start would be missed.
    pile->transform().SetRotation(Engine::Math::Euler(0, 30, 0));
    pile->gameObject().AddComponent<Mover>()->velocity = {1.5f, 0, 0.5f};
    Step();
    TestItem* item = Item(ResourceType::Fish_1, {0, 2, 8});
    ASSERT_TRUE(pile->Store(item));
    const auto& slot = pile->slots[0];
    EXPECT_TRUE(slot->isStill);
    // Flights are looked up by the address of their slot, not by item.
    ASSERT_TRUE(flights->Has(slot.get()));

    ASSERT_TRUE(StepUntil([&] { return !flights->Has(slot.get()); }, 10));
    EXPECT_EQ(item->transform().parent(), &pile->transform());
    // Local values are held to a tighter tolerance than the world position, which also passes
    // through the pile's rotation and so gathers rounding error.
    ExpectNear(item->transform().localPosition(), slot->adjustedLocalPos, 1e-6f);
    ExpectNear(item->transform().localScale(), Vector3(1.0f), 1e-6f);
    ExpectNear(item->transform().position(), pile->transform().TransformPoint(slot->adjustedLocalPos));
    EXPECT_FALSE(slot->isStill);
    EXPECT_EQ(finished, 1) << "nearly done once, though the progress stays past 0.9 for many frames";
    EXPECT_EQ(item->stored, 1) << "the storage wants landings reported";

    // The pile keeps moving after the landing. The item must ride along as its child, and no
    // second report may come in.
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
    ExpectNear(item->transform().position(), pile->transform().TransformPoint(slot->adjustedLocalPos));
}

TEST_F(FlightTest, TheJobFollowsTheCurveAndTheShorterArc) {
    ResourcePileFlightBehavior::FlightData d;
    d.startPosition = {0, 0, 0};
    d.startRotation = Engine::Math::Euler(0, -20, 0);
    d.storagePosition = {4, 0, 2};
    d.storageRotation = Engine::Math::Euler(0, 90, 0);
    d.adjustedLocalPos = {1, 0.5f, 0};
    d.adjustedLocalRotation = Engine::Math::Euler(0, 45, 0);
    // The first three numbers offset a control point, turned by the storage's rotation; the fourth
    // is time. key1.w is the time elapsed and key2.w the duration, here 2.
    d.key1 = {0, 2, 0, 0};
    d.key2 = {0, 1, 1, 2};
    const Quaternion& r = d.storageRotation;
    const Vector3 target = d.storagePosition + r * d.adjustedLocalPos;
    const Vector3 p1 = d.startPosition + r * Vector3(d.key1);
    const Vector3 p2 = target + r * Vector3(d.key2);
    // A copy, so it keeps its sign when the input rotation is negated further down.
    const Quaternion targetRotation = r * d.adjustedLocalRotation;

    const float pi = 3.1415927f;
    // Progress follows a half cosine wave, (1 - cos(pi * t)) / 2, where t is elapsed over
    // duration. For 0.5 of 2 seconds t is 0.25, which gives about 0.146 and not 0.25.
    const struct {
        float elapsed;
        float eased;
    } cases[] = {{0, 0}, {0.5f, (1 - std::cos(pi / 4)) / 2}, {1, 0.5f}, {2, 1}};
    for (const auto& c : cases) {
        d.key1.w = c.elapsed;
        ResourcePileFlightBehavior::ResultData out;
        // Runs the job for index 0 on this thread, with one input and one output in place of the
        // service's arrays.
        ResourcePileFlightBehavior::ItemsFlightJob{&d, &out}.Execute(0);
        EXPECT_NEAR(out.position.w, c.eased, 1e-6f) << c.elapsed;
        ExpectNear(Vector3(out.position), Bezier::EvaluateCubic(d.startPosition, p1, p2, target, c.eased));
        EXPECT_LT(RotationGap(out.rotation, glm::slerp(d.startRotation, targetRotation, c.eased)), 1e-5f) << c.elapsed;
    }

    // A target given as the negated quaternion is the same rotation: no long way round.
    d.adjustedLocalRotation = -d.adjustedLocalRotation;
    // Halfway is where a wrong turn shows most. From -20 to 135 degrees the short arc passes 57.5;
    // the long one would pass -122.5, exactly opposite, for a gap of 1.
    d.key1.w = 1;
    ResourcePileFlightBehavior::ResultData out;
    ResourcePileFlightBehavior::ItemsFlightJob{&d, &out}.Execute(0);
    EXPECT_LT(RotationGap(out.rotation, glm::slerp(d.startRotation, targetRotation, 0.5f)), 1e-5f);

    d.key2.w = 0;  // no duration: the end, never 0/0
    ResourcePileFlightBehavior::ItemsFlightJob{&d, &out}.Execute(0);
    EXPECT_FLOAT_EQ(out.position.w, 1);
    ExpectNear(Vector3(out.position), target);
}

TEST_F(FlightTest, EveryFlightOfTheParallelJobIsAppliedToItsOwnItem) {
    // Without worker threads the rest would still pass but would say nothing about parallel parts.
    ASSERT_TRUE(Engine::Jobs::parallel());
    std::vector<ResourcePileChaoticBehavior*> piles;
    // Seven piles of 220 places hold 1540 items. The number stored below depends on kPartSize, so
    // a part size above 546 would need more places here. The low speed keeps all items in the air
    // for the frames checked.
    for (int i = 0; i < 7; ++i) piles.push_back(MakeStack(220, 0.05f, {3.0f * static_cast<float>(i), 0, 0}, 0.5f));
    Step();
    const int flying = 3 * static_cast<int>(ResourcePileFlightBehavior::kPartSize) - 100;  // the job runs in parts
    for (int i = 0; i < flying; ++i)
        ASSERT_TRUE(piles[static_cast<std::size_t>(i % 7)]->Store(
            Item(ResourceType::Box, {static_cast<float>(i % 13), 5, static_cast<float>(i / 13)})));
    // Works out each flight again with a single run of the job and compares that with where the
    // item really is. The inputs are matched to the case first, so a list that slipped by one
    // entry fails there and not as a puzzling difference in position.
    auto check = [&] {
        for (std::size_t i = 0; i < flights->FlightCases().size(); ++i) {
            const auto& c = flights->FlightCases()[i];
            const ResourcePileFlightBehavior::FlightData& input = flights->JobInput(i);
            ASSERT_EQ(input.key1.w, c.elapsed) << i;
            ASSERT_EQ(input.startPosition, c.data.startPosition) << i;
            ResourcePileFlightBehavior::ResultData expected;
            ResourcePileFlightBehavior::ItemsFlightJob{&input, &expected}.Execute(0);
            ExpectNear(c.item->transform().position(), Vector3(expected.position), 1e-5f);
            ASSERT_LT(RotationGap(c.item->transform().rotation(), expected.rotation), 1e-6f) << i;
        }
    };
    StepFrames(3);
    ASSERT_EQ(flights->Count(), flying);
    check();
    // Taking some out moves the rest down the list; each must still get its own result.
    for (ResourcePileChaoticBehavior* pile : {piles[0], piles[3], piles[5]}) pile->Clear();
    // Takes flights from a pile that keeps others, so gaps arise among flights that go on as well
    // as where whole piles were cleared.
    for (int i = 0; i < 20; ++i) piles[1]->WithdrawFromTop();
    ASSERT_LT(flights->Count(), flying);
    StepFrames(2);
    check();
}

TEST_F(FlightTest, ARemovalInsideTheJobWindowNeverLands) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    TestItem* item = Item(ResourceType::Fish_1, {0, 0, 6});
    ASSERT_TRUE(pile->Store(item));
    StepFrames(20);
    // The last position applied before the withdrawal. The running job still computes a newer one
    // for this item, and that result must be dropped.
    const Vector3 lastResult = item->transform().position();
    ResourceBehavior* withdrawn = nullptr;
    bool markedButKnown = false;
    InNextWindow([&] {
        withdrawn = pile->Withdraw(ResourceType::Fish_1);
        markedButKnown = flights->Has(pile->slots[0].get());
    });
    Step();
    EXPECT_EQ(withdrawn, item);
    EXPECT_TRUE(markedButKnown) << "a marked flight still counts as there until the window closes";
    ExpectNear(item->transform().position(), lastResult, 1e-6f);
    EXPECT_EQ(flights->Count(), 0);

    // Time for a stray landing to show up, which would parent the item to the pile again.
    StepSeconds(3);
    EXPECT_EQ(item->transform().parent(), nullptr);
    ExpectNear(item->transform().position(), lastResult, 1e-6f);
    EXPECT_EQ(pile->Count(), 0);
}

TEST_F(FlightTest, AFlightAskedForInsideTheWindowStartsOnTheNextFrame) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    ASSERT_TRUE(pile->Store(Item(ResourceType::Fish_1, {0, 0, 6})));  // keeps the window open
    TestItem* late = Item(ResourceType::Box, {4, 0, 4});
    TestItem* early = Item(ResourceType::Box, {-4, 0, 4});
    InNextWindow([&] {
        ASSERT_TRUE(pile->Store(late));
        // The job is working on the main list, so the new flight may not be added there yet.
        EXPECT_EQ(flights->NewFlightCases().size(), 1u);
        EXPECT_EQ(CaseOf(late), nullptr);
    });
    Step();
    ASSERT_NE(CaseOf(late), nullptr) << "merged when the window closed";
    EXPECT_TRUE(flights->NewFlightCases().empty());
    // Merging happens after this frame's time was handed out, so the late flight starts from zero.
    EXPECT_EQ(CaseOf(late)->elapsed, 0.0f) << "no time has run for it yet";
    ExpectNear(late->transform().position(), {4, 0, 4}, 1e-6f);

    ASSERT_TRUE(pile->Store(early));  // between frames: flies in the coming frame
    Step();
    // The late flight has now had its first frame of 1/60 second. The early one, requested between
    // frames, catches up with it because it joined the main list before the step.
    EXPECT_FLOAT_EQ(CaseOf(late)->elapsed, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(CaseOf(early)->elapsed, 1.0f / 60.0f);
    EXPECT_GT(glm::length(late->transform().position() - Vector3(4, 0, 4)), 1e-4f);
}

TEST_F(FlightTest, ACancelReachesTheLaterFlightIntoTheSameSlot) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    TestItem* item = Item(ResourceType::Fish_1, {0, 0, 6});
    ASSERT_TRUE(pile->Store(item));
    StepFrames(5);
    ResourceBehavior* held = nullptr;
    InNextWindow([&] {
        // Withdrawn, stored again into the same slot and withdrawn again, all in one window.
        ASSERT_EQ(pile->Withdraw(ResourceType::Fish_1), item);
        // The slot now has two flights: the marked one in the main list and this one waiting to be
        // merged. The next withdrawal must cancel the waiting one too; stopping at the first match
        // would let it land an item the caller holds.
        ASSERT_TRUE(pile->Store(item));
        held = pile->Withdraw(ResourceType::Fish_1);
    });
    Step();
    ASSERT_EQ(held, item);
    EXPECT_EQ(flights->Count(), 0) << "both flights were cancelled";
    const Vector3 heldAt = item->transform().position();
    StepSeconds(4);
    ExpectNear(item->transform().position(), heldAt, 1e-6f);
    EXPECT_EQ(item->transform().parent(), nullptr) << "the caller holds it: it must not land";
    EXPECT_EQ(flights->Count(), 0);
    EXPECT_EQ(pile->Count(), 0);
    EXPECT_FALSE(flights->Has(pile->slots[0].get()));
}

TEST_F(FlightTest, ASwapInsideTheWindowFliesTheNewItemOn) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    TestItem* old = Item(ResourceType::Sushi_1, {0, 0, 6});
    ASSERT_TRUE(pile->Store(old));
    StepFrames(10);
    ResourceBehavior* fresh = nullptr;
    Vector3 oldAt(0.0f), freshAt(0.0f);
    InNextWindow([&] {
        // The flight is kept and only its item changes, so the new item takes over the path where
        // the old one stood.
        pile->SwapResources(ResourceType::Sushi_2, ResourceType::Sushi_1);
        fresh = pile->slots[0]->item.get();
        // Both positions are read before the window closes, that is, before this frame's result is
        // applied. Afterwards the old item must not have moved, and the new one must have.
        oldAt = old->transform().position();
        freshAt = fresh->transform().position();
    });
    Step();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Type(), ResourceType::Sushi_2);
    EXPECT_FALSE(old->gameObject().activeSelf());
    ExpectNear(old->transform().position(), oldAt, 1e-6f);
    EXPECT_GT(glm::length(fresh->transform().position() - freshAt), 1e-4f) << "this frame's result moved the new item";
    ASSERT_TRUE(StepUntil([&] { return flights->IsEmpty(); }, 10));
    EXPECT_EQ(fresh->transform().parent(), &pile->transform());
    ExpectNear(fresh->transform().localPosition(), pile->slots[0]->adjustedLocalPos, 1e-6f);
    // One flight carried both items in turn, so it reports once.
    EXPECT_EQ(finished, 1);
}

TEST_F(FlightTest, ClearingInsideTheWindowSendsTheItemsBack) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    TestItem* a = Item(ResourceType::Fish_1, {0, 0, 6});
    TestItem* b = Item(ResourceType::Fish_1, {0, 0, -6});
    ASSERT_TRUE(pile->Store(a));
    ASSERT_TRUE(pile->Store(b));
    StepFrames(3);
    InNextWindow([&] {
        pile->Clear();
        // The items go back to their pool immediately, while their flights stay listed until the
        // window closes.
        EXPECT_FALSE(a->gameObject().activeSelf());
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_EQ(flights->Count(), 2) << "only marked while the job runs";
    });
    Step();
    EXPECT_EQ(flights->Count(), 0);
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(finished, 0);
}

TEST_F(FlightTest, AFlightWhoseStorageIsGoneSendsItsItemBack) {
    CountingPile* pile = MakeCounting("Doomed", {0, 0, 0});
    Step();
    TestItem* item = Item(ResourceType::Fish_1, {0, 0, 8});
    ASSERT_TRUE(pile->Store(item));
    StepFrames(2);
    world->Destroy(&pile->gameObject());
    Step();  // gone at the end of this frame
    // The pile vanished only at the end of the previous step, so the service needs one more frame
    // to notice.
    Step();
    EXPECT_FALSE(item->gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(flights->Count(), 0);
    EXPECT_EQ(finished, 0) << "no landing to report";

    // Asking for a flight into a storage that is gone does the same at once.
    auto slot = std::make_shared<StorageBehavior::Slot>();
    TestItem* other = Item(ResourceType::Box);
    slot->item = other;
    // Called directly without a storage, and outside any window, so the item goes back within the
    // call and no flight is created.
    flights->Fly(nullptr, slot);
    EXPECT_FALSE(other->gameObject().activeSelf());
    EXPECT_EQ(flights->Count(), 0);
}

TEST_F(FlightTest, AnItemDestroyedInFlightEndsItsFlight) {
    CountingPile* pile = MakeCounting("Pile", {0, 0, 0});
    Step();
    TestItem* doomed = Item(ResourceType::Fish_1, {0, 0, 8});
    TestItem* other = Item(ResourceType::Fish_1, {0, 0, -8});
    ASSERT_TRUE(pile->Store(doomed));
    ASSERT_TRUE(pile->Store(other));
    StepFrames(3);
    // From the next step on `doomed` must not be touched; the test follows the second item, whose
    // flight has to survive the removal of the first.
    world->Destroy(&doomed->gameObject());
    Step();
    EXPECT_EQ(flights->Count(), 1);
    ASSERT_TRUE(StepUntil([&] { return flights->IsEmpty(); }, 10));
    EXPECT_EQ(other->transform().parent(), &pile->transform());
}

TEST_F(FlightTest, NoSpeedLandsAtOnce) {
    for (float speed : {0.0f, -3.0f}) {
        CountingPile* pile = MakeCounting("Still", {2, 0, 0}, speed);
        TestItem* item = Item(ResourceType::Box, {0, 0, 9});
        ASSERT_TRUE(pile->Store(item));
        // Checked without stepping a frame: with a speed of zero or less, Store itself lands the
        // item. Slot 0 lies at the pile's origin, hence the world position (2, 0, 0).
        EXPECT_EQ(item->transform().parent(), &pile->transform()) << speed;
        EXPECT_FALSE(pile->slots[0]->isStill) << speed;
        EXPECT_EQ(flights->Count(), 0) << speed;
        ExpectNear(item->transform().position(), {2, 0, 0}, 1e-5f);
    }
}

TEST_F(FlightTest, AnItemTakenWhileFlyingFliesOnFromWhereItWas) {
    CountingPile* first = MakeCounting("First", {0, 0, 0});
    CountingPile* second = MakeCounting("Second", {5, 0, 5});
    Step();
    TestItem* item = Item(ResourceType::Fish_1, {0, 0, 8});
    ASSERT_TRUE(first->Store(item));
    StepFrames(15);
    // No job is running here, so the flight is removed during the call instead of being marked.
    ResourceBehavior* taken = first->Withdraw(ResourceType::Fish_1);
    ASSERT_EQ(taken, item);
    EXPECT_FALSE(flights->Has(first->slots[0].get())) << "outside the window the flight goes at once";
    const Vector3 there = item->transform().position();
    ASSERT_TRUE(second->Store(item));
    // The new flight must begin at the point reached in the air, neither at the item's first
    // position nor at the first pile.
    ExpectNear(CaseOf(item)->data.startPosition, there, 1e-6f);
    ASSERT_TRUE(StepUntil([&] { return flights->IsEmpty(); }, 10));
    EXPECT_EQ(item->transform().parent(), &second->transform());
    EXPECT_EQ(first->Count(), 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
