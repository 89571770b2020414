/*
 * Registers the four tutorial components by chaining on the registry that each call returns. Each
 * name equals the string from that class's TypeName(), and a new tutorial needs its own entry
 * here.
 */
#include "port/tutorials/PortTutorialsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/tutorials/FirstDockTutorial.h"
#include "port/tutorials/SecondDockTutorial.h"
#include "port/tutorials/TestTutorial.h"
#include "port/tutorials/ThirdDockTutorial.h"

namespace Orvane::Kelporia {

void RegisterPortTutorialsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<FirstDockTutorial>("FirstDockTutorial")
        .Register<SecondDockTutorial>("SecondDockTutorial")
        .Register<ThirdDockTutorial>("ThirdDockTutorial")
        .Register<TestTutorial>("TestTutorial");
}

}  // namespace Orvane::Kelporia
