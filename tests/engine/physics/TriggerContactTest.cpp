/*
 * Drives trigger contacts through fixed steps and compares the enter and exit notes that the
 * recorders write to one shared list. The usual pattern is to build a zone and a mover, run a
 * step, empty the list with Take, change something, and step again. Movement, resizing and layer
 * changes end a contact with an exit, while deactivation, disabling and destruction end it
 * silently. Later tests let handlers throw, move, deactivate, destroy or create objects in the
 * middle of a step. The order of the notes is part of what is checked.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using Engine::Testing::ContactRecorder;
using Engine::Testing::PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Events = std::vector<std::string>;

TEST_F(PhysicsTest, EnterWhenOverlapBeginsAndExitWhenMovementEndsIt) {
    Zone("Zone", {0, 0, 0}, {2, 2, 2});
    BoxCollider* mover = Box("Mover", {5, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());

    // The zone reaches to x 1 and the mover is 0.5 deep on each side, so at 1.4 it begins at 0.9
    // and overlaps. At 1.6, further down, it begins at 1.1 and is out.
    mover->transform().SetPosition({1.4f, 0, 0});  // a teleport: no path from outside is needed
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    Fixed(3);
    EXPECT_THAT(Take(), IsEmpty()) << "staying inside fires nothing more";
    // One pair is one contact, although both of its sides were told.
    EXPECT_EQ(physics().contactCount(), 1u);

    mover->transform().SetPosition({1.6f, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Mover", "Mover-Zone"));
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, ABoxCarriedByItsParentOrShiftedOnItsObjectMeetsWhereItIsNow) {
    // The mover's own transform is never written: its parent carries it, then its centre moves.
    Zone("Zone", {0, 0, 0}, {2, 2, 2});
    GameObject* cart = Create("Cart");
    cart->transform().SetPosition({5, 0, 0});
    // Box sets a world position equal to the cart's, so the mover's local offset is zero and it
    // stays centred on the cart, whatever the cart's scale.
    BoxCollider* mover = Box("Mover", {5, 0, 0}, Vector3{1.0f}, false, &cart->transform());
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());
    cart->transform().SetPosition({1.4f, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone")) << "carried in";
    // Half the scale makes the mover 0.25 deep, so it begins at 1.4 - 0.25 = 1.15, beyond the
    // zone's edge at 1.
    cart->transform().SetLocalScale(Vector3{0.5f});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Mover", "Mover-Zone")) << "shrunk by its parent's scale";
    cart->transform().SetLocalScale(Vector3{1.0f});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone")) << "grown back";
    // The volume now spans x 2.9 to 3.9, although no transform has changed.
    mover->SetCenter({2, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Mover", "Mover-Zone")) << "centre moved out";
}

TEST_F(PhysicsTest, ContactsComeOnlyFromFixedSteps) {
    Zone("Zone", {0, 0, 0});
    Box("Mover", {0.2f, 0, 0});
    Step(0.015);  // less than one fixed step has accrued
    EXPECT_THAT(Take(), IsEmpty());
    // The accrued time is now 0.03, enough for one fixed step of 0.02, with 0.01 left over.
    Step(0.015);
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));

    world->time().timeScale = 0;
    // Late overlaps Mover as well as the zone, but two solid boxes make no contact, so just the
    // zone's pair is expected once time runs again.
    auto* late = Box("Late", {-0.2f, 0, 0});
    Fixed(10);
    EXPECT_THAT(Take(), IsEmpty()) << "frozen time runs no fixed steps";
    world->time().timeScale = 1;
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Late", "Late+Zone"));
    (void)late;
}

TEST_F(PhysicsTest, LeavingAndEnteringInOneStepReportsTheExitFirst) {
    Zone("Left", {-1, 0, 0});
    Zone("Right", {1, 0, 0});
    BoxCollider* mover = Box("Mover", {-1, 0, 0}, Vector3{0.5f});
    Fixed();
    // Drops the notes of the first contact, so that the next Take holds only what the jump causes.
    Take();
    // One jump leaves Left, which ends at -0.5, and lands in Right, which begins at 0.5. Both
    // changes are found in the same step.
    mover->transform().SetPosition({1, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Left-Mover", "Mover-Left", "Right+Mover", "Mover+Right"));
}

// Deactivation, disabling and destruction end a contact without an exit; the pair is
// forgotten, so coming back inside the trigger enters again.
struct LeaveCase {
    const char* name;
    std::function<void(BoxCollider& zone, BoxCollider& mover)> leave;
    // Brings a collider back inside the zone; returns the name of its object.
    std::function<std::string(PhysicsTest& t, BoxCollider*& zone, BoxCollider*& mover)> comeBack;
};

// Prints the case by name, since its function objects have no readable form.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class SilentLeave : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SilentLeave, FiresNoExitAndEntersAgainOnReturn) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
    BoxCollider* mover = Box("Mover", {0.5f, 0, 0});
    Fixed();
    ASSERT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));

    GetParam().leave(*zone, *mover);
    // Several steps, so that an exit arriving late would be caught too.
    Fixed(3);
    EXPECT_THAT(Take(), IsEmpty());
    // Silence alone would not prove that the pair was dropped; the count does.
    EXPECT_EQ(physics().contactCount(), 0u);

    const std::string back = GetParam().comeBack(*this, zone, mover);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+" + back, back + "+Zone"))
        << "the pair was forgotten, so the return is a new contact";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SilentLeave,
    ::testing::Values(
        LeaveCase{"MoverDeactivated", [](BoxCollider&, BoxCollider& m) { m.gameObject().SetActive(false); },
                  [](PhysicsTest&, BoxCollider*&, BoxCollider*& m) {
                      m->gameObject().SetActive(true);
                      return std::string("Mover");
                  }},
        LeaveCase{"MoverParentDeactivated",
                  [](BoxCollider&, BoxCollider& m) {
                      // Re-parent under an inactive holder: the mover leaves the hierarchy's active part.
                      GameObject* holder = m.gameObject().world().CreateGameObject("Holder");
                      holder->SetActive(false);
                      // The holder was created without a position and is switched off, so the
                      // mover becomes inactive through its parent and not through its own flag.
                      m.transform().SetParent(&holder->transform());
                  },
                  [](PhysicsTest&, BoxCollider*&, BoxCollider*& m) {
                      // Activating the holder is enough to bring the mover back, because the mover
                      // itself was never deactivated.
                      m->transform().parent()->gameObject().SetActive(true);
                      return std::string("Mover");
                  }},
        LeaveCase{"MoverColliderDisabled", [](BoxCollider&, BoxCollider& m) { m.SetEnabled(false); },
                  [](PhysicsTest&, BoxCollider*&, BoxCollider*& m) {
                      m->SetEnabled(true);  // enabled while inside the trigger
                      return std::string("Mover");
                  }},
        LeaveCase{"ZoneColliderDisabled", [](BoxCollider& z, BoxCollider&) { z.SetEnabled(false); },
                  [](PhysicsTest&, BoxCollider*& z, BoxCollider*&) {
                      z->SetEnabled(true);
                      return std::string("Mover");
                  }},
        LeaveCase{"MoverDestroyed", [](BoxCollider&, BoxCollider& m) { m.gameObject().world().Destroy(&m.gameObject()); },
                  [](PhysicsTest& t, BoxCollider*&, BoxCollider*& m) {
                      // The old mover is gone for good, so a different object takes its place and
                      // the expected notes carry its name.
                      m = t.Box("Newcomer", {0.5f, 0, 0});
                      return std::string("Newcomer");
                  }},
        LeaveCase{"MoverColliderDestroyed", [](BoxCollider&, BoxCollider& m) { m.gameObject().world().Destroy(&m); },
                  [](PhysicsTest&, BoxCollider*&, BoxCollider*& m) {
                      // Only the collider was destroyed. The object and its recorder live on, so
                      // it is found by name and given a new collider, and the old pointer is not
                      // used.
                      m = World::current().Find("Mover")->AddComponent<BoxCollider>();
                      return std::string("Mover");
                  }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DeactivatingAndReactivatingInOneFrameEntersAgain) {
    Zone("Zone", {0, 0, 0});
    BoxCollider* mover = Box("Mover", {0, 0, 0});
    Fixed();
    Take();
    // A pooled object handed straight back out: it never left the trigger, yet it is a new stay.
    mover->gameObject().SetActive(false);
    // No step sees the mover inactive, so the contact has to be forgotten at the deactivation
    // itself. If steps merely compared overlaps, nothing would seem to have changed and no enter
    // would come.
    mover->gameObject().SetActive(true);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
}

// A change of size ends or begins a contact like movement does.
struct ResizeCase {
    const char* name;
    std::function<Collider*(PhysicsTest&)> makeMover;  // starts just inside a 2 m zone at the origin
    std::function<void(Collider&)> shrink;             // takes it just outside
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class Resize : public PhysicsTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, ShrinkingOutExitsAndGrowingBackEnters) {
    Zone("Zone", {0, 0, 0}, {2, 2, 2});
    Collider* mover = GetParam().makeMover(*this);
    Fixed();
    // Each case must start in contact, or the exit checked below would mean nothing; the assertion
    // stops the test otherwise.
    ASSERT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    GetParam().shrink(*mover);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Mover", "Mover-Zone"));
}

// Makes a bare object for the sphere and capsule cases, where Box would add a box collider of its
// own. The caller attaches the recorder.
GameObject* MoverAt(PhysicsTest&, const Vector3& p) {
    GameObject* go = World::current().CreateGameObject("Mover");
    go->transform().SetPosition(p);
    return go;
}

// The zone ends at 1, and the first four movers begin at 0.9 and shrink or shift to 1.1. BoxSize:
// 2 - 1.1, then 2 - 0.9. BoxCenter: 1.4 - 0.5, then 0.2 further. SphereRadius: 2 - 1.1, then 2 -
// 0.9. CapsuleHeight: 2.4 - 1.5, then 2.4 - 1.3. ObjectScale goes from 0.9 to 1.4 - 0.35 = 1.05.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Resize,
    ::testing::Values(
        ResizeCase{"BoxSize",
                   [](PhysicsTest& t) -> Collider* { return t.Box("Mover", {2, 0, 0}, {2.2f, 1, 1}); },
                   [](Collider& c) { static_cast<BoxCollider&>(c).SetSize({1.8f, 1, 1}); }},
        ResizeCase{"BoxCenter",
                   [](PhysicsTest& t) -> Collider* { return t.Box("Mover", {1.4f, 0, 0}); },
                   [](Collider& c) { c.SetCenter({0.2f, 0, 0}); }},
        ResizeCase{"SphereRadius",
                   [](PhysicsTest& t) -> Collider* {
                       GameObject* go = MoverAt(t, {2, 0, 0});
                       go->AddComponent<ContactRecorder>(&t.events);
                       auto* s = go->AddComponent<SphereCollider>();
                       s->SetRadius(1.1f);
                       return s;
                   },
                   [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(0.9f); }},
        ResizeCase{"CapsuleHeight",
                   [](PhysicsTest& t) -> Collider* {
                       GameObject* go = MoverAt(t, {0, 2.4f, 0});
                       go->AddComponent<ContactRecorder>(&t.events);
                       auto* c = go->AddComponent<CapsuleCollider>();
                       c->SetRadius(0.3f);
                       c->SetHeight(3.0f);  // reaches down to y 0.9
                       return c;
                   },
                   [](Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(2.6f); }},
        ResizeCase{"ObjectScale",
                   [](PhysicsTest& t) -> Collider* { return t.Box("Mover", {1.4f, 0, 0}); },
                   [](Collider& c) { c.transform().SetLocalScale(Vector3{0.7f}); }}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TwoSolidCollidersNeverReport) {
    Box("A", {0, 0, 0});
    Box("B", {0.1f, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());
    // The overlapping pair is not even tracked, as neither side is a trigger.
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, TwoTriggersReportToBothSidesOlderFirst) {
    Zone("Older", {0, 0, 0});
    Zone("Newer", {0.1f, 0, 0});
    Fixed();
    // With a trigger on both sides, the order of creation decides who hears first.
    EXPECT_THAT(Take(), ElementsAre("Older+Newer", "Newer+Older"));
}

TEST_F(PhysicsTest, TheTriggersSideHearsFirstWhateverTheOrderOfCreation) {
    Box("Mover", {0, 0, 0});
    Zone("Zone", {0, 0, 0});
    Fixed();
    // The mover is older here, yet the zone comes first: being the trigger outranks age.
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
}

TEST_F(PhysicsTest, CollidersOfOneObjectDoNotTouchButAChildDoes) {
    BoxCollider* zone = Zone("Player", {0, 0, 0});
    // This sphere is not a trigger, so it makes no contact with the solid Hand either. The one
    // pair left is the Player's box with Hand.
    zone->gameObject().AddComponent<SphereCollider>();  // same object, overlapping
    Box("Hand", {0, 0, 0}, Vector3{0.2f}, false, &zone->transform());
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Player+Hand", "Hand+Player"));
}

TEST_F(PhysicsTest, EachColliderOfAnObjectMakesItsOwnContact) {
    Zone("Hull", {0, 0, 0}, {4, 4, 4});
    BoxCollider* worker = Box("Worker", {0, 0, 0});
    worker->gameObject().AddComponent<SphereCollider>()->SetCenter({0, 1, 0});
    Fixed();
    // Notes carry object names, not collider names, so the contacts of the worker's box and sphere
    // read the same and each side is told twice.
    EXPECT_THAT(Take(), ElementsAre("Hull+Worker", "Worker+Hull", "Hull+Worker", "Worker+Hull"));
    EXPECT_EQ(physics().contactCount(), 2u);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetMakeNoContactAndChangingLayerEndsOne) {
    PhysicsSettings settings;
    settings.SetLayerName(8, "Player");
    settings.SetLayerName(9, "Buying Point");
    // Separates the two layers used below; layer 0 still meets both.
    settings.SetLayersCollide(8, 9, false);
    physics().Configure(settings);

    BoxCollider* zone = Zone("Zone", {0, 0, 0});
    zone->gameObject().SetLayer(9);
    BoxCollider* player = Box("Player", {0, 0, 0});
    player->gameObject().SetLayer(8);
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());

    player->gameObject().SetLayer(0);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Player", "Player+Zone"));
    // The boxes still overlap and both stay active. The contact ends because layers 8 and 9 do not
    // meet, and that counts as an ordinary exit.
    player->gameObject().SetLayer(8);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Player", "Player-Zone")) << "a layer change is not a deactivation";
}

TEST_F(PhysicsTest, ALayerOutsideTheRangeMeetsNothingAndIsReportedOnce) {
    Zone("Zone", {0, 0, 0});
    BoxCollider* odd = Box("Odd", {0, 0, 0});
    odd->gameObject().SetLayer(40);
    // Three steps with one expected log line show that the warning is not repeated on every step.
    Fixed(3);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(log.Count("Collider of 'Odd' is on layer 40, which is not 0 to 31; it meets nothing."), 1);
}

TEST_F(PhysicsTest, EveryBehaviourHearsTheContactEvenWhenDisabled) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0});
    // Box already gave the zone a recorder. This second one writes to the same list, so
    // "Zone+Mover" must appear twice.
    auto* second = zone->gameObject().AddComponent<ContactRecorder>(&events);
    second->SetEnabled(false);  // a behaviour may be switched on by what touches it
    Box("Mover", {0, 0, 0});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Zone+Mover", "Mover+Zone"));
}

class Thrower : public Behaviour {
public:
    // Leaves the handler by an exception, which the physics step must contain.
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AFaultingHandlerIsLoggedAndTheOthersStillHear) {
    Zone("Zone", {0, 0, 0})->gameObject().AddComponent<Thrower>();
    Box("Mover", {0, 0, 0});
    Fixed();
    // The zone's side is told before the mover's, so "Mover+Zone" shows that the exception did not
    // cut the round short.
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    EXPECT_TRUE(log.Contains("Exception in OnTriggerEnter of 'Zone': boom"));
}

TEST_F(PhysicsTest, AHandlerThatDeactivatesTheOtherSideSilencesIt) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0});
    BoxCollider* mover = Box("Mover", {0, 0, 0});
    // The recorder writes its note before it runs onEnter, so the zone's note is kept. The mover
    // is then inactive when its own turn comes.
    zone->GetComponent<ContactRecorder>()->onEnter = [](Collider& other) { other.gameObject().SetActive(false); };
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover")) << "the pooled-away mover hears nothing";
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());
    // Without this the returning mover would be deactivated again before it heard anything.
    zone->GetComponent<ContactRecorder>()->onEnter = nullptr;
    mover->gameObject().SetActive(true);
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
}

TEST_F(PhysicsTest, AHandlerThatSkipsTheOtherAwayGetsAnExitNextStep) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0});
    Box("Mover", {0, 0, 0});
    // Unlike a deactivation, a move leaves the mover active, so it still hears the enter. The next
    // step then finds the boxes apart and reports a normal exit.
    zone->GetComponent<ContactRecorder>()->onEnter = [](Collider& other) { other.transform().SetPosition({9, 0, 0}); };
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone-Mover", "Mover-Zone"));
}

// Moves its object in every fixed update, so that the later fixed steps of one frame see it moved.
class FixedMover : public Behaviour {
public:
    // Zero by default, so the object rests until a test gives it a distance to move per fixed
    // step.
    Vector3 step{0.0f};
    void FixedUpdate() override { transform().Translate(step); }
};

TEST_F(PhysicsTest, AnObjectDestroyedByAHandlerLeavesWithoutExitInTheSameFrame) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0});
    BoxCollider* mover = Box("Mover", {-3, 0, 0});
    auto* motion = mover->gameObject().AddComponent<FixedMover>();
    Fixed();  // starts the mover
    zone->GetComponent<ContactRecorder>()->onEnter = [](Collider& other) { World::current().Destroy(&other.gameObject()); };
    // From x -3 the first fixed step brings the mover to 0, inside the zone, and the second takes
    // it to 3, outside again.
    motion->step = {3, 0, 0};
    Step(2 * kFixed);  // two fixed steps: in at the first, out again at the second
    // Destruction was requested during the zone's enter, yet the mover still hears its own. The
    // second step sees it outside but already marked for destruction, so there is no exit.
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    EXPECT_EQ(physics().contactCount(), 0u);
    EXPECT_EQ(world->Find("Mover"), nullptr);
}

TEST_F(PhysicsTest, AChildOfADestroyedObjectLeavesWithoutExitToo) {
    Zone("Zone", {0, 0, 0});
    GameObject* cart = Create("Cart");
    BoxCollider* crate = Box("Crate", {0, 0, 0}, Vector3{1.0f}, false, &cart->transform());
    // Five metres per step carries the crate clear of the zone, whose half size is 0.5, so a live
    // crate would cause an exit.
    crate->gameObject().AddComponent<FixedMover>()->step = {5, 0, 0};
    Fixed();
    Take();
    // Only the parent is named; the crate must count as leaving because an object above it is
    // being destroyed.
    world->Destroy(cart);
    Step(kFixed);  // the crate moves out in this frame's fixed step, before the destruction
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, AColliderAddedByAHandlerJoinsAtTheNextStep) {
    BoxCollider* zone = Zone("Zone", {0, 0, 0}, {4, 4, 4});
    Box("Mover", {0, 0, 0});
    zone->GetComponent<ContactRecorder>()->onEnter = [this](Collider&) {
        World::current().Find("Zone")->GetComponent<ContactRecorder>()->onEnter = nullptr;
        Box("Spawned", {1, 0, 0});
    };
    Fixed();
    // Spawned overlaps the zone from the moment it is made, as the zone reaches to 2, but the step
    // that created it does not report it.
    EXPECT_THAT(Take(), ElementsAre("Zone+Mover", "Mover+Zone"));
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Spawned", "Spawned+Zone"));
}

TEST_F(PhysicsTest, ObjectsBuiltWhileActivationIsSuspendedJoinWhenActivated) {
    Zone("Zone", {0, 0, 0});
    world->SuspendActivation();
    GameObject* built = Create("Built");
    built->AddComponent<BoxCollider>();
    built->AddComponent<ContactRecorder>(&events);
    world->ResumeActivation();
    Fixed();
    EXPECT_THAT(Take(), IsEmpty());
    // Only the zone is counted: resuming activation does not by itself activate what was built in
    // the meantime.
    EXPECT_EQ(physics().colliderCount(), 1u);
    // The collider joins physics here, and the next step reports it like any new contact.
    world->ActivateBuilt({built});
    Fixed();
    EXPECT_THAT(Take(), ElementsAre("Zone+Built", "Built+Zone"));
}

TEST_F(PhysicsTest, AWorldTornDownWithContactsLeavesNothingBehind) {
    Zone("Zone", {0, 0, 0});
    Box("Mover", {0, 0, 0});
    Fixed();
    Take();
    world.reset();  // objects go first, then physics; colliders unregister without hooks
    // The list belongs to the fixture and outlives the world, so an exit sent during the teardown
    // would show up in it.
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
