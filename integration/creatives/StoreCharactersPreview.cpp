/*
 * Runs a timed slide show over a list of objects as a coroutine, with one flag that keeps two runs
 * from overlapping. The flag is set before the coroutine starts and cleared by its last step, or
 * by OnDisable when the run is cut short.
 */
#include "integration/creatives/StoreCharactersPreview.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace Orvane::Kelporia {

void StoreCharactersPreview::Reflect(Engine::TypeBuilder<StoreCharactersPreview>& t) {
    t.Field("previews", &StoreCharactersPreview::previews);
}

void StoreCharactersPreview::TakeScreenshots() {
    if (isProceeding) return;
    isProceeding = true;
    StartCoroutine(ShowEach());
}

void StoreCharactersPreview::OnDisable() {
    // Deactivation stops the run; a later one may start afresh.
    isProceeding = false;
}

Engine::Routine StoreCharactersPreview::ShowEach() {
    SetAll(false);
    co_await Engine::WaitForNextFrame();
    Engine::GameObject* previous = nullptr;
    for (const auto& handle : previews) {
        Engine::GameObject* preview = handle.get();
        if (previous) previous->SetActive(false);
        if (preview) preview->SetActive(true);
        previous = preview;
        // An empty handle still takes its turn, showing nothing for that time, so three entries
        // last 1.5 seconds whatever they hold.
        co_await Engine::WaitForSeconds(PREVIEW_TIME);
    }
    SetAll(false);
    isProceeding = false;
}

void StoreCharactersPreview::SetAll(bool active) {
    for (const auto& handle : previews)
        if (Engine::GameObject* preview = handle.get()) preview->SetActive(active);
}

}  // namespace Orvane::Kelporia
