#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace Engine {

// Animator controllers by name: "<folder>/<name>.json", read once and shared. The folder is
// assets/animators unless set otherwise. Main thread only.
class AnimatorControllerLibrary {
public:
    // The controller called `name`, loading it on first use. Null when the file is missing or
    // malformed; `error` then says why (file and place in the data).
    static std::shared_ptr<const AnimatorController> Get(std::string_view name, std::string& error);

    // Makes `controller` the one called `name` (built in code or by tests).
    static void Register(std::string name, std::shared_ptr<const AnimatorController> controller);

    static void SetFolder(std::string folder);
    static const std::string& folder();
    // Forgets every loaded and registered controller.
    static void Clear();
};

}  // namespace Engine
