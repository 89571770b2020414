/*
 * Gives the filter a mesh of its own on first request, then returns that one until another mesh is
 * set.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        owned_ = true;
    } else if (!owned_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->SetName(mesh_->name() + " Instance");
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

}  // namespace Engine
