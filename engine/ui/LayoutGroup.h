#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;
template <class T>
class TypeBuilder;

// Places the active children of its object (those not ignoring the layout) inside its
// rectangle less the padding, and tells its own parent how much room they need. Children it
// places are anchored to its upper-left corner. Disabling the group leaves them in place.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& t);

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Collects the children; derived groups then compute the horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void Awake() override;

protected:
    LayoutGroup() = default;
    RectTransform& rectTransform() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of that size (padding excluded) starts along the axis, by the alignment;
    // vertical positions count downwards from the top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child to the upper-left corner and puts its edge at `pos` from the padding
    // side along the axis, with that size (or its own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_{0.0f};
    Vector2 totalPreferred_{0.0f};
    Vector2 totalFlexible_{0.0f};
};

}  // namespace Engine
