#pragma once
#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace Engine {

// What one layer of an animator is playing now.
struct AnimatorStateInfo {
    int shortNameHash = 0;   // of the state's name
    int fullPathHash = 0;    // of "<layer name>.<state name>"
    float normalizedTime = 0;  // 0 at the start, 1 at the end of the first play; keeps growing (loops, held ends)
    float length = 0;        // seconds of one play of the clip at speed 1
    float speed = 1;         // the state's own speed
    float speedMultiplier = 1;  // the state's speed parameter, 1 without one
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    // True for the state's short name or its "<layer>.<state>" path.
    bool IsName(std::string_view name) const {
        const int h = AnimatorHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
};

}  // namespace Engine
