/*
 * Checks copies made from templates and from live objects: their names, placement, references, and
 * the moment their creation hooks run. The fixture adds a Boat template whose root refers to a
 * component on its child, so a wrong reference shows up as a pointer into another copy. Tracer
 * components write their hooks to a trace, which the tests compare with the expected order.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using namespace SceneTests;

namespace {

class InstantiateTest : public Testing::SceneTest {
protected:
    InstantiateTest() {
        RegisterTestComponents();
        // Starts each test with an empty trace; the hook tests compare it whole or from its first
        // line.
        Trace().clear();
        AssetDatabase::Of(*world).SetRoots({});
        // The root's peer is its child: references inside a copy point into that copy.
        Testing::AddFixtureTemplate(*world, "Boat", R"({
          "position": [0, 1, 0], "rotation": [0, 90, 0],
          "components": [{"type": "Tracer", "fields": {"peer": "hull", "value": 1}}],
          "children": [{"name": "Hull", "position": [0, 0, 2],
                        "components": [{"type": "Tracer", "id": "hull", "fields": {"value": 7}}]}]})");
    }
    static Tracer* HullOf(GameObject* boat) {
        Transform* t = boat->transform().Find("Hull");
        // Null when the copy has no child of that name.
        return t ? t->gameObject().GetComponent<Tracer>() : nullptr;
    }
};

}  // namespace

TEST_F(InstantiateTest, CopiesAreNamedAfterTheTemplateAndReferToThemselves) {
    GameObject* a = Instantiate(TemplateRef("Boat"));
    GameObject* b = Instantiate(TemplateRef("Boat"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Boat(Clone)");
    EXPECT_EQ(HullOf(a)->gameObject().name(), "Hull");
    EXPECT_EQ(a->GetComponent<Tracer>()->peer.get(), HullOf(a));
    EXPECT_EQ(b->GetComponent<Tracer>()->peer.get(), HullOf(b));
    EXPECT_NE(HullOf(a), HullOf(b));
}

// Creation hooks run inside Instantiate, after every field of the copy is set; start waits.
TEST_F(InstantiateTest, HooksRunInsideInstantiateWithFieldsSet) {
    Instantiate(TemplateRef("Boat"));
    // peer=7 is the value on the hull, read while the root awakes, so the child's fields are set
    // before the first hook runs. Awake and OnEnable come as a pair per object, parent first.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Boat(Clone).Awake peer=7", "Boat(Clone).OnEnable", "Hull.Awake peer=none",
                                                 "Hull.OnEnable"}));
    // Cleared so that the next comparison holds what the step adds and nothing else.
    Trace().clear();
    Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Boat(Clone).Start", "Hull.Start"}));
}

TEST_F(InstantiateTest, PlacementLocalUnderAParentOrGivenInTheWorld) {
    GameObject* dock = Create("Dock");
    dock->transform().SetPosition({10, 0, 0});
    GameObject* local = Instantiate(TemplateRef("Boat"), &dock->transform());
    EXPECT_EQ(local->transform().parent(), &dock->transform());
    // The template's position (0, 1, 0) is taken as local, so under a dock at x = 10 it becomes
    // (10, 1, 0) in the world.
    EXPECT_EQ(local->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(local->transform().position(), Vector3(10, 1, 0));
    EXPECT_LT(Math::Angle(local->transform().localRotation(), Math::Euler(0, 90, 0)), 0.01f);

    // Here the place is given in world space and replaces the template's own; under the dock the
    // local position comes out as (-7, 0, 3).
    GameObject* placed = Instantiate(TemplateRef("Boat"), Vector3(3, 0, 3), Math::Euler(0, 180, 0), &dock->transform());
    EXPECT_LT(Math::Distance(placed->transform().position(), Vector3(3, 0, 3)), 1e-5f);
    EXPECT_LT(Math::Angle(placed->transform().rotation(), Math::Euler(0, 180, 0)), 0.01f);
}

TEST_F(InstantiateTest, UnderAnInactiveParentCreationWaitsForActivation) {
    GameObject* shelf = Create("Shelf");
    shelf->SetActive(false);
    GameObject* boat = Instantiate(TemplateRef("Boat"), &shelf->transform());
    ASSERT_TRUE(boat);
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(boat->activeInHierarchy());
    shelf->SetActive(true);
    // The hooks held back above run on activation, with the references already set.
    EXPECT_EQ(Trace().front(), "Boat(Clone).Awake peer=7");
}

TEST_F(InstantiateTest, AnUnknownTemplateGivesNullAndAnError) {
    EXPECT_EQ(Instantiate(TemplateRef("Submarine")), nullptr);
    EXPECT_TRUE(log.Contains("template 'Submarine': no file Submarine.json"));
    EXPECT_TRUE(AssetDatabase::Of(*world).error());
}

// A live copy moves references inside the copied hierarchy to the copies and keeps those
// that point outside it; flags and inactive children are copied as they are.
TEST_F(InstantiateTest, LiveCopiesRemapInnerReferencesAndKeepOuterOnes) {
    // Hook (2) is inside the copied hierarchy and Quay (3) outside it. The fields cover single
    // references, a list and a nested struct, so that each of these is seen to be remapped.
    ASSERT_TRUE(Load(R"({"objects": [
      {"id": 1, "name": "Crane", "position": [4, 0, 0], "components": [
         {"type": "AllKinds", "fields": {"object": 2, "place": 3, "waypoints": [2, 3], "legs": [{"target": 2}]}},
         {"type": "Mover", "enabled": false, "fields": {"speed": 9, "target": 2}}],
       "children": [{"id": 2, "name": "Hook", "active": false}]},
      {"id": 3, "name": "Quay"}]})"));
    GameObject* crane = Find("Crane");
    // A component of a type that is not registered is left out of the copy with a log entry, and
    // the rest is still copied.
    crane->AddComponent<Unregistered>();
    GameObject* copy = Instantiate(crane);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Crane(Clone)");
    EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 0));
    // Reached through the copy, since a search by name could meet the original Hook.
    GameObject* hook = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hook->name(), "Hook");
    EXPECT_FALSE(hook->activeSelf());
    auto* kinds = copy->GetComponent<AllKinds>();
    EXPECT_EQ(kinds->object.get(), hook);
    EXPECT_EQ(kinds->place.get(), &Find("Quay")->transform());
    EXPECT_EQ(kinds->waypoints[0].get(), &hook->transform());
    EXPECT_EQ(kinds->waypoints[1].get(), &Find("Quay")->transform());
    EXPECT_EQ(kinds->legs[0].target.get(), hook);
    auto* mover = copy->GetComponent<Mover>();
    EXPECT_FALSE(mover->enabled());
    EXPECT_FLOAT_EQ(mover->speed, 9.0f);
    EXPECT_EQ(mover->target.get(), &hook->transform());
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains("leaves out a component"));
}

TEST_F(InstantiateTest, ScenesPlaceTemplatesWithTheirOwnNameAndPlacement) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"id": 5, "name": "Boat A", "template": "Boat", "position": [7, 0, 0]},
      {"template": "Boat"},
      {"name": "Watcher", "components": [{"type": "AllKinds", "fields": {"object": 5}}]}]})"));
    GameObject* a = Find("Boat A");
    ASSERT_TRUE(a);
    // The scene's position replaces the template's as a whole: y is 0, not 1.
    EXPECT_EQ(a->transform().position(), Vector3(7, 0, 0));
    EXPECT_LT(Math::Angle(a->transform().rotation(), Math::Euler(0, 90, 0)), 0.01f);  // kept from the template
    EXPECT_EQ(a->GetComponent<Tracer>()->peer.get(), HullOf(a));
    EXPECT_TRUE(Find("Boat"));  // a placed template without a name keeps the template's
    // The id given to a placed template stands for the root of its copy, so other objects in the
    // scene can refer to it.
    EXPECT_EQ(Find("Watcher")->GetComponent<AllKinds>()->object.get(), a);
}
