/*
 * Runs the loading screen from the first load request to its own removal. LoadGameScene stores the
 * callback in a static slot and starts LoadingRoutine on the current controller. The routine
 * waits, calls back and ends by setting isDisabling, after which Update carries the fade frame by
 * frame and destroys the object. Awake must have run first, since it sets the controller that
 * LoadGameScene looks for.
 */
#include "framework/init/GameLoadingController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

void GameLoadingController::Reflect(Engine::TypeBuilder<GameLoadingController>& t) {
    t.Field("loadingText", &GameLoadingController::loadingText)
        .Field("backgroundImage", &GameLoadingController::backgroundImage);
}

// The statics outlive the object, so they are cleared here, but only by the current controller;
// another one going away must not drop a load it doesn't own.
GameLoadingController::~GameLoadingController() {
    // A load still running belongs to this screen's routine, which ends with it.
    if (loadingController_.get() == this) {
        loadingOperation_.reset();
        onSceneLoadedEvent_ = nullptr;
    }
}

void GameLoadingController::Awake() {
    loadingController_ = this;
    // The load is in Single mode, which would otherwise take this object away with the old scene
    // before the routine could finish.
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

void GameLoadingController::LoadGameScene(SceneLoadingCallback onSceneLoaded) {
    GameLoadingController* controller = loadingController_.get();
    if (!controller) {
        Engine::Debug::LogError("[Loading]: Loading controller is missing!");
        return;
    }
    // There is one slot, so a second request before the callback has run replaces the first one's
    // callback.
    onSceneLoadedEvent_ = std::move(onSceneLoaded);
    controller->StartCoroutine(controller->LoadingRoutine());
}

Engine::Routine GameLoadingController::LoadingRoutine() {
    // A load of 0.5 s still holds the screen for 2 s, while one of 3 s ends the wait as soon as it
    // is done.
    const double earliestFinish = Engine::Time::realtimeSinceStartupAsDouble() + MINIMUM_LOADING_TIME;
    loadingOperation_ = gameObject().world().scenes().LoadSceneAsync(GAME_SCENE, Engine::LoadSceneMode::Single);
    // The local copy keeps the operation alive for the loop even if the static pointer is reset.
    const std::shared_ptr<Engine::SceneOperation> operation = loadingOperation_;

    while (!operation->isDone() || Engine::Time::realtimeSinceStartupAsDouble() < earliestFinish)
        co_await Engine::WaitForNextFrame();

    if (Engine::Text* text = loadingText.get()) text->SetText("Done");
    co_await Engine::WaitForNextFrame();

    // The slot is emptied before the call, so a callback that requests another load can store a
    // new one without it being wiped afterwards.
    SceneLoadingCallback callback = std::move(onSceneLoadedEvent_);
    onSceneLoadedEvent_ = nullptr;
    // A failing callback must not keep the screen up for ever.
    if (callback) Engine::Fault::Guard("scene loaded callback", this, callback);
    co_await Engine::WaitForNextFrame();

    DisableCanvas();
}

void GameLoadingController::DisableCanvas() {
    isDisabling = true;
    disableState = 0;
}

void GameLoadingController::Update() {
    if (!isDisabling) return;
    // Progress is a fraction of FADE_DURATION: a frame of 0.3 s adds 0.3 / 1.2 = 0.25, which takes
    // alpha from 1 to 0.75. The last step may pass 1, hence the clamp.
    disableState += Engine::Time::deltaTime() / FADE_DURATION;
    const float alpha = 1.0f - std::clamp(disableState, 0.0f, 1.0f);
    if (Engine::Image* image = backgroundImage.get()) image->SetAlpha(alpha);
    if (Engine::Text* text = loadingText.get()) text->SetAlpha(alpha);
    if (disableState >= 1.0f) {
        isDisabling = false;
        gameObject().SetActive(false);
        gameObject().world().Destroy(&gameObject());
    }
}

}  // namespace Orvane
