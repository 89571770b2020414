#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace Engine {
class Image;
class SceneOperation;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

// The loading screen of the first scene: loads the main scene, stays up until the load is done
// and at least two seconds of real time have passed, shows "Done" for a frame, calls back, then
// fades out over game time and removes itself.
class GameLoadingController final : public Engine::Behaviour {
public:
    using SceneLoadingCallback = std::function<void()>;

    static constexpr const char* GAME_SCENE = "Game";
    static constexpr float MINIMUM_LOADING_TIME = 2.0f;  // real seconds
    static constexpr float FADE_DURATION = 1.2f;         // game seconds

    const char* TypeName() const override { return "GameLoadingController"; }
    static void Reflect(Engine::TypeBuilder<GameLoadingController>& t);
    ~GameLoadingController() override;

    Engine::Handle<Engine::Text> loadingText;
    Engine::Handle<Engine::Image> backgroundImage;
    bool isDisabling = false;
    float disableState = 0;  ///< fade progress, 0..1

    void Awake() override;
    void Update() override;

    // Loads "Game" and calls back once it is loaded; without a loading screen nothing loads.
    static void LoadGameScene(SceneLoadingCallback onSceneLoaded);
    // Starts the fade-out.
    void DisableCanvas();

    static GameLoadingController* loadingController() { return loadingController_.get(); }
    static const std::shared_ptr<Engine::SceneOperation>& loadingOperation() { return loadingOperation_; }

private:
    Engine::Routine LoadingRoutine();

    static inline Engine::Handle<GameLoadingController> loadingController_;
    static inline std::shared_ptr<Engine::SceneOperation> loadingOperation_;
    static inline SceneLoadingCallback onSceneLoadedEvent_;
};

}  // namespace Orvane
