/*
 * Runs the shared row-or-column algorithm as a row: axis 0 is the width, axis 1 the height, and
 * `false` says that the children do not follow each other vertically.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class's pass goes first, before CalcAlongAxis walks the child list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace Engine
