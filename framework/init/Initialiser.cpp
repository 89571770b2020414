/*
 * Drives start-up in two phases guarded by static flags. Awake publishes the canvas and the
 * object, then runs the creation steps; Start runs the start steps and hands over to the loading
 * screen, which calls LoadFirstAds at the end. The flags are shared by all initialisers, so a
 * later one passes through both phases without running a module.
 */
#include "framework/init/Initialiser.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "framework/init/GameLoadingController.h"
#include "framework/init/ProjectInitSettings.h"

namespace Orvane {

void Initialiser::Reflect(Engine::TypeBuilder<Initialiser>& t) {
    t.Field("initSettings", &Initialiser::initSettings).Field("systemCanvas", &Initialiser::systemCanvas);
}

Initialiser::~Initialiser() {
    // The same release as in OnDestroy; whichever comes first clears running_, and the other then
    // does nothing.
    if (running_ == this) {
        running_ = nullptr;
        isInititalized_ = false;
    }
}

void Initialiser::Awake() {
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    if (isInititalized_) return;

    isInititalized_ = true;
    running_ = this;
    // Both handles are set before the modules run, because creation steps read them: the scene
    // loader's fade panel takes SystemCanvas() as its parent.
    systemCanvas_ = systemCanvas.get();
    initialiserObject_ = &gameObject();
    gameObject().world().DontDestroyOnLoad(&gameObject());

    if (!initSettings) {
        Engine::Debug::LogError("[Initialiser]: Project init settings are missing!");
        return;
    }
    initSettings->Init(*this);
}

void Initialiser::Start() { Initialise(true); }

void Initialiser::OnDestroy() {
    // Only the initialiser that ran the modules gives the process's start-up back.
    if (running_ == this) {
        running_ = nullptr;
        isInititalized_ = false;
    }
}

void Initialiser::Initialise(bool loadadingScene) {
    if (isStartInitialized_) return;
    if (initSettings) initSettings->StartInit(*this);
    // Set after the start steps, so a module asking IsStartInitialized() during its own step still
    // gets false.
    isStartInitialized_ = true;

    if (loadadingScene)
        GameLoadingController::LoadGameScene(&Initialiser::LoadFirstAds);
    else
        LoadFirstAds();
}

void Initialiser::LoadFirstAds() {
    // The loader is looked up at the moment of the call, so a module may plug it in at any time
    // before that; with none set, nothing happens.
    if (firstAdsLoader_) firstAdsLoader_();
}

void Initialiser::ResetStatics() {
    systemCanvas_.reset();
    initialiserObject_.reset();
    isInititalized_ = false;
    isStartInitialized_ = false;
    running_ = nullptr;
    firstAdsLoader_ = nullptr;
}

}  // namespace Orvane
