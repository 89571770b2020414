/*
 * Sorts an object's components by the interface roles they play and records a signature of the
 * list they came from. Read rebuilds everything in one pass, and comparing the stored signature
 * with a fresh SignatureOf shows whether that pass must be repeated. The stored pointers do not
 * own the components, so they must not be used once the signatures differ.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

UiParts::Signature UiParts::SignatureOf(const GameObject& go) {
    // Every attach grows the version and every removal shrinks the count, so any change of
    // the list between two looks changes one of them.
    return {go.componentsVersion(), go.components().size()};
}

void UiParts::Read(const GameObject& go) {
    *this = UiParts{};
    // The tests are independent because one component can fill several roles: a Text is both a
    // layout element and a graphic.
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        auto* b = dynamic_cast<const Behaviour*>(c);
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) layoutElements.push_back({e, b});
        if (auto* l = dynamic_cast<ILayoutController*>(c)) layoutControllers.push_back({l, b});
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) groups.push_back(g);
        if (dynamic_cast<Mask*>(c) || dynamic_cast<RectMask2D*>(c)) clips.push_back(b);
        if (auto* o = dynamic_cast<LayoutElement*>(c)) layoutOverrides.push_back(o);
        // For these three single slots the first match in component order wins and later ones are
        // ignored.
        if (auto* k = dynamic_cast<Canvas*>(c); k && !canvas) canvas = k;
        if (auto* r = dynamic_cast<GraphicRaycaster*>(c); r && !raycaster) raycaster = r;
        if (auto* g = dynamic_cast<Graphic*>(c); g && !graphic) graphic = g;
    }
    signature = SignatureOf(go);
}

}  // namespace Engine
