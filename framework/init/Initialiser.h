#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/core/SimpleCallback.h"

namespace Engine {
class Canvas;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

class ProjectInitSettings;

// Runs the project's init modules once per process: every creation step when it is created,
// every start step when it starts, then has the loading screen load the main scene. It keeps its
// object across scene loads; a second initialiser (the first scene opened again) stays idle.
class Initialiser final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "Initialiser"; }
    static void Reflect(Engine::TypeBuilder<Initialiser>& t);
    ~Initialiser() override;

    std::shared_ptr<ProjectInitSettings> initSettings;
    Engine::Handle<Engine::Canvas> systemCanvas;  // parent of the framework's overlays

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The start step: the modules' start steps, then the main scene's load (with true) or the
    // first adverts at once (with false). Runs once per process.
    void Initialise(bool loadadingScene);

    static Engine::Canvas* SystemCanvas() { return systemCanvas_.get(); }
    static Engine::GameObject* InitialiserObject() { return initialiserObject_.get(); }
    static bool IsInititalized() { return isInititalized_; }
    static bool IsStartInitialized() { return isStartInitialized_; }

    // What runs once the main scene has loaded: the advertising manager's first adverts. Its
    // init module plugs it in, since the framework does not know the integration layer.
    static void SetFirstAdsLoader(SimpleCallback loader) { firstAdsLoader_ = std::move(loader); }

    // Forgets the start-up state, as a new process starts (tests).
    static void ResetStatics();

private:
    static void LoadFirstAds();

    static inline Engine::Handle<Engine::Canvas> systemCanvas_;
    static inline Engine::Handle<Engine::GameObject> initialiserObject_;
    static inline bool isInititalized_ = false;
    static inline bool isStartInitialized_ = false;
    static inline Initialiser* running_ = nullptr;  // the initialiser that ran the modules
    static inline SimpleCallback firstAdsLoader_;
};

}  // namespace Orvane
