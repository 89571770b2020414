#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

bool Live(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class I>
std::vector<I*> LiveOf(GameObject& go) {
    std::vector<I*> out;
    for (const auto& c : go.components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && Live(c.get()) && !go.IsDestroyPending()) out.push_back(i);
    return out;
}

std::vector<RectTransform*> ChildRects(RectTransform& rt) {
    std::vector<RectTransform*> out;
    for (Transform* child : rt.transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (auto* r = go.GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

void CalculateBottomUp(RectTransform& rt, int axis) {
    for (RectTransform* child : ChildRects(rt)) CalculateBottomUp(*child, axis);
    for (ILayoutElement* e : LiveOf<ILayoutElement>(rt.gameObject())) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void ControlTopDown(RectTransform& rt, int axis) {
    auto controllers = LiveOf<ILayoutController>(rt.gameObject());
    // Self controllers first: a fitter sizes the rectangle its own group then fills.
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* c : controllers) {
            if (c->controlsSelf() != (pass == 0)) continue;
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    for (RectTransform* child : ChildRects(rt)) ControlTopDown(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    CalculateBottomUp(root, 0);
    ControlTopDown(root, 0);
    CalculateBottomUp(root, 1);
    ControlTopDown(root, 1);
}

}  // namespace Engine
