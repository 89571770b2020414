/*
 * Keeps a page's displayed flag, canvas and object active state in step. CacheComponents has to
 * run first, since a handle that finds no canvas is skipped silently by both switches.
 */
#include "framework/ui/UIPage.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UIController.h"

namespace Orvane {

void UIPage::CacheComponents() {
    canvas = gameObject().GetComponent<Engine::Canvas>();
    graphicRaycaster = gameObject().GetComponent<Engine::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    if (auto* c = canvas.get()) c->SetEnabled(true);
    gameObject().SetActive(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    if (auto* c = canvas.get()) c->SetEnabled(false);
    gameObject().SetActive(false);
    UIController::SetGameUIInputState(true);
}

}  // namespace Orvane
