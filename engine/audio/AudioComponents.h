#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the audio source and listener for scenes and templates.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Engine
