/*
 * Drives the fishing page from opening to fade-out. Open shows the page, sorts the request into
 * rows and records those rows in info; UpdateRequrements then walks info to refresh them, while
 * UpdateHooks goes straight to the hooks panel. Show and Hide share faceCase, so only one of their
 * fades is kept at a time.
 */
#include "fishing/UIFishing.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingHookUIBehavior.h"
#include "fishing/FishingRequirementsUIBehavior.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

// The button only raises onFishingUIClosed through Close; hiding the page is left to whoever
// listens. Rows start inactive and are switched on by Open.
void UIFishing::Awake() {
    CacheComponents();
    if (Engine::GameObject* button = closeButton.get()) {
        if (auto* b = button->GetComponent<Engine::Button>())
            b->onClick.Add(this, &UIFishing::Close);
        else
            Engine::Debug::LogError("[Fishing]: The fishing page's close button has no Button; the page cannot be closed");
    }
    for (auto& row : fishRequirements)
        if (FishingRequirementsUIBehavior* r = row.get()) r->gameObject().SetActive(false);
}

void UIFishing::Show() {
    EnableCanvas();
    // Ends a fade-out still running from Hide; left alone, it would finish later and disable the
    // canvas of the reopened page.
    if (faceCase) faceCase->Kill();
    faceCase.reset();
    if (Engine::CanvasGroup* group = canvasGroup.get()) faceCase = TE::DOFade(*group, 1.0f, FADE_TIME);
}

void UIFishing::Hide() {
    if (faceCase) faceCase->Kill();
    faceCase.reset();
    // Emptied at once rather than after the fade, so UpdateRequrements touches no rows while the
    // page disappears.
    info.clear();
    // The fade can outlast the page, so the callback holds a handle and checks it instead of
    // capturing this.
    Engine::Handle<UIFishing> self(this);
    auto finish = [self] {
        UIFishing* page = self.get();
        if (!page) return;
        // The canvas stays enabled until the fade is over, otherwise the fade would not be seen.
        if (Engine::Canvas* c = page->Canvas()) c->SetEnabled(false);
        page->isPageDisplayed = false;
        for (auto& row : page->fishRequirements)
            if (FishingRequirementsUIBehavior* r = row.get()) r->gameObject().SetActive(false);
    };
    if (Engine::CanvasGroup* group = canvasGroup.get())
        faceCase = TE::DOFade(*group, 0.0f, FADE_TIME)->OnComplete(finish);
    else
        finish();
}

void UIFishing::Open(const FishCounts& requirement, int hooksAmount, bool tutor) {
    Show();
    if (Engine::GameObject* button = closeButton.get()) button->SetActive(tutor);
    info.clear();

    // Largest count first; equal counts keep the request's order.
    FishCounts ordered = requirement;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Extra kinds are logged and left out: five kinds on a page with three rows show the three
    // largest counts.
    if (ordered.size() > fishRequirements.size())
        Engine::Debug::LogError("[Fishing]: The fishing page has " + std::to_string(fishRequirements.size()) +
                                " rows for a request of " + std::to_string(ordered.size()) + " kinds");

    std::size_t used = 0;
    for (; used < ordered.size() && used < fishRequirements.size(); ++used) {
        FishingRequirementsUIBehavior* row = fishRequirements[used].get();
        if (!row) continue;
        const auto [kind, count] = ordered[used];
        auto icon = database ? database->GetIcon(kind) : nullptr;
        row->gameObject().SetActive(true);
        if (used == 0) {
            row->Show(kind, icon, count);
        } else {
            // The row may be destroyed during the delay, so it is looked up again when the call
            // runs.
            Engine::Handle<FishingRequirementsUIBehavior> rowRef(row);
            Tween::DelayedCall(LATER_ROWS_DELAY, [rowRef, kind, count, icon] {
                if (FishingRequirementsUIBehavior* r = rowRef.get()) r->Show(kind, icon, count);
            });
        }
        info.emplace_back(row);
    }
    // Switches off rows left over from a larger earlier request.
    for (std::size_t i = used; i < fishRequirements.size(); ++i)
        if (FishingRequirementsUIBehavior* r = fishRequirements[i].get()) r->gameObject().SetActive(false);

    if (FishingHookUIBehavior* hooks = hooksPanel.get()) hooks->Show(hooksAmount);
}

void UIFishing::UpdateRequrements(const FishCounts& requirementsLeft) {
    for (auto& handle : info) {
        FishingRequirementsUIBehavior* row = handle.get();
        if (!row) continue;
        // The row is given the amount already caught, not the amount left: with a maximum of 5 and
        // 2 left, it gets 3.
        row->ChangeAmount(row->MaxAmount() - CountOf(requirementsLeft, row->FishType()));
    }
}

void UIFishing::UpdateHooks(int hooksAmount, bool animate) {
    FishingHookUIBehavior* hooks = hooksPanel.get();
    if (!hooks) return;
    if (animate)
        hooks->ChangeAmount(hooksAmount);
    else
        hooks->ChangeAmountNoAnimation(hooksAmount);
}

void UIFishing::Reflect(Engine::TypeBuilder<UIFishing>& t) {
    t.Field("canvasGroup", &UIFishing::canvasGroup)
        .Field("closeButton", &UIFishing::closeButton)
        .Field("database", &UIFishing::database)
        .Field("fishRequirements", &UIFishing::fishRequirements)
        .Field("hooksPanel", &UIFishing::hooksPanel);
}

}  // namespace Orvane::Kelporia::Fishing
