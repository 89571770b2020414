#pragma once
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Draws the mesh of the MeshFilter on the same object with its materials (one per sub-mesh;
// the last material serves the sub-meshes beyond).
class MeshRenderer : public Renderer {
public:
    const char* TypeName() const override { return "MeshRenderer"; }
    bool TryGetWorldBounds(Bounds& out) const override;

    static void Reflect(TypeBuilder<MeshRenderer>& t);

private:
    // The filter found last; looked up again once it is gone (the visibility pass asks often).
    mutable Handle<MeshFilter> filter_;
    struct CachedBounds {
        bool valid = false;
        const Mesh* mesh = nullptr;
        std::uint32_t worldVersion = 0;
        Bounds local;
        Bounds world;
    };
    mutable CachedBounds cached_;
};

}  // namespace Engine
