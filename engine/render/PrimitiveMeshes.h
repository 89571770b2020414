#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace Engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// The built-in shapes that models are composed of, built once and shared (changing one
// changes it for every user; copy it to change it alone). Sizes, centred on the origin:
// cube 1 × 1 × 1; sphere diameter 1; cylinder diameter 1, height 2; capsule diameter 1,
// height 2 along y; plane 10 × 10 in x-z facing +y; quad 1 × 1 in x-y facing -z (towards a
// camera that looks along +z).
class PrimitiveMeshes {
public:
    static std::shared_ptr<Mesh> Get(PrimitiveType type);
    // By name: "Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"; null for another name.
    static std::shared_ptr<Mesh> Find(std::string_view name);
    static const char* Name(PrimitiveType type);

    // Fresh meshes, for callers that want their own.
    static std::shared_ptr<Mesh> Build(PrimitiveType type);
    // The same shape with far fewer faces round its axis (spheres, cylinders and capsules; the
    // flat shapes as they are), for a backend to draw copies that are small on screen.
    static std::shared_ptr<Mesh> BuildCoarse(PrimitiveType type);
};

}  // namespace Engine
