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
    out = BoundsMath::Transformed(filter->sharedMesh()->bounds(), transform().localToWorldMatrix());
    return true;
}

}  // namespace Engine
