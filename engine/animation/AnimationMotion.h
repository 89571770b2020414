#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Engine {

enum class MotionProperty { Position, Rotation, Scale };

// One key of a motion track: a value at a share of the clip.
struct MotionKey {
    float time = 0;  ///< normalised time of the clip, [0, 1]
    Vector3 value{0.0f};
};

// How one part moves away from its rest pose: a position offset (metres), a rotation after
// the rest rotation (Euler degrees) or a scale factor, keyed over the clip. Between keys the
// value eases in and out; before the first and after the last key it holds.
struct MotionTrack {
    std::string path;  ///< child names below the animated object, separated by '/'; "." is the object itself
    MotionProperty property = MotionProperty::Rotation;
    std::vector<MotionKey> keys;  ///< by time

    Vector3 Sample(float normalizedTime) const;
};

// How a clip poses the parts of its object (assets/animations/<name>.json). Times are shares of
// the clip, so that one motion serves states of any length, and values are offsets from the
// parts' rest pose, so that it serves any model whose parts have the same names.
class AnimationMotion {
public:
    std::string name;
    std::vector<MotionTrack> tracks;

    // Builds a motion from its JSON form; null with `error` (and its place) on malformed data.
    static std::shared_ptr<AnimationMotion> FromJson(const nlohmann::json& j, std::string name, std::string& error);
};

}  // namespace Engine
