#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

bool MeshRenderer::TryGetWorldBounds(Bounds& out) const {
    const MeshFilter* filter = filter_.get();
    if (!filter) {
        filter_ = GetComponent<MeshFilter>();
        filter = filter_.get();
    }
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return false;
    const Mesh* mesh = filter->sharedMesh().get();
    const Matrix4& world = transform().localToWorldMatrix();
    // Most things stand still from frame to frame: their box is only worked out again once they
    // move or their mesh does.
    const Bounds& local = mesh->bounds();
    const std::uint32_t version = transform().worldVersion();
    if (!cached_.valid || cached_.mesh != mesh || cached_.worldVersion != version ||
        cached_.local.center != local.center || cached_.local.extents != local.extents) {
        cached_ = {true, mesh, version, local, BoundsMath::Transformed(local, world)};
    }
    out = cached_.world;
    return true;
}

}  // namespace Engine
