/*
 * Turns JSON face lists into flat-shaded meshes and keeps one shared copy per name. Get looks in
 * the cache first, otherwise reads the asset and passes it to FromJson, which checks all indices
 * and areas before AddFace uses them. The folder and the cache live in one function-local state
 * shared by all the static methods. Failed loads are not cached, so the next Get for that name
 * tries again.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <map>

#include "KelpPaths.h"
#include "engine/scene/AssetFile.h"

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/meshes";
    // The transparent comparator lets Get look up a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

// One face's own corners, normal and fan of triangles.
void AddFace(const std::vector<Vector3>& points, const std::vector<int>& face, bool mirrored, std::vector<Vector3>& vertices,
             std::vector<Vector3>& normals, std::vector<int>& triangles) {
    // Corners are copied per face, not shared, because each vertex carries its face's normal. A
    // closed box of six quads therefore gives 24 vertices, or 48 with mirrorX.
    std::vector<Vector3> corners;
    for (int i : face) {
        Vector3 p = points[static_cast<std::size_t>(i)];
        if (mirrored) p.x = -p.x;
        corners.push_back(p);
    }
    // A mirror turns the winding round: walk the corners the other way.
    if (mirrored) std::reverse(corners.begin(), corners.end());
    // Wound clockwise from the front: cross(b - a, c - a) points out of it.
    Vector3 n{0.0f};
    // The fan's cross products add up to a vector of twice the polygon's area along its normal.
    // The caller must have rejected faces without area, since normalize would divide by zero.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) n += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    n = glm::normalize(n);
    // Indices must be offset by the vertices already stored. With first = 4, a quad becomes
    // triangles 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (const Vector3& c : corners) {
        vertices.push_back(c);
        normals.push_back(n);
    }
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        triangles.push_back(first);
        triangles.push_back(first + i);
        triangles.push_back(first + i + 1);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshLibrary::FromJson(const nlohmann::json& j, std::string name, std::string& error) {
    // Failures set `error` and yield a null mesh; on success `error` is left untouched.
    auto fail = [&](const std::string& what) {
        error = what;
        return nullptr;
    };
    if (!j.is_object()) return fail("must be a JSON object");
    for (auto& [key, value] : j.items())
        if (key != "vertices" && key != "faces" && key != "subMeshes" && key != "mirrorX")
            return fail("unknown field \"" + key + "\"");
    auto v = j.find("vertices");
    if (v == j.end() || !v->is_array() || v->empty()) return fail("needs a non-empty \"vertices\" array of [x, y, z]");
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& p = (*v)[i];
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
            return fail("vertex " + std::to_string(i) + " must be [x, y, z]");
        points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
    bool mirror = false;
    if (auto m = j.find("mirrorX"); m != j.end()) {
        if (!m->is_boolean()) return fail("\"mirrorX\" must be true or false");
        mirror = m->get<bool>();
    }
    std::vector<nlohmann::json> lists;
    const bool hasFaces = j.contains("faces"), hasSubMeshes = j.contains("subMeshes");
    // Equal flags mean both keys or neither, and both cases are rejected. Past this check exactly
    // one key exists, which the const operator[] below relies on.
    if (hasFaces == hasSubMeshes) return fail("needs either \"faces\" or \"subMeshes\"");
    if (hasFaces) {
        // A plain "faces" list is handled as a single sub-mesh, so one loop serves both forms.
        lists.push_back(j["faces"]);
    } else {
        if (!j["subMeshes"].is_array() || j["subMeshes"].empty()) return fail("\"subMeshes\" must be a non-empty array of face lists");
        for (const auto& s : j["subMeshes"]) lists.push_back(s);
    }
    std::vector<Vector3> vertices, normals;
    std::vector<std::vector<int>> triangles(lists.size());
    for (std::size_t s = 0; s < lists.size(); ++s) {
        const std::string where = hasFaces ? std::string("\"faces\"") : "sub-mesh " + std::to_string(s);
        if (!lists[s].is_array() || lists[s].empty()) return fail(where + " must be a non-empty array of faces");
        for (std::size_t f = 0; f < lists[s].size(); ++f) {
            const auto& fj = lists[s][f];
            const std::string fw = where + " face " + std::to_string(f);
            if (!fj.is_array() || fj.size() < 3) return fail(fw + " must list at least three vertex indices");
            std::vector<int> face;
            for (const auto& i : fj) {
                // The type test comes first so that get only runs on integers; 1.0 is refused. The
                // range test is what allows the unchecked indexing below and in AddFace.
                if (!i.is_number_integer() || i.get<long long>() < 0 || i.get<long long>() >= static_cast<long long>(points.size()))
                    return fail(fw + ": " + i.dump() + " is not a vertex index");
                face.push_back(i.get<int>());
            }
            Vector3 n{0.0f};
            for (std::size_t k = 1; k + 1 < face.size(); ++k)
                n += glm::cross(points[static_cast<std::size_t>(face[k])] - points[static_cast<std::size_t>(face[0])],
                                points[static_cast<std::size_t>(face[k + 1])] - points[static_cast<std::size_t>(face[0])]);
            // The length is twice the face's area, so collinear or repeated corners end here.
            // Mirroring keeps the length, so one test covers both copies.
            if (glm::length(n) < 1e-9f) return fail(fw + " has no area");
            AddFace(points, face, false, vertices, normals, triangles[s]);
            if (mirror) AddFace(points, face, true, vertices, normals, triangles[s]);
        }
    }
    // All sub-meshes index the same vertex and normal arrays; only their triangle lists are
    // separate.
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
    for (std::size_t s = 0; s < triangles.size(); ++s) mesh->SetTriangles(triangles[s], static_cast<int>(s));
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    if (auto it = s.meshes.find(name); it != s.meshes.end()) return it->second;
    std::string path;
    const auto j = ReadAssetJson(s.folder, name, "mesh", true, path, error);
    if (!j) return nullptr;
    std::string why;
    auto m = FromJson(*j, std::string(name), why);
    if (!m) {
        // FromJson knows only the place within the data, so the path is put in front here.
        error = path + ": " + why;
        return nullptr;
    }
    s.meshes.emplace(std::string(name), m);
    return m;
}

// Meshes already cached stay under their names; a name loaded earlier is read from the new folder
// only after Clear.
void MeshLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

// Drops only the library's references: meshes still held elsewhere live on, and a later Get builds
// a new one.
void MeshLibrary::Clear() { state().meshes.clear(); }

}  // namespace Engine
