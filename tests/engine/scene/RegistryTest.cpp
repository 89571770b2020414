/*
 * Checks how JSON scene data, templates and data assets become live components, and how
 * HierarchyWriter turns a live object back into data. The fixture registers the test classes and
 * gives the world a template "Crate" and two data assets that refer to each other. Tests then load
 * a scene, find objects by name and compare their fields with the JSON. The direct load and the
 * round trip share one field-by-field check, so a copy is held to the same values as the original.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/HierarchyWriter.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using namespace SceneTests;

namespace {

class RegistryTest : public Testing::SceneTest {
protected:
    // gtest builds a new fixture for each test, so this registration runs again and again on the
    // one shared ComponentRegistry instance. It works because repeating the same class under the
    // same name is accepted.
    RegistryTest() {
        RegisterTestComponents();
        AssetDatabase::Of(*world).SetRoots({});
        Testing::AddFixtureTemplate(*world, "Crate", R"({"components": [{"type": "Mover"}]})");
        Testing::AddFixtureDataAsset(*world, "Dock",
                                     R"({"type": "Settings", "fields": {"capacity": 12, "names": ["a", "b"],
                                         "next": "Dock2", "spawn": "Crate"}})");
        // No "type": the requested class is used. Names Dock back: a ring of assets.
        Testing::AddFixtureDataAsset(*world, "Dock2", R"({"fields": {"capacity": 3, "next": "Dock"}})");
    }
};

// Every field kind, with references by object id and by component id.
constexpr const char* kAllKinds = R"({"objects": [
  {"id": 1, "name": "Holder", "components": [
    {"type": "AllKinds", "id": 10, "fields": {
      "flag": true, "count": -42, "small": 200, "big": 9007199254740993, "speed": 2.5, "precise": 0.125,
      "label": "quay", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rotation": [0, 90, 0],
      "color": "#FF800040", "kind": "Box", "numbered": 2, "numbers": [3, 1, 2],
      "legs": [{"length": 1.5, "label": "a", "target": 2}, {"length": 2}],
      "leg": {"label": "solo", "target": 1},
      "object": 2, "place": 20, "mover": 2, "any": 20, "waypoints": [1, 2, null],
      "spawn": "Crate", "settings": "Dock"}}],
   "children": [
    {"id": 2, "name": "Target", "position": [5, 0, 0], "components": [{"type": "Mover", "id": 20, "fields": {"speed": 3}}]}
  ]}
]})";

// The two objects that the references should reach are passed in, so the same check serves the
// loaded scene and a copy of it. An ASSERT in here leaves only this helper; the calling test goes
// on.
void ExpectAllKinds(const AllKinds& a, GameObject& holder, GameObject& target) {
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.count, -42);
    // 200 fits an unsigned byte but not a signed one, whose largest value is 127.
    EXPECT_EQ(a.small, 200);
    // This is 2^53 + 1, which a double can't hold: a reader that went through double would give
    // 9007199254740992 and fail here.
    EXPECT_EQ(a.big, 9007199254740993LL);
    EXPECT_FLOAT_EQ(a.speed, 2.5f);
    EXPECT_DOUBLE_EQ(a.precise, 0.125);
    EXPECT_EQ(a.label, "quay");
    EXPECT_EQ(a.v2, Vector2(1, 2));
    EXPECT_EQ(a.v3, Vector3(1, 2, 3));
    EXPECT_EQ(a.v4, Vector4(1, 2, 3, 4));
    // Compared by the angle between the two rotations, which leaves room for rounding in the
    // conversion from Euler angles.
    EXPECT_LT(Math::Angle(a.rotation, Math::Euler(0, 90, 0)), 0.01f);
    // "#FF800040" reads as red, green, blue, alpha: FF is 255 and gives 1.0, 80 is 128, 00 is 0,
    // and the last pair 40 is 64, about 0.25.
    EXPECT_FLOAT_EQ(a.color.r, 1.0f);
    EXPECT_NEAR(a.color.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(a.color.b, 0.0f);
    EXPECT_NEAR(a.color.a, 64 / 255.0f, 1e-6);
    EXPECT_EQ(a.kind, Kind::Box);
    EXPECT_EQ(a.numbered, Numbered::Two);
    EXPECT_EQ(a.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(a.legs.size(), 2u);
    EXPECT_FLOAT_EQ(a.legs[0].length, 1.5f);
    EXPECT_EQ(a.legs[0].label, "a");
    EXPECT_EQ(a.legs[0].target.get(), &target);
    EXPECT_FLOAT_EQ(a.legs[1].length, 2.0f);
    // The second leg names no target, so its handle stays empty.
    EXPECT_EQ(a.legs[1].target.get(), nullptr);
    EXPECT_EQ(a.leg.label, "solo");
    EXPECT_EQ(a.leg.target.get(), &holder);
    EXPECT_EQ(a.object.get(), &target);
    EXPECT_EQ(a.place.get(), &target.transform());  // a component's id gives its object's transform
    EXPECT_EQ(a.mover.get(), target.GetComponent<Mover>());  // an object's id gives its Mover
    EXPECT_EQ(a.any.get(), target.GetComponent<Mover>());
    ASSERT_EQ(a.waypoints.size(), 3u);
    EXPECT_EQ(a.waypoints[0].get(), &holder.transform());
    EXPECT_EQ(a.waypoints[1].get(), &target.transform());
    // A null in a list keeps its place as an empty handle; dropping it would leave two waypoints
    // instead of three.
    EXPECT_EQ(a.waypoints[2].get(), nullptr);
    EXPECT_EQ(a.spawn.name(), "Crate");
    ASSERT_TRUE(a.settings);
    EXPECT_EQ(a.settings->capacity, 12);
}

}  // namespace

TEST_F(RegistryTest, EveryFieldKindReadsFromData) {
    ASSERT_TRUE(Load(kAllKinds));
    GameObject* holder = Find("Holder");
    GameObject* target = Find("Target");
    ASSERT_TRUE(holder && target);
    EXPECT_EQ(target->transform().parent(), &holder->transform());
    EXPECT_EQ(target->transform().position(), Vector3(5, 0, 0));
    ExpectAllKinds(*holder->GetComponent<AllKinds>(), *holder, *target);
}

// Written back to data and built again, every value comes back, references pointing into the
// new copy; writing the copy gives the same data.
TEST_F(RegistryTest, EveryFieldKindSurvivesARoundTrip) {
    ASSERT_TRUE(Load(kAllKinds));
    GameObject* holder = Find("Holder");
    Json written = HierarchyWriter::Write(*holder, ComponentRegistry::Instance());
    const Json& fields = written["components"][0]["fields"];
    EXPECT_EQ(fields["kind"], "Box");  // named values write their names
    EXPECT_EQ(fields["numbered"], 2);  // others their numbers
    EXPECT_EQ(fields["settings"], "Dock");
    EXPECT_EQ(fields["spawn"], "Crate");

    Testing::AddFixtureTemplate(*world, "Written", written.dump());
    GameObject* copy = Instantiate(TemplateRef("Written"));
    ASSERT_TRUE(copy);
    // Searched below the copy, because the world now holds two objects named "Target" and a search
    // by name alone could return the original.
    GameObject* copyTarget = copy->transform().Find("Target") ? &copy->transform().Find("Target")->gameObject() : nullptr;
    ASSERT_TRUE(copyTarget);
    ExpectAllKinds(*copy->GetComponent<AllKinds>(), *copy, *copyTarget);
    EXPECT_FLOAT_EQ(copyTarget->GetComponent<Mover>()->speed, 3.0f);

    Json again = HierarchyWriter::Write(*copy, ComponentRegistry::Instance());
    again["name"] = written["name"];  // the copy is "Written(Clone)"
    // Compares the whole tree, so ids and references written for the copy must come out the same
    // as those written for the original.
    EXPECT_EQ(again, written);
}

TEST_F(RegistryTest, DerivedClassesReadTheirBaseFields) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [
        {"type": "FastMover", "fields": {"speed": 7, "boost": 2}}]}]})"));
    // "speed" is declared in Mover and reaches FastMover's data through the Base<Mover>() call in
    // its Reflect.
    auto* m = Find("A")->GetComponent<FastMover>();
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->speed, 7.0f);
    EXPECT_EQ(m->boost, 2);
    // A reference of the base type accepts the derived class.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "B", "components": [{"type": "AllKinds", "fields": {"mover": 3}}]},
        {"id": 3, "name": "C", "components": [{"type": "FastMover"}]}]})"));
    // B stands before C in the data, so id 3 is a forward reference, and it must still resolve to
    // C's component.
    EXPECT_EQ(Find("B")->GetComponent<AllKinds>()->mover.get(), Find("C")->GetComponent<FastMover>());
}

TEST_F(RegistryTest, MissingFieldsKeepTheClassDefaults) {
    // "enabled" sits beside "fields", not inside it: it belongs to the component itself. With no
    // "fields" given, speed keeps its initializer of 1.
    ASSERT_TRUE(Load(R"({"objects": [{"name": "A", "components": [{"type": "Mover", "enabled": false}]}]})"));
    auto* m = Find("A")->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(m->speed, 1.0f);
    EXPECT_FALSE(m->enabled());
    EXPECT_FALSE(m->isActiveAndEnabled());
}

TEST_F(RegistryTest, RegisteringAgainIsHarmlessButNamesAreUnique) {
    // A local registry keeps the clashing registrations below away from the shared instance that
    // other tests use.
    ComponentRegistry r;
    r.Register<Mover>("Mover");
    EXPECT_NO_THROW(r.Register<Mover>("Mover"));
    // Both directions of a clash throw: a second class under a taken name, then a known class
    // under a second name.
    EXPECT_THROW(r.Register<Tracer>("Mover"), std::logic_error);
    EXPECT_THROW(r.Register<Mover>("OtherName"), std::logic_error);
    // Lookup by name and by type lead to the same entry, which the two refused calls left in
    // place.
    EXPECT_EQ(r.Find("Mover"), r.Find<Mover>());
    EXPECT_EQ(r.Find("Tracer"), nullptr);
}

TEST_F(RegistryTest, EnumNamesBothWays) {
    auto& r = ComponentRegistry::Instance();
    EXPECT_EQ(r.EnumValue<Kind>("Fish"), Kind::Fish);
    EXPECT_EQ(r.EnumValue<Kind>("Whale"), std::nullopt);
    EXPECT_EQ(r.EnumName(Kind::Box), "Box");
    // Numbered has no name table, so its value is written as decimal text.
    EXPECT_EQ(r.EnumName(Numbered::Two), "2");
}

TEST_F(RegistryTest, DataAssetsLoadOnceAndShareInstances) {
    auto dock = Assets::Load<Settings>("Dock");
    ASSERT_TRUE(dock);
    // Compares shared pointers, so this asks for the same instance, not for equal contents.
    EXPECT_EQ(dock, Assets::Load<Settings>("Dock"));
    EXPECT_EQ(dock->name(), "Dock");
    EXPECT_EQ(dock->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dock->spawn.name(), "Crate");
    ASSERT_TRUE(dock->next);
    // Loading Dock also brings in Dock2, whose data gives capacity 3.
    EXPECT_EQ(dock->next->capacity, 3);
    EXPECT_EQ(dock->next->next, dock);  // the ring closes on the same instance
}

TEST_F(RegistryTest, AMissingOrFaultyDataAssetIsReported) {
    // This failure has to come before the one for "Bad", since the last check expects the kept
    // error to name "Nowhere".
    EXPECT_EQ(Assets::Load<Settings>("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("data asset 'Nowhere'"));
    // The asset exists, but "many" is text where capacity needs a whole number. The load gives
    // null, not an object with defaults.
    Testing::AddFixtureDataAsset(*world, "Bad", R"({"type": "Settings", "fields": {"capacity": "many"}})");
    EXPECT_EQ(Assets::Load<Settings>("Bad"), nullptr);
    EXPECT_TRUE(log.Contains("data/Bad.json: component 'Settings', field 'capacity': expected a whole number"));
    ASSERT_TRUE(AssetDatabase::Of(*world).error());
    // The first error is the one kept for the app.
    EXPECT_NE(AssetDatabase::Of(*world).error()->message.find("Nowhere"), std::string::npos);
}
