#pragma once

namespace Engine {
class GameObject;
}

namespace Orvane::Kelporia {

class EntityStorageBehavior;

// Anyone who walks into transfer zones with a stack on their back. Zones and converters hand
// items to carriers through this alone, so the economy never needs the characters' classes.
class IStorageCarrier {
public:
    enum class Kind { Player, Worker, Customer };

    virtual ~IStorageCarrier() = default;
    virtual Kind CarrierKind() const = 0;
    // The carried stack (null while the carrier has none).
    virtual EntityStorageBehavior* CarriedStorage() const = 0;
    virtual Engine::GameObject& CarrierObject() const = 0;
};

}  // namespace Orvane::Kelporia
