#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Which mesh the MeshRenderer of the same object draws.
class MeshFilter : public Component {
public:
    const char* TypeName() const override { return "MeshFilter"; }

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = false;
    }
    // This filter's own copy of the mesh, made on first use ("<name> Instance"); a filter
    // without a mesh gets a new empty one.
    std::shared_ptr<Mesh> mesh();
    // Sets a mesh this filter then counts as its own (run-time meshes built by game code).
    void SetMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = true;
    }

    static void Reflect(TypeBuilder<MeshFilter>& t);

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace Engine
