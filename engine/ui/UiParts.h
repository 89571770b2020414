#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ILayoutController;
class ILayoutElement;
class LayoutElement;

// The interface components of one object, found once and kept until its list of components
// changes, so that the walks the interface makes every frame (layout, raycasts, groups,
// masks) cast nothing. Held by the object's rect transform.
struct UiParts {
    template <class I>
    struct Part {
        I* item = nullptr;
        const Behaviour* behaviour = nullptr;  // null for plain components
        bool live() const { return !behaviour || behaviour->isActiveAndEnabled(); }
    };

    std::vector<Part<ILayoutElement>> layoutElements;
    std::vector<Part<ILayoutController>> layoutControllers;
    std::vector<CanvasGroup*> groups;
    std::vector<const Behaviour*> clips;  // masks of either kind
    std::vector<LayoutElement*> layoutOverrides;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    Graphic* graphic = nullptr;

    // Stands for the object's list of components.
    struct Signature {
        std::uint64_t version = ~0ull;
        std::size_t count = 0;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    Signature signature;
    static Signature SignatureOf(const GameObject& go);
    void Read(const GameObject& go);
};

}  // namespace Engine
