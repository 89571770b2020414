/*
 * Switches scenes, optionally behind a black panel, and tells listeners about it. LoadScene calls
 * the leave callbacks, fades the panel in, and SwitchScene then asks the scene manager for the new
 * scene. The open callbacks come by another path: the manager's sceneLoaded event, which Init
 * subscribes to. Init therefore has to run before anything else here, as it also builds the panel
 * and records the current scene.
 */
#include "framework/init/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/init/Initialiser.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"

namespace Orvane {

void SceneLoader::Init(const std::string& firstScene) {
    if (instance_ && instance_.get() != this) {
        Engine::Debug::LogWarning("[SceneLoader]: Module already exists!");
        gameObject().world().Destroy(this);
        return;
    }
    instance_ = this;
    BuildFadePanel();
    Engine::World& world = gameObject().world();
    // Recording the scene that is already open lets the first LoadScene call its leave callbacks
    // and report it as the previous one.
    if (Engine::Scene* active = world.activeScene()) currentScene_ = active->name;
    // Bound to this component: never called once it is gone.
    world.scenes().sceneLoaded.Add(this, [this](Engine::Scene* scene, Engine::LoadSceneMode mode) {
        // A single load is what makes another scene the active one.
        if (mode == Engine::LoadSceneMode::Single) OnActiveSceneChanged(scene);
    });
    if (!firstScene.empty()) LoadScene(firstScene, SceneTransition::Fade);
}

void SceneLoader::BuildFadePanel() {
    Engine::World& world = gameObject().world();
    Engine::Canvas* canvas = Initialiser::SystemCanvas();
    // Without a system canvas the panel goes under the loader's own transform.
    Engine::Transform* parent = canvas ? &canvas->transform() : &transform();
    Engine::GameObject* panel = world.CreateGameObject("FadePanel", parent);
    auto& rect = Engine::RectTransform::Of(*panel);
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent,
    // whatever the size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    panel->transform().SetLocalScale({1, 1, 1});
    Engine::Image* image = panel->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0, 0, 0, 0));
    // While active, the panel takes pointer input even at alpha 0, so the interface behind it
    // can't be clicked during a fade. It starts inactive so as not to block input between fades.
    image->SetRaycastTarget(true);
    panel->SetActive(false);
    fadePanel = image;
}

void SceneLoader::LoadScene(const std::string& sceneName, SceneTransition transition) {
    Engine::World& world = gameObject().world();
    // Checked before anything else, so an unknown name calls no callbacks and leaves the scene
    // names unchanged.
    if (!world.scenes().Exists(sceneName)) {
        Engine::Debug::LogError("[SceneLoader]: Scene " + sceneName + " can't be found!");
        return;
    }
    Engine::Debug::Log("[SceneLoader]: Loading scene: " + sceneName);
    CallEvents(sceneLeaveEvents, currentScene_);

    Engine::Image* panel = fadePanel.get();
    if (transition == SceneTransition::Fade && panel) {
        panel->gameObject().SetActive(true);
        panel->SetAlpha(0);
        // The tweens may outlast the panel or the loader, so the lambdas hold handles and check
        // them on every call instead of keeping raw pointers.
        Engine::Handle<Engine::Image> panelHandle = panel;
        Engine::Handle<SceneLoader> self = this;
        auto setAlpha = [panelHandle](float a) {
            if (Engine::Image* p = panelHandle.get()) p->SetAlpha(a);
        };
        Tween::DoFloat(0, 1, FADE_TIME, setAlpha, true)->OnComplete([self, sceneName, setAlpha] {
            // Clears the running tweens before the scene goes. It must come before the fade-out is
            // created, or that tween would be removed too and the panel would stay up.
            Tween::RemoveAll();
            if (SceneLoader* loader = self.get()) loader->SwitchScene(sceneName);
            Tween::DoFloat(1, 0, FADE_TIME, setAlpha, true)->OnComplete([self] {
                if (SceneLoader* loader = self.get()) loader->HideFadePanel();
            });
        });
    } else {
        SwitchScene(sceneName);
    }
    // With Fade this runs right away, not after the switch. Going from "A" to "B", PrevScene() is
    // "A" and CurrentScene() is "B" while the panel is still fading in.
    prevScene = currentScene_;
    currentScene_ = sceneName;
}

void SceneLoader::SwitchScene(const std::string& sceneName) {
    // Listeners run before the load is even requested, so the old scene's objects are still there
    // for them.
    if (onSceneChanged) onSceneChanged();
    gameObject().world().scenes().LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
}

void SceneLoader::OnSceneOpened(const std::string& scene, SimpleCallback callback, bool callOnce) {
    sceneOpenEvents.push_back(SceneEvent{scene, std::move(callback), callOnce});
}

void SceneLoader::OnSceneLeave(const std::string& scene, SimpleCallback callback, bool callOnce) {
    sceneLeaveEvents.push_back(SceneEvent{scene, std::move(callback), callOnce});
}

void SceneLoader::HideFadePanel() {
    if (Engine::Image* panel = fadePanel.get()) panel->gameObject().SetActive(false);
}

void SceneLoader::OnActiveSceneChanged(Engine::Scene* scene) {
    if (scene) CallEvents(sceneOpenEvents, scene->name);
}

// Works in two passes: call the matching events, then rebuild the list without the spent ones.
// With X, Y and a once-only X registered in that order, opening X calls the third, then the first,
// and keeps the first two.
void SceneLoader::CallEvents(std::vector<SceneEvent>& events, const std::string& scene) {
    // Walk a copy: a callback may register further events.
    const std::vector<SceneEvent> snapshot = events;
    // The test uses the old value and the body the decremented one, so the unsigned index runs
    // from size - 1 to 0, and an empty list is skipped.
    for (std::size_t i = snapshot.size(); i-- > 0;) {
        if (snapshot[i].scene != scene) continue;
        if (snapshot[i].callback) snapshot[i].callback();
    }
    // Events registered meanwhile were appended after the walked ones and stay.
    std::vector<SceneEvent> kept;
    // An index at or past the snapshot's size marks an event added during the calls. It is kept
    // even if it is once-only for this same scene, as it hasn't been called yet.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (i >= snapshot.size() || events[i].scene != scene || !events[i].callOnce)
            kept.push_back(std::move(events[i]));
    events = std::move(kept);
}

}  // namespace Orvane
