#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <typeindex>

#include <stdlib.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlatformEvent.h"
#include "engine/persistence/DataFolder.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIPage.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/ui/UIGame.h"
#include "tests/support/game/GameWorld.h"

using namespace Engine;
using namespace Orvane;
using namespace Orvane::Kelporia;

namespace {

// The main scene with its level on a fresh save: the in-game page and every window of the
// interface canvas in the scene; with `allOpen` every window is shown over the game as well.
struct MainInterface {
    explicit MainInterface(bool allOpen) {
        std::string folder = (std::filesystem::temp_directory_path() / "kelp-bench-XXXXXX").string();
        dataFolder = mkdtemp(folder.data());
        DataFolder::SetOverride(dataFolder);
        Screen::SetResolution(1080, 1920);
        if (std::string reason; !Orvane::Kelporia::Testing::PrepareGameWorld(world, reason)) {
            problem = reason;
            return;
        }
        world.scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
        for (int i = 0; i < 200 && !LevelController::IsLevelLoaded(); ++i) FrameLoop::Step(world, 0.05);
        if (!LevelController::IsLevelLoaded() || !UIGame::Instance()) {
            problem = "the main scene did not load";
            return;
        }
        if (allOpen)
            for (UIPage* page : world.FindObjectsOfType<UIPage>(true)) UIController::ShowPage(std::type_index(typeid(*page)));
        for (int i = 0; i < 40; ++i) FrameLoop::Step(world, 0.05);  // the windows' animations end
        // A press on the in-game page's settings button, below any window that covers it.
        GameObject* button = world.Find("Settings Button", true);
        if (!button) {
            problem = "no settings button";
            return;
        }
        const auto corners = RectTransform::Of(*button).GetWorldCorners();
        point = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    ~MainInterface() {
        LevelController::Reset();
        UpgradesController::Reset();
        DistanceToggle::Reset();
        SaveController::Reset();
        DataFolder::SetOverride({});
        std::error_code error;
        std::filesystem::remove_all(dataFolder, error);
    }

    // One frame's pointer change through the event system alone.
    void Dispatch(bool down) {
        InputSystem& input = world.service<InputSystem>();
        input.Push(down ? PlatformEvent::PointerDown(0, point) : PlatformEvent::PointerUp(0, point));
        ++world.time().frameCount;
        input.BeginFrame();
        EventSystem::Of(world).Process();
    }

    std::filesystem::path dataFolder;
    World world;
    Vector2 point{0.0f};
    std::string problem;
};

// One finger press and release routed through the main scene's whole interface.
void BM_UiEventDispatch(benchmark::State& state) {
    MainInterface game(state.range(0) != 0);
    if (!game.problem.empty()) {
        state.SkipWithError(game.problem.c_str());
        return;
    }
    for (auto _ : state) {
        game.Dispatch(true);
        game.Dispatch(false);
    }
}
// 0: the in-game page shown, as in play; 1: every window open over it.
BENCHMARK(BM_UiEventDispatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
