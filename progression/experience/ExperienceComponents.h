#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the experience classes (ExperienceController, ExperienceUIController,
// LockedByXPIndicator, the ExperienceDatabase asset) and their enums for data files.
void RegisterExperienceComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
