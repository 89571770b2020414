#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// An interface of N elements: panels holding columns of rows (a row is an image with a text),
// the way windows and currency panels are built. The game lays everything out every frame.
Engine::Canvas& BuildInterface(Engine::World& world, int elements) {
    using namespace Engine;
    Screen::SetResolution(1080, 1920);
    GameObject* root = world.CreateGameObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    const int rowsPerPanel = 10;
    const int panels = std::max(1, elements / (2 * rowsPerPanel));
    for (int p = 0; p < panels; ++p) {
        GameObject* panel = world.CreateGameObject("Panel", &root->transform());
        RectTransform::Of(*panel).SetSizeDelta({400, 1200});
        RectTransform::Of(*panel).SetAnchoredPosition({static_cast<float>(p % 3) * 300 - 300, 0});
        panel->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
        for (int r = 0; r < rowsPerPanel; ++r) {
            GameObject* row = world.CreateGameObject("Row", &panel->transform());
            row->AddComponent<Image>();
            row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
            GameObject* label = world.CreateGameObject("Label", &row->transform());
            RectTransform& rt = RectTransform::Of(*label);
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetSizeDelta({-20, -10});
            auto* text = label->AddComponent<Text>();
            text->SetText("Reward " + std::to_string(r * 150));
            text->SetFontSize(32);
        }
    }
    return *canvas;
}

// The once-a-frame interface update (scalers, rectangles, layouts) over N elements.
void BM_UiCanvasUpdate(benchmark::State& state) {
    Engine::World world;
    BuildInterface(world, static_cast<int>(state.range(0)));
    auto& ui = Engine::UiSystem::Of(world);
    ui.Update();
    for (auto _ : state) ui.Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiCanvasUpdate)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// Finding the topmost target under a pointer among N elements.
void BM_UiRaycast(benchmark::State& state) {
    Engine::World world;
    BuildInterface(world, static_cast<int>(state.range(0)));
    Engine::UiSystem::Of(world).Update();
    auto& events = Engine::EventSystem::Of(world);
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({540, 960}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiRaycast)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
