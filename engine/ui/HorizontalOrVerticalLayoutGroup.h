#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

template <class T>
class TypeBuilder;

// A row or a column of children with spacing between them. With `childControl...` the group
// sets the children's sizes from their minimum, preferred and flexible sizes; with
// `childForceExpand...` every child counts as flexible, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { childForceExpandWidth_ = v; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { childForceExpandHeight_ = v; }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { childControlWidth_ = v; }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { childControlHeight_ = v; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace Engine
