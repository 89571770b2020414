#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {

class RectTransform;
template <class T>
class TypeBuilder;

// Scrolls its content under a finger that drags anywhere on this object or on the content
// below it. The content follows the finger one to one and stops at its edges: it never leaves
// a gap inside the viewport (its own rectangle unless `viewport` names another); content
// smaller than the viewport stays where it is along that axis.
class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    const char* TypeName() const override { return "ScrollRect"; }
    static void Reflect(TypeBuilder<ScrollRect>& t);

    void Awake() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c);
    RectTransform* viewport() const;
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    bool isDragging() const { return dragging_; }

    // Moves the content by `delta` (in the content parent's units) as far as its edges allow.
    void ScrollBy(const Vector2& delta);

private:
    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace Engine
