#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationMotion.h"

namespace Engine {

// Motions by name: "<folder>/<name>.json", read once and shared. The folder is
// assets/animations unless set otherwise. Main thread only.
class AnimationMotionLibrary {
public:
    // The motion called `name`, loading it on first use. Null when the file is missing or
    // malformed; `error` then says why (file and place in the data).
    static std::shared_ptr<const AnimationMotion> Get(std::string_view name, std::string& error);
    // Makes `motion` the one called `name` (built in code or by tests).
    static void Register(std::string name, std::shared_ptr<const AnimationMotion> motion);
    static void SetFolder(std::string folder);
    // Forgets every loaded and registered motion.
    static void Clear();
};

}  // namespace Engine
