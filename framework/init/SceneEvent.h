#pragma once
#include <string>

#include "framework/core/SimpleCallback.h"

namespace Orvane {

// A callback for the opening or leaving of one scene.
struct SceneEvent {
    std::string scene;
    SimpleCallback callback;
    bool callOnce = false;  // removed after its first call
};

}  // namespace Orvane
