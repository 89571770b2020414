#pragma once

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// The game's vibration lengths.
struct Vibrations {
    int shortVibration = 0;  ///< milliseconds, >= 0
    int longVibration = 0;   ///< milliseconds, >= 0
    static void Reflect(Engine::TypeBuilder<Vibrations>& t);
};

}  // namespace Orvane
