#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

class GeneratedPath;

// The scene object through which a path is laid out in the editor; the colours and sizes are
// how the editor draws it.
class PathController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PathController"; }
    static void Reflect(Engine::TypeBuilder<PathController>& t);

    // Starts the path over with one segment at the origin.
    void CreatePath();

    std::shared_ptr<GeneratedPath> path;
    Engine::Color anchorCol{1, 0, 0, 1};
    Engine::Color controlCol{1, 1, 1, 1};
    Engine::Color segmentCol{0, 1, 0, 1};
    Engine::Color selectedSegmentCol{1, 0.92156863f, 0.015686275f, 1};
    float anchorDiameter = 0.1f;     ///< metres
    float controlDiameter = 0.075f;  ///< metres
    bool displayControlPoints = true;
};

}  // namespace Orvane
