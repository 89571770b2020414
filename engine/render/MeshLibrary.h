#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

// The game's own model meshes by name: "<folder>/<name>.json" (assets/meshes unless set
// otherwise), read once and shared like the built-in shapes. A file lists corner points and the
// flat faces between them, each face a convex polygon of point indices wound clockwise as seen
// from its front:
//   {"vertices": [[x, y, z], ...], "faces": [[0, 1, 2, 3], ...]}
// "subMeshes" (a list of such face lists) gives the faces one material each instead, in order;
// "mirrorX": true adds every face once more mirrored across x = 0. Faces are lit flat: each keeps
// its own normal. Main thread only.
class MeshLibrary {
public:
    // The mesh called `name`, loading it on first use. Null when the file is missing or
    // malformed; `error` then says why (file and place in the data).
    static std::shared_ptr<Mesh> Get(std::string_view name, std::string& error);
    // Builds a mesh from its JSON form; null with `error` on malformed data.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, std::string name, std::string& error);
    static void SetFolder(std::string folder);
    // Forgets every loaded mesh.
    static void Clear();
};

}  // namespace Engine
