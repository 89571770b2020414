#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data classes of the publisher's service stand-in (PublisherSettings and its enums).
void RegisterPublisherComponents(ComponentRegistry& registry);

}  // namespace Engine
