/*
 * Holds the shared hook trace, the Awake record of Tracer and the registration that ties the test
 * classes to the type names used in JSON.
 */
#include "TestComponents.h"

namespace SceneTests {

std::vector<std::string>& Trace() {
    // Lives for the whole process, so tests clear it themselves.
    static std::vector<std::string> trace;
    return trace;
}

void Tracer::Awake() {
    Trace().push_back(gameObject().name() + ".Awake peer=" + (peer ? std::to_string(peer->value) : "none"));
}

void RegisterTestComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Mover>("Mover").Register<FastMover>("FastMover").Register<AllKinds>("AllKinds");
    r.Register<Tracer>("Tracer").Register<Settings>("Settings");
    r.Enum<Kind>({{"None", Kind::None}, {"Fish", Kind::Fish}, {"Box", Kind::Box}});
}

}  // namespace SceneTests
