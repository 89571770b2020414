#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Orvane {

// The base of every window. Pages are opened and closed only through UIController, by type.
class UIPage : public Engine::Behaviour {
public:
    bool IsPageDisplayed() const { return isPageDisplayed; }
    Engine::Canvas* Canvas() const { return canvas.get(); }
    Engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.get(); }

    // Reads the page's canvas and touch receiver from its own object.
    void CacheComponents();
    // Flag on, canvas on, object active.
    void EnableCanvas();
    // Flag off, canvas off, object inactive; then the in-game page takes touches again.
    void DisableCanvas();

    virtual void Init() = 0;
    virtual void Show() = 0;
    // Animates out and finally calls DisableCanvas.
    virtual void Hide() = 0;

protected:
    friend class UIController;
    bool isPageDisplayed = false;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::GraphicRaycaster> graphicRaycaster;
};

}  // namespace Orvane
