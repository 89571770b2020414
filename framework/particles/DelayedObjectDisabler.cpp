/*
 * Switches its object off after a delay, using a coroutine started on each enable.
 */
#include "framework/particles/DelayedObjectDisabler.h"

#include "engine/core/GameObject.h"

namespace Orvane {

void DelayedObjectDisabler::Reflect(Engine::TypeBuilder<DelayedObjectDisabler>& t) {
    t.Field("delay", &DelayedObjectDisabler::delay);
}

void DelayedObjectDisabler::OnEnable() { StartCoroutine(DisableAfterDelay()); }

Engine::Routine DelayedObjectDisabler::DisableAfterDelay() {
    // The delay is read when the routine starts, so later changes apply from the next activation.
    co_await Engine::WaitForSeconds(delay);
    gameObject().SetActive(false);
}

}  // namespace Orvane
