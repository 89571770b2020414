#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// Marks the object that holds a pier's delivery zones in the scene; it has no behaviour.
class PierDestinationExtractorsHandler final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PierDestinationExtractorsHandler"; }

    static void Reflect(Engine::TypeBuilder<PierDestinationExtractorsHandler>&) {}
};

}  // namespace Orvane::Kelporia
