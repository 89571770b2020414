#pragma once
#include <string>

#include "engine/core/Event.h"

namespace Engine {

struct Scene;

// An asynchronous scene load or unload. It finishes in step 2 of a later frame.
class SceneOperation {
public:
    // 0 to 1; at most 0.9 until the operation is done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without effect (unknown scene, faulty file, nothing to unload); `error` says why.
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return sceneName_; }
    // The loaded scene once done (null for a failed load).
    Scene* scene() const { return scene_; }

    // Raised once when the operation is done, after the scene's creation and enable hooks and
    // after SceneManager::sceneLoaded.
    Event<SceneOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
    std::string sceneName_;
    Scene* scene_ = nullptr;
};

}  // namespace Engine
