#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The active rectangles of a branch that take part in the layout, parents before children.
void Collect(RectTransform& rt, std::vector<RectTransform*>& out) {
    const UiParts& parts = rt.parts();
    if (!parts.layoutElements.empty() || !parts.layoutControllers.empty()) out.push_back(&rt);
    for (Transform* child : rt.transform().children()) {
        const GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (RectTransform* r = RectTransform::Find(go)) Collect(*r, out);
    }
}

void Calculate(RectTransform& rt, int axis) {
    // By index over a fresh look each time: a component added meanwhile renews the list.
    for (std::size_t i = 0; i < rt.parts().layoutElements.size(); ++i) {
        const auto part = rt.parts().layoutElements[i];
        if (!part.live()) continue;
        if (axis == 0)
            part.item->CalculateLayoutInputHorizontal();
        else
            part.item->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform& rt, int axis) {
    // Self controllers first: a fitter sizes the rectangle its own group then fills.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < rt.parts().layoutControllers.size(); ++i) {
            const auto part = rt.parts().layoutControllers[i];
            if (!part.live() || part.item->controlsSelf() != (pass == 0)) continue;
            if (axis == 0)
                part.item->SetLayoutHorizontal();
            else
                part.item->SetLayoutVertical();
        }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    // Kept between calls: the interface is laid out every frame.
    thread_local std::vector<RectTransform*> nodes;
    const std::size_t base = nodes.size();  // a nested call (from a layout hook) stacks on top
    Collect(root, nodes);
    const std::size_t end = nodes.size();
    for (int axis = 0; axis < 2; ++axis) {
        for (std::size_t i = end; i-- > base;) Calculate(*nodes[i], axis);  // children first
        for (std::size_t i = base; i < end; ++i) Control(*nodes[i], axis);  // parents first
    }
    nodes.resize(base);
}

}  // namespace Engine
