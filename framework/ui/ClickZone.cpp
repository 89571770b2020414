/*
 * Open stores the callback in the registered zone and activates its object; a click deactivates it
 * and runs the callback.
 */
#include "framework/ui/ClickZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Orvane {

void ClickZone::Awake() { instance = this; }

void ClickZone::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ClickZone::Open(SimpleCallback callback) {
    ClickZone* zone = instance.get();
    if (!zone) {
        Engine::Debug::LogError("[Click Zone]: Click zone is missing!");
        return;
    }
    zone->onZoneClick = std::move(callback);
    zone->gameObject().SetActive(true);
}

void ClickZone::OnPointerClick(Engine::PointerEventData&) {
    gameObject().SetActive(false);
    // Emptied before the call, so the callback may call Open again without losing the new one.
    SimpleCallback callback = std::move(onZoneClick);
    onZoneClick = nullptr;
    if (callback) callback();
}

}  // namespace Orvane
