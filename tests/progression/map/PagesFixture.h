/*
 * Provides the shared set-up for page tests: a canvas, a minimal in-game page and a way to add
 * further pages before anything wakes. The constructor suspends activation, MakePage attaches and
 * records pages, and StartPages passes the list to the controller and wakes the whole tree. A
 * derived fixture or test must call StartPages once, after its last MakePage and after its data is
 * set.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "progression/map/MapComponents.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {

// Stands in for the in-game page: the page system knows it by its registered name.
class GamePageStandIn final : public UIPage {
public:
    const char* TypeName() const override { return "UIGame"; }
    void Init() override {}
    void Show() override {}
    void Hide() override { DisableCanvas(); }
};

// An interface canvas with the page system, an in-game page and the pages a test adds, started
// once the test has built them.
class PagesTest : public Engine::Testing::SceneTest {
protected:
    // The component types are registered before any template or scene data can name them, and the
    // tween host and pools are set up before activation is suspended, so they are ready when the
    // pages start.
    PagesTest() {
        Engine::Screen::SetResolution(1080, 1920);
        auto& registry = Engine::ComponentRegistry::Instance();
        Engine::RegisterUiComponents(registry);
        RegisterMapComponents(registry);
        Tween::CreateHost();
        Create("Pools")->AddComponent<PoolManager>()->Initialise();
        world->SuspendActivation();
        root = Create("Interface Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        gamePage = MakePage<GamePageStandIn>("Game Page");
    }
    // The page component goes on last, when its rectangle, canvas and raycaster are already on the
    // object.
    template <class T>
    T* MakePage(const std::string& name) {
        Engine::GameObject* go = Create(name, &root->transform());
        Engine::RectTransform::Of(*go);
        go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        T* page = go->AddComponent<T>();
        pages.emplace_back(page);
        return page;
    }
    // The controller receives a copy of the list, so a page made later would not reach it. The
    // list is assigned before activation resumes, so the controller wakes with its pages known.
    void StartPages() {
        UIController* controller = root->AddComponent<UIController>();
        controller->pages = pages;
        world->ResumeActivation();
        world->ActivateBuilt({root});
        Step();
    }

    Engine::GameObject* root = nullptr;
    GamePageStandIn* gamePage = nullptr;
    std::vector<Engine::Handle<UIPage>> pages;
};

}  // namespace Orvane::Kelporia::Testing
