/*
 * Arranges children in a column by handing each layout pass to the shared base code, with axis 0
 * for horizontal, 1 for vertical.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Only the horizontal pass has this extra base step, and it runs before CalcAlongAxis.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Engine
