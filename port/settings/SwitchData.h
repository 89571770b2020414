#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// How the settings window shows one tier.
struct SwitchData {
    std::string name;                  // the tier's text
    Engine::Vector2 anchoredPos{0.0f};  // the knob's place
    Engine::Vector2 sizeDelta{0.0f};
    static void Reflect(Engine::TypeBuilder<SwitchData>& t);
};

}  // namespace Orvane::Kelporia
