#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A decorative figure that plays its own "Angry <id>" animation.
class AngryCustomer : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "AngryCustomer"; }

    int id = 0;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<AngryCustomer>& t);
};

}  // namespace Orvane::Kelporia
