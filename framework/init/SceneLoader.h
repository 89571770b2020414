#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/SimpleCallback.h"
#include "framework/init/SceneEvent.h"
#include "framework/init/SceneTransition.h"

namespace Engine {
class Image;
struct Scene;
}  // namespace Engine

namespace Orvane {

// Changes scenes with an optional fade and calls the callbacks registered for leaving and for
// opening a scene. One instance for the process; its module adds it to the initialiser's object.
class SceneLoader final : public Engine::Behaviour {
public:
    static constexpr float FADE_TIME = 0.5f;  // unscaled seconds each way

    const char* TypeName() const override { return "SceneLoader"; }

    // Becomes the instance (a second loader warns and destroys itself) and loads `firstScene`
    // with a fade unless it is empty.
    void Init(const std::string& firstScene);

    void LoadScene(const std::string& sceneName, SceneTransition transition);
    void ReloadScene(SceneTransition transition) { LoadScene(currentScene_, transition); }
    void OnSceneOpened(const std::string& scene, SimpleCallback callback, bool callOnce);
    void OnSceneLeave(const std::string& scene, SimpleCallback callback, bool callOnce);
    void HideFadePanel();

    static SceneLoader* instance() { return instance_.get(); }
    static const std::string& CurrentScene() { return currentScene_; }
    const std::string& PrevScene() const { return prevScene; }
    // Called right before each scene change.
    SimpleCallback onSceneChanged;

    std::string prevScene;
    std::vector<SceneEvent> sceneOpenEvents;
    std::vector<SceneEvent> sceneLeaveEvents;
    Engine::Handle<Engine::Image> fadePanel;

private:
    void BuildFadePanel();
    void OnActiveSceneChanged(Engine::Scene* scene);
    void SwitchScene(const std::string& sceneName);
    // Calls the events of `scene`, last registered first, and drops the once-only ones.
    static void CallEvents(std::vector<SceneEvent>& events, const std::string& scene);

    static inline Engine::Handle<SceneLoader> instance_;
    static inline std::string currentScene_;
};

}  // namespace Orvane
