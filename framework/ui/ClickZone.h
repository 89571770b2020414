#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "framework/core/SimpleCallback.h"

namespace Orvane {

// One full-screen catcher: opened with a callback, the next click closes it and calls it once.
class ClickZone final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    const char* TypeName() const override { return "ClickZone"; }

    void Awake() override;
    void OnDestroy() override;
    static ClickZone* Instance() { return instance.get(); }

    static void Open(SimpleCallback onZoneClick);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    static inline Engine::Handle<ClickZone> instance;
    SimpleCallback onZoneClick;
};

}  // namespace Orvane
