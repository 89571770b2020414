#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class AnimationClip;
class AnimationMotion;
class Transform;

// Poses the parts of an animator's object from the motions of its layers' current clips. Each
// part starts every frame from its rest pose (its local placement when it was first moved), and
// each layer in turn blends its clip's offsets over what the layers below made, by its weight.
// Parts that no current clip moves go back to rest.
class AnimatorPose {
public:
    struct Layer {
        const AnimationClip* clip = nullptr;
        double time = 0;   ///< seconds since the state began, loops counted on
        float weight = 0;  ///< [0, 1]
    };

    // Poses `root` (the path ".") and the parts below it.
    void Apply(Transform& root, std::span<const Layer> layers);
    // Puts every part moved so far back to rest and forgets them.
    void Release();
    // Parts moved so far (tests).
    int partCount() const { return static_cast<int>(parts_.size()); }

private:
    struct Part {
        std::string path;
        Handle<Transform> transform;
        Vector3 restPosition{0.0f}, restScale{1.0f};
        Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // This frame's pose, and the one written last.
        Vector3 position{0.0f}, scale{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 writtenPosition{0.0f}, writtenScale{1.0f};
        Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The part at `path` below `root`, bound on first use; -1 when there is none.
    int PartAt(Transform& root, const std::string& path, const std::string& motion);

    // Each motion's tracks bound to their parts (-1: none), so a frame looks no name up.
    struct Binding {
        const AnimationMotion* motion = nullptr;
        std::vector<int> parts;  ///< by track
    };
    const std::vector<int>& PartsOf(Transform& root, const AnimationMotion& motion);

    std::vector<Part> parts_;
    std::vector<Binding> bindings_;
    std::vector<std::string> missing_;  // paths that name no part, told once for the animator's life
};

}  // namespace Engine
