#pragma once
#include <cstdint>
#include <string>

namespace Orvane {

// Names of the physics tags and layers that the framework's zones test.
class PhysicsHelper {
public:
    static inline const std::string TAG_PLAYER = "Player";
    static inline const std::string LAYER_BUYINGPOINT_NAME = "Buying Point";

    // The layer named "Buying Point", looked up once per world; -1 (logged once) when the
    // physics settings do not name it.
    static int LAYER_BUYINGPOINT();
    // Every layer but `layer`; every layer at all for -1.
    static std::uint32_t EveryLayerExcept(int layer);
};

}  // namespace Orvane
