#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The audio settings, the stored device settings and their init modules.
void RegisterFrameworkAudioComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
