/*
 * Combines the canvas groups on an object and its ancestors into one alpha, interactable or
 * raycast answer. Each query walks upwards through WalkGroups and stores nothing, so changes to a
 * group or the hierarchy show in the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Walks the live groups from `go` upwards, stopping after one that ignores its parents.
// `visit` returns false to stop early.
template <class F>
void WalkGroups(const GameObject& go, F&& visit) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const UiParts* parts = RectTransform::PartsOf(t->gameObject());
        if (!parts) continue;
        bool stop = false;
        for (const CanvasGroup* g : parts->groups) {
            // A disabled group has no say at all, and its ignoreParentGroups does not end the walk
            // either.
            if (!g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // Ends the walk only after this object's remaining groups have been visited.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

// NaN is handled apart because clamp would let it through.
void CanvasGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }

void CanvasGroup::Awake() { RectTransform::Of(gameObject()); }

float CanvasGroup::AlphaOf(const GameObject& go) {
    float alpha = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Alphas multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores its
        // parents.
        alpha *= std::clamp(g.alpha(), 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& go) {
    bool result = true;
    // The assignment's value is also the return value, so the walk stops at the first group that
    // says no. With no groups the answer stays true.
    WalkGroups(go, [&](const CanvasGroup& g) { return result = g.interactable(); });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& go) {
    bool result = true;
    WalkGroups(go, [&](const CanvasGroup& g) { return result = g.blocksRaycasts(); });
    return result;
}

}  // namespace Engine
