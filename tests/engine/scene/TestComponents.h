/*
 * Gives the scene tests classes whose fields can be filled from JSON and whose hooks can be
 * watched. A static Reflect ties each data name to a member, and RegisterTestComponents() makes
 * the classes known under the type names that the JSON uses. Tracer adds its hooks to the shared
 * Trace() list, which tests clear and compare.
 */
#pragma once
// Small component and data classes covering every field kind, for the scene tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace SceneTests {

using namespace Engine;

// The jump to 5 separates value from position: Box is third in the list, so a lookup by position
// would give 2.
enum class Kind { None, Fish, Box = 5 };
enum class Numbered { Zero, One, Two };  // no name table: by number

// The order in which hooks ran, "Name.Hook".
std::vector<std::string>& Trace();

// A plain value, neither component nor asset: it is read from a nested JSON object, alone or in a
// list, and can hold references itself.
struct Leg {
    float length = 0;
    std::string label;
    Handle<GameObject> target;
    static void Reflect(TypeBuilder<Leg>& t) {
        t.Field("length", &Leg::length).Field("label", &Leg::label).Field("target", &Leg::target);
    }
};

struct Settings : DataAsset {
    int capacity = 0;
    std::vector<std::string> names;
    // Points to its own class, so assets can form a ring.
    std::shared_ptr<Settings> next;
    TemplateRef spawn;
    static void Reflect(TypeBuilder<Settings>& t) {
        t.Field("capacity", &Settings::capacity).Field("names", &Settings::names).Field("next", &Settings::next)
            .Field("spawn", &Settings::spawn);
    }
};

class Mover : public Behaviour {
public:
    // The default is part of a test: data without "speed" must leave 1 here.
    float speed = 1;
    Handle<Transform> target;
    static void Reflect(TypeBuilder<Mover>& t) { t.Field("speed", &Mover::speed).Field("target", &Mover::target); }
};

class FastMover : public Mover {
public:
    int boost = 0;
    // Base<Mover>() brings in speed and target; without it only boost would be listed for this
    // class.
    static void Reflect(TypeBuilder<FastMover>& t) { t.Base<Mover>().Field("boost", &FastMover::boost); }
};

class AllKinds : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    std::int64_t big = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Vector2 v2{0};
    Vector3 v3{0};
    Vector4 v4{0};
    Quaternion rotation{1, 0, 0, 0};
    Color color;
    Kind kind = Kind::None;
    Numbered numbered = Numbered::Zero;
    std::vector<int> numbers;
    std::vector<Leg> legs;
    Leg leg;
    // References by object, by Transform, by a component class and by the common base Component.
    // The data gives a number for each, which may be the id of an object or of a component.
    Handle<GameObject> object;
    Handle<Transform> place;
    Handle<Mover> mover;
    Handle<Component> any;
    std::vector<Handle<Transform>> waypoints;
    TemplateRef spawn;
    std::shared_ptr<Settings> settings;

    static void Reflect(TypeBuilder<AllKinds>& t) {
        // A new member needs an entry here, a value in the kAllKinds JSON and a check in
        // ExpectAllKinds to be covered.
        t.Field("flag", &AllKinds::flag).Field("count", &AllKinds::count).Field("small", &AllKinds::small)
            .Field("big", &AllKinds::big).Field("speed", &AllKinds::speed).Field("precise", &AllKinds::precise)
            .Field("label", &AllKinds::label).Field("v2", &AllKinds::v2).Field("v3", &AllKinds::v3)
            .Field("v4", &AllKinds::v4).Field("rotation", &AllKinds::rotation).Field("color", &AllKinds::color)
            .Field("kind", &AllKinds::kind).Field("numbered", &AllKinds::numbered).Field("numbers", &AllKinds::numbers)
            .Field("legs", &AllKinds::legs).Field("leg", &AllKinds::leg).Field("object", &AllKinds::object)
            .Field("place", &AllKinds::place).Field("mover", &AllKinds::mover).Field("any", &AllKinds::any)
            .Field("waypoints", &AllKinds::waypoints).Field("spawn", &AllKinds::spawn)
            .Field("settings", &AllKinds::settings);
    }
};

// Records its hooks; in Awake it also records what its reference reads, to show that every
// field is set before any hook runs.
class Tracer : public Behaviour {
public:
    // May be empty; Awake then writes "none" in place of the peer's value.
    Handle<Tracer> peer;
    int value = 0;
    void Awake() override;
    void OnEnable() override { Trace().push_back(gameObject().name() + ".OnEnable"); }
    void Start() override { Trace().push_back(gameObject().name() + ".Start"); }
    void OnDisable() override { Trace().push_back(gameObject().name() + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(gameObject().name() + ".OnDestroy"); }
    static void Reflect(TypeBuilder<Tracer>& t) { t.Field("peer", &Tracer::peer).Field("value", &Tracer::value); }
};

// Not registered: copies of live objects leave it out.
class Unregistered : public Behaviour {};

// Call before loading data that names these types; calling it again is fine.
void RegisterTestComponents();

}  // namespace SceneTests
