#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// A short animated text of the world; it goes back to its pool when its animation ends.
class FloatingTextBaseBehaviour : public Engine::Behaviour {
public:
    virtual void Activate(const std::string& text) = 0;
};

}  // namespace Orvane::Kelporia
